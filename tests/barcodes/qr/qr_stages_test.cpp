// The stages whose output a reader cannot judge alone: exact codewords, the
// BCH-protected information bits, and the mask penalty.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "barcodes/encoders/qr/mask_util.h"
#include "barcodes/encoders/qr/matrix_util.h"
#include "barcodes/encoders/qr/qr_bit_stream.h"
#include "barcodes/encoders/qr/qr_encoder.h"
#include "barcodes/qr/qr_test_support.h"

namespace {

TEST(QRCodeBitStream, PublishedCodewordsPaddedToVersionOneL) {
  struct Case {
    int Line;
    std::u16string Text;
    std::vector<uint8_t> Codewords;
  };
  // The data codewords of the standard's worked examples (1-M), padded to
  // the 19 codewords of 1-L with 236 and 17.
  const std::array<Case, 2> cases = {{
      {__LINE__, u"HELLO WORLD", {32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236, 17, 236, 17, 236, 17, 236}},
      {__LINE__, u"01234567", {16, 32, 12, 86, 97, 128, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17, 236}},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.Line);
    const qr::TQRPayload payload = qr::MakePayload(c.Text, qr::TQRCodeEncoding::Automatic);
    ASSERT_EQ(qr::ChooseVersion(payload), 1);
    qr::TBitArray bits;
    qr::BuildDataCodewords(payload, qr::VersionForNumber(1), bits);
    EXPECT_EQ(bits.ToBytes(), c.Codewords);
  }
}

TEST(QRCodeMatrix, FormatAndVersionInformationBits) {
  // ISO/IEC 18004 Table C.1, level L, masks 0 to 7.
  constexpr std::array<int, 8> kFormatL = {0x77C4, 0x72F3, 0x7DAA, 0x789D, 0x662F, 0x6318, 0x6C41, 0x6976};
  for (int mask = 0; mask < 8; ++mask)
    EXPECT_EQ(qr::TMatrixUtil::FormatInformation(qr::TErrorCorrectionLevel::L(), mask),
              kFormatL[static_cast<size_t>(mask)])
        << "mask " << mask;
  // Table D.1.
  EXPECT_EQ(qr::TMatrixUtil::VersionInformation(7), 0x07C94);
  EXPECT_EQ(qr::TMatrixUtil::VersionInformation(21), 0x15683);
  EXPECT_EQ(qr::TMatrixUtil::VersionInformation(40), 0x28C69);
}

qr::TByteMatrix FromRows(const std::vector<std::string>& rows) {
  qr::TByteMatrix m(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < m.Height(); ++y)
    for (int x = 0; x < m.Width(); ++x) m.Set(x, y, rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#');
  return m;
}

TEST(QRCodeMask, PenaltyRules) {
  struct Case {
    int Line;
    std::vector<std::string> Rows;
    std::array<int, 4> Rules;
  };
  const std::vector<Case> cases = {
      // Runs of 5 and 7 in a row; the 1-high columns have none.
      {__LINE__, {"#####.#######"}, {3 + 5, 0, 0, 1}},
      // Columns count like rows.
      {__LINE__, {"#", "#", "#", "#", "#", "#"}, {4, 0, 0, 1}},
      // A 3x2 dark block holds two overlapping 2x2 blocks.
      {__LINE__, {"###", "###"}, {0, 6, 0, 1}},
      // The finder-like pattern scores once with light on either side,
      // outside the symbol counting as light.
      {__LINE__, {"#.###.#"}, {0, 0, 40, 0}},
      {__LINE__, {"....#.###.#...."}, {0, 0, 40, 0}},
      {__LINE__, {"#.#.###.#.#"}, {0, 0, 0, 0}},
      {__LINE__, {"#.###.#.###.#"}, {0, 0, 80, 0}},
      // Lines longer than a machine word: the pattern straddles bit 64, the
      // dark run bit 128.
      {__LINE__, {std::string(60, '.') + "#.###.#" + std::string(61, '.') + "######..."}, {58 + 59 + 4, 0, 40, 1}},
      // Dark share 50 % scores 0, 12.5 % scores 1, and 25 % (a deviation of
      // exactly one half) rounds to the even 0.
      {__LINE__, {"#.", ".#"}, {0, 0, 0, 0}},
      {__LINE__, {"#...", "...."}, {0, 6, 0, 1}},
      {__LINE__, {"#.", ".."}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const qr::TByteMatrix m = FromRows(c.Rows);
    SCOPED_TRACE(testing::Message() << "line " << c.Line << "\n" << MatrixText(m));
    EXPECT_EQ(qr::TMaskUtil::ApplyMaskPenaltyRule1(m), c.Rules[0]);
    EXPECT_EQ(qr::TMaskUtil::ApplyMaskPenaltyRule2(m), c.Rules[1]);
    EXPECT_EQ(qr::TMaskUtil::ApplyMaskPenaltyRule3(m), c.Rules[2]);
    EXPECT_EQ(qr::TMaskUtil::ApplyMaskPenaltyRule4(m), c.Rules[3]);
  }
}

TEST(QRCodeMask, AllLightSymbolScoresEveryRule) {
  // 21 rows and 21 columns with a run of 21 (19 each), 20 x 20 blocks, no
  // finder-like pattern, and the full imbalance.
  qr::TByteMatrix m(21, 21);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) m.Set(x, y, qr::TByteMatrix::kLight);
  EXPECT_EQ(qr::TMaskUtil::Penalty(m), 42 * 19 + 400 * 3 + 0 + 1);
}

TEST(QRCodeMask, ChosenMaskHasTheLowestPenalty) {
  // Versions 1, 13 and 33 pack their lines into one, two and three words.
  for (const int characters : {10, 400, 2000}) {
    qr::TQRCode code;
    ASSERT_TRUE(qr::TEncoder().Encode(std::u16string(static_cast<size_t>(characters), u'q'),
                                      qr::TQRCodeEncoding::Automatic, code));
    SCOPED_TRACE(testing::Message() << "version " << code.Version);
    qr::TByteMatrix functionPatterns;
    qr::TMatrixUtil::BuildFunctionPatterns(qr::VersionForNumber(code.Version), functionPatterns);
    std::array<int, 8> penalties{};
    for (int mask = 0; mask < 8; ++mask) {
      qr::TByteMatrix candidate = code.Matrix;
      qr::TMaskUtil::ApplyDataMask(code.MaskPattern, functionPatterns, candidate);  // undoes the chosen mask
      qr::TMaskUtil::ApplyDataMask(mask, functionPatterns, candidate);
      qr::TMatrixUtil::EmbedFormatInformation(qr::TMatrixUtil::FormatInformation(qr::TErrorCorrectionLevel::L(), mask),
                                              candidate);
      penalties[static_cast<size_t>(mask)] = qr::TMaskUtil::Penalty(candidate);
    }
    EXPECT_EQ(code.MaskPattern, std::min_element(penalties.begin(), penalties.end()) - penalties.begin())
        << testing::PrintToString(penalties);
  }
}

}  // namespace
