#include <gtest/gtest.h>

#include <random>
#include <string>

#include "barcodes/pdf417/pdf417_test_support.h"
#include "support/test_support.h"

namespace {

// Backslashes are left out: they would start escapes in text segments.
char RandomCharacter(std::mt19937& random, int kind) {
  static const std::string kText =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 !\"#$%&'()*+,-./:;<=>?@[]^_`{|}~\t\r\n";
  switch (kind) {
    case 0:
      return static_cast<char>('0' + random() % 10);
    case 1:
      return kText[random() % kText.size()];
    default: {
      const char c = static_cast<char>(random() % 256);
      return c == '\\' ? '/' : c;
    }
  }
}

// Runs of digits, text and bytes, so segments of every kind meet.
std::string RandomInput(std::mt19937& random, size_t length) {
  std::string text;
  const int single = static_cast<int>(random() % 4);  // 3 = mixed runs
  while (text.size() < length) {
    const int kind = single < 3 ? single : static_cast<int>(random() % 3);
    const size_t run = single < 3 ? length : 1 + random() % 24;
    for (size_t i = 0; i < run && text.size() < length; ++i) text += RandomCharacter(random, kind);
  }
  return text;
}

}  // namespace

TEST(Pdf417RoundTrip, RandomInputsReadBack) {
  std::mt19937 random(15438);  // fixed start value: the same 1000 inputs every run
  int read = 0;
  for (int i = 0; i < 1000; ++i) {
    const size_t length = 1 + random() % (i % 10 == 0 ? 1000 : 120);
    const std::string text = RandomInput(random, length);
    TPdf417Options options;
    if (random() % 2) options.CorrectionLevel = static_cast<TMVPdf417CorrectionLevel>(random() % 9);
    if (random() % 4 == 0) options.Columns = static_cast<int>(1 + random() % 30);
    if (random() % 5 == 0) options.Rows = static_cast<int>(3 + random() % 88);
    options.Truncated = random() % 5 == 0;
    const TPdf417Symbol symbol = EncodePdf417(text, options);
    if (!symbol.Valid()) {
      // Only a fixed level or size can leave no room.
      ASSERT_EQ(symbol.Error, TPdf417Error::TooLong) << "input " << i;
      continue;
    }
    const TDecoded decoded = DecodePdf417(symbol);
    const std::string content(decoded.Bytes.begin(), decoded.Bytes.end());
    if (!decoded.Ok || content != text) {
      SaveTestImage(Pdf417Image(symbol.Matrix), QString("pdf417_round_trip_%1").arg(i));
      ADD_FAILURE() << "input " << i << " of " << text.size() << " bytes: " << Describe(symbol);
      continue;
    }
    ++read;
  }
  // Most inputs fit their options; the rest only exercise the size check.
  EXPECT_GT(read, 900);
}
