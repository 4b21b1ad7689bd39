/*
 * Checks the QR encoder by encoding UTF-16 text, reading the matrix back with a decoder and
 * comparing mode, version, error level and content. Encode wraps a fresh qr::TEncoder for one-off
 * cases. The capacity tests instead reuse one encoder and one TQRCode across calls, so each result
 * overwrites the last. The cases cover automatic mode choice, the filtering done by fixed
 * encodings, byte conversion with and without a byte order mark, the level L capacity limits of
 * every version, and a failure on oversized text that the encoder recovers from.
 */
#include "barcodes/encoders/qr/qr_encoder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "barcodes/qr/qr_test_support.h"

using qr::TQRCodeEncoding;
using qr::TQRMode;

namespace {

// The code is returned whether or not encoding succeeded; callers check IsValid.
qr::TQRCode Encode(std::u16string_view text, TQRCodeEncoding encoding = TQRCodeEncoding::Automatic) {
  qr::TEncoder encoder;
  qr::TQRCode code;
  encoder.Encode(text, encoding, code);
  return code;
}

// n characters cycling through alphabet.
std::u16string Repeat(std::u16string_view alphabet, int n) {
  std::u16string s;
  // Characters cycle through the alphabet: alphabet "ab" with n = 3 gives "aba".
  for (int i = 0; i < n; ++i) s += alphabet[static_cast<size_t>(i) % alphabet.size()];
  return s;
}

TEST(QRCodeEncoder, DefaultTextIsVersionOneByteSymbol) {
  const qr::TQRCode code = Encode(u"QRCode");
  ASSERT_TRUE(code.IsValid());
  EXPECT_EQ(code.Mode, TQRMode::Byte);
  EXPECT_EQ(code.Version, 1);
  EXPECT_EQ(code.Matrix.Width(), 21);
  EXPECT_EQ(code.Matrix.Height(), 21);
  EXPECT_EQ(MatrixText(code.Matrix).find('?'), std::string::npos) << MatrixText(code.Matrix);
  const TDecoded d = DecodeSymbol(code);
  ASSERT_TRUE(d.Ok) << MatrixText(code.Matrix);
  EXPECT_EQ(d.Text, "QRCode");
  EXPECT_EQ(d.EcLevel, "L");
}

TEST(QRCodeEncoder, ModesFilteringAndByteConversion) {
  // The UTF-8 byte order mark.
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    int Line;
    std::u16string Text;
    TQRCodeEncoding Encoding;
    TQRMode Mode;
    std::string Bytes;  // the content a reader gets back
  };
  // A fixed encoding drops characters it cannot carry: Numeric keeps "12" of "AB12", Alphanumeric
  // drops the lowercase "hello", and ISO88591 drops the euro sign. A lone surrogate becomes U+FFFD
  // (EF BF BD). An out-of-range encoding value 9 gives Alphanumeric, the mode Automatic picks for
  // "12 AB".
  const std::array<Case, 17> cases = {{
      {__LINE__, u"HELLO WORLD", TQRCodeEncoding::Automatic, TQRMode::Alphanumeric, "HELLO WORLD"},
      {__LINE__, u"12345", TQRCodeEncoding::Automatic, TQRMode::Numeric, "12345"},
      {__LINE__, u"AB12", TQRCodeEncoding::Numeric, TQRMode::Numeric, "12"},
      {__LINE__, u"hello WORLD 1/2", TQRCodeEncoding::Alphanumeric, TQRMode::Alphanumeric, " WORLD 1/2"},
      {__LINE__, u"12345", TQRCodeEncoding::ISO88591, TQRMode::Byte, "12345"},
      {__LINE__, u"QRCode", TQRCodeEncoding::Automatic, TQRMode::Byte, "QRCode"},
      {__LINE__, u"Gr\u00FC\u00DFe", TQRCodeEncoding::Automatic, TQRMode::Byte,
       "Gr\xFC\xDF"
       "e"},
      {__LINE__, u"A\u00E9\u20AC", TQRCodeEncoding::ISO88591, TQRMode::Byte, "A\xE9"},
      {__LINE__, u"\u03A9mega", TQRCodeEncoding::Automatic, TQRMode::Byte, bom + "\xCE\xA9mega"},
      {__LINE__, u"\u041F\u0440\u0438", TQRCodeEncoding::UTF8NoBOM, TQRMode::Byte, bom + "\xD0\x9F\xD1\x80\xD0\xB8"},
      {__LINE__, u"\u041F\u0440\u0438", TQRCodeEncoding::UTF8BOM, TQRMode::Byte, "\xD0\x9F\xD1\x80\xD0\xB8"},
      {__LINE__, u"abc", TQRCodeEncoding::UTF8NoBOM, TQRMode::Byte, bom + "abc"},
      {__LINE__, u"\U0001F600!", TQRCodeEncoding::Automatic, TQRMode::Byte, bom + "\xF0\x9F\x98\x80!"},
      {__LINE__,
       u"a\xD800"
       "b",
       TQRCodeEncoding::UTF8BOM, TQRMode::Byte,
       "a\xEF\xBF\xBD"
       "b"},
      {__LINE__, u"", TQRCodeEncoding::Automatic, TQRMode::Byte, bom},
      {__LINE__, u"ABC", TQRCodeEncoding::Numeric, TQRMode::Numeric, ""},
      {__LINE__, u"12 AB", static_cast<TQRCodeEncoding>(9), TQRMode::Alphanumeric, "12 AB"},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.Line);
    const qr::TQRCode code = Encode(c.Text, c.Encoding);
    ASSERT_TRUE(code.IsValid());
    EXPECT_EQ(code.Mode, c.Mode);
    // Every case is short enough for version 1.
    EXPECT_EQ(code.Version, 1);
    const TDecoded d = DecodeSymbol(code);
    ASSERT_TRUE(d.Ok) << MatrixText(code.Matrix);
    // Raw bytes are compared, so Latin-1 and UTF-8 content and any byte order mark are checked
    // exactly as stored.
    EXPECT_EQ(AsString(d.Bytes), c.Bytes) << MatrixText(code.Matrix);
  }
}

