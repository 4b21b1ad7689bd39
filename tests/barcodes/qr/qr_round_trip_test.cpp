// Random texts in every encoding, encoded and read back by zxing-cpp. The
// generator starts from a fixed value so a failure repeats.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <bitset>
#include <random>

#include "barcodes/encoders/qr/qr_encoder.h"
#include "barcodes/qr/qr_test_support.h"

using qr::TQRCodeEncoding;

namespace {

// The 45 characters of QR alphanumeric mode: 10 digits, 26 capitals and the nine symbols space
// $%*+-./:. Both the generator and the expected-content check use this table.
constexpr std::u16string_view kAlphanumeric = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

// The length is from 100 to 1200 with odds of one in ten, and from 0 to 60 otherwise. One kind is
// then drawn for the whole text, so every text stays inside a single character class.
std::u16string RandomText(std::mt19937& random) {
  // Mostly label-sized texts, now and then one that needs a large version.
  const int length = std::uniform_int_distribution<int>(0, 9)(random) == 0
                         ? std::uniform_int_distribution<int>(100, 1200)(random)
                         : std::uniform_int_distribution<int>(0, 60)(random);
  // Kind 0 gives digits, 1 alphanumeric characters, 2 Latin-1 code units, 3 any code point, and 4
  // (the default) alternating letters.
  const int kind = std::uniform_int_distribution<int>(0, 4)(random);
  std::u16string text;
  for (int i = 0; i < length; ++i) {
    switch (kind) {
      case 0:
        text += static_cast<char16_t>(u'0' + random() % 10);
        break;
      case 1:
        text += kAlphanumeric[random() % kAlphanumeric.size()];
        break;
      case 2:
        // The offset of 1 gives values 1 to 255, so no text ever holds a NUL.
        text += static_cast<char16_t>(1 + random() % 255);
        break;
      case 3: {
        // Any Unicode character, outside the BMP as surrogate pairs.
        char32_t c = 0;
        // The loop draws again for values in the surrogate range, since those are not characters
        // of their own. Values above 0xFFFF become a surrogate pair, so a text of kind 3 can hold
        // more UTF-16 units than `length`.
        do c = static_cast<char32_t>(1 + random() % 0x10FFFF);
        while (c >= 0xD800 && c <= 0xDFFF);
        text += QString::fromUcs4(&c, 1).toStdU16String();
        break;
      }
      default:  // Latin and Greek letters
        // Even positions take one of 20 Greek letters from U+03B1 up, and odd positions take a
        // lowercase Latin letter.
        text += static_cast<char16_t>(i % 2 ? u'a' + random() % 26 : 0x3B1 + random() % 20);
        break;
    }
  }
  return text;
}

// What a reader should get back, computed with Qt's conversions.
std::string ExpectedContent(const std::u16string& text, TQRCodeEncoding encoding) {
  const QString s = QString::fromStdU16String(text);
  const auto all = [&s](auto pred) { return std::all_of(s.begin(), s.end(), pred); };
  const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  const auto alnum = [](QChar c) { return kAlphanumeric.find(c.unicode()) != std::u16string_view::npos; };
  const auto latin1 = [](QChar c) { return c.unicode() < 256; };
  // Automatic resolves to the narrowest class that holds every character, tried in the order
  // digits, alphanumeric, Latin-1. For example, "12A" fails the digit test and lands on
  // Alphanumeric, while empty text goes straight to UTF-8.
  if (encoding == TQRCodeEncoding::Automatic)
    encoding = s.isEmpty()   ? TQRCodeEncoding::UTF8NoBOM
               : all(digit)  ? TQRCodeEncoding::Numeric
               : all(alnum)  ? TQRCodeEncoding::Alphanumeric
               : all(latin1) ? TQRCodeEncoding::ISO88591
                             : TQRCodeEncoding::UTF8NoBOM;
  // For the three narrow encodings, characters outside their set are dropped from the expectation.
  // For example, "1a2" under Numeric expects "12".
  QString kept;
  for (const QChar c : s)
    if ((encoding == TQRCodeEncoding::Numeric && digit(c)) || (encoding == TQRCodeEncoding::Alphanumeric && alnum(c)) ||
        (encoding == TQRCodeEncoding::ISO88591 && latin1(c)))
      kept += c;
  // The two UTF-8 cases compare the whole text. Every other encoding compares the characters kept
  // above, as Latin-1 bytes.
  switch (encoding) {
    case TQRCodeEncoding::UTF8NoBOM:
      return "\xEF\xBB\xBF" + s.toUtf8().toStdString();
    case TQRCodeEncoding::UTF8BOM:
      return s.toUtf8().toStdString();
    default:
      return kept.toLatin1().toStdString();
  }
}

TEST(QRCodeEncoder, RandomTextsRoundTrip) {
  // The fixed seed yields the same 1200 inputs on every run, so the input index shown by
  // SCOPED_TRACE finds a failure again.
  std::mt19937 random(20240611);
  qr::TEncoder encoder;
  qr::TQRCode code;
  // These record which mask patterns and which versions the run produced. Versions index from 1 to
  // 40, so bit 0 of `versions` is never set.
  std::bitset<8> masks;
  std::bitset<41> versions;
  for (int i = 0; i < 1200; ++i) {
    const std::u16string text = RandomText(random);
    // The values 0 to 5 are cast straight to the encoding enum.
    const auto encoding = static_cast<TQRCodeEncoding>(random() % 6);
    SCOPED_TRACE(testing::Message() << "input " << i << " encoding " << int(encoding) << " text "
                                    << QString::fromStdU16String(text).toStdString());
    const std::string expected = ExpectedContent(text, encoding);
    // A refused text passes only when its expected content exceeds 2953 bytes, the byte-mode
    // capacity of version 40 at level L.
    if (!encoder.Encode(text, encoding, code)) {
      EXPECT_GT(expected.size(), 2953U);
      continue;
    }
    masks.set(static_cast<size_t>(code.MaskPattern));
    versions.set(static_cast<size_t>(code.Version));
    // The symbol is drawn at 2 pixels per module and decoded with the pure hint, since the picture
    // holds nothing but the symbol and its quiet zone.
    const TDecoded d = DecodeSymbol(code, 2, true);
    ASSERT_TRUE(d.Ok) << MatrixText(code.Matrix);
    ASSERT_EQ(AsString(d.Bytes), expected) << MatrixText(code.Matrix);
  }
  // Across 1200 inputs, each of the eight masks must have been chosen at least once, and at least
  // 25 distinct versions must have appeared.
  EXPECT_TRUE(masks.all()) << masks;
  EXPECT_GE(versions.count(), 25U) << versions;
}

}  // namespace