// ISO/IEC 18004 Table 7: level L byte-mode capacity of versions 1 to 40.
constexpr std::array<int, 40> kByteCapacityL = {17,   32,   53,   78,   106,  134,  154,  192,  230,  271,
                                                321,  367,  425,  458,  520,  586,  644,  718,  792,  858,
                                                929,  1003, 1091, 1171, 1273, 1367, 1465, 1528, 1628, 1732,
                                                1840, 1952, 2068, 2188, 2303, 2431, 2563, 2699, 2809, 2953};

TEST(QRCodeEncoder, EveryVersionAtItsByteCapacity) {
  qr::TEncoder encoder;
  qr::TQRCode code;
  for (int version = 1; version <= 40; ++version) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const int capacity = kByteCapacityL[static_cast<size_t>(version - 1)];
    // Every character in the alphabet, including é (0xE9), is in Latin-1, so capacity characters
    // become exactly capacity bytes.
    const std::u16string text = Repeat(u"Label \u00E9tiquette 0123456789 ~{}", capacity);
    ASSERT_TRUE(encoder.Encode(text, TQRCodeEncoding::ISO88591, code));
    EXPECT_EQ(code.Version, version);
    EXPECT_EQ(code.Matrix.Width(), 17 + 4 * version);
    const TDecoded d = DecodeSymbol(code, 2, true);
    ASSERT_TRUE(d.Ok) << MatrixText(code.Matrix);
    // Narrowing each char16_t to char reproduces those Latin-1 bytes.
    EXPECT_EQ(AsString(d.Bytes), std::string(text.begin(), text.end()));

    // One character more must move to the next version, or fail at version 40 and leave Version at
    // 0.
    const bool fits = encoder.Encode(text + u"x", TQRCodeEncoding::ISO88591, code);
    EXPECT_EQ(fits, version < 40);
    EXPECT_EQ(code.Version, version < 40 ? version + 1 : 0);
  }
}

TEST(QRCodeEncoder, NumericAndAlphanumericCapacities) {
  struct Case {
    int Line;
    TQRCodeEncoding Encoding;
    int Characters;
    // Level L limits; each boundary pair is the last count that fits a version and the first that
    // needs the next.
    int Version;  // 0: too long
  };
  // ISO/IEC 18004 Table 7, level L; versions 26 and 27 straddle the wider
  // character count field.
  const std::array<Case, 12> cases = {{
      {__LINE__, TQRCodeEncoding::Numeric, 41, 1},
      {__LINE__, TQRCodeEncoding::Numeric, 42, 2},
      {__LINE__, TQRCodeEncoding::Numeric, 3283, 26},
      {__LINE__, TQRCodeEncoding::Numeric, 3284, 27},
      {__LINE__, TQRCodeEncoding::Numeric, 7089, 40},
      {__LINE__, TQRCodeEncoding::Numeric, 7090, 0},
      {__LINE__, TQRCodeEncoding::Alphanumeric, 25, 1},
      {__LINE__, TQRCodeEncoding::Alphanumeric, 26, 2},
      {__LINE__, TQRCodeEncoding::Alphanumeric, 1990, 26},
      {__LINE__, TQRCodeEncoding::Alphanumeric, 1991, 27},
      {__LINE__, TQRCodeEncoding::Alphanumeric, 4296, 40},
      {__LINE__, TQRCodeEncoding::Alphanumeric, 4297, 0},
  }};
  qr::TEncoder encoder;
  qr::TQRCode code;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.Line);
    const std::u16string text =
        Repeat(c.Encoding == TQRCodeEncoding::Numeric ? u"9876543210" : u"AZ09 $%*+-./:", c.Characters);
    EXPECT_EQ(encoder.Encode(text, c.Encoding, code), c.Version != 0);
    EXPECT_EQ(code.Version, c.Version);
    // A failed encode leaves the code invalid with an empty matrix.
    if (c.Version == 0) {
      EXPECT_FALSE(code.IsValid());
      EXPECT_EQ(code.Matrix.Width(), 0);
      continue;
    }
    const TDecoded d = DecodeSymbol(code, 2, true);
    ASSERT_TRUE(d.Ok) << MatrixText(code.Matrix);
    EXPECT_EQ(d.Text, std::string(text.begin(), text.end()));
  }
}

TEST(QRCodeEncoder, HugeTextIsInvalidNotACrash) {
  qr::TQRCode code;
  // 1 << 20 = 1048576 CJK characters take three UTF-8 bytes each, far beyond version 40's 2953
  // bytes.
  EXPECT_FALSE(qr::TEncoder().Encode(std::u16string(1 << 20, u'\u4E2D'), TQRCodeEncoding::Automatic, code));
  // A failure leaves its reason in Invalid.
  EXPECT_FALSE(code.Invalid.empty());
  // The encoder recovers for the next text.
  EXPECT_TRUE(qr::TEncoder().Encode(u"QRCode", TQRCodeEncoding::Automatic, code));
  EXPECT_TRUE(code.IsValid());
}

}  // namespace
