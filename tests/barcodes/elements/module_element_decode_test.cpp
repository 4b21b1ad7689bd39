// QR Code, Data Matrix and PDF417 elements drawn at 300 dpi on a white page
// and read back by zxing-cpp, across their modes and turned.

#include <gtest/gtest.h>

#include <string>

#include "barcodes/datamatrix_element.h"
#include "barcodes/elements/element_page.h"
#include "barcodes/pdf417_element.h"
#include "barcodes/qr_element.h"
#include "barcodes/support/zxing_decode.h"
#include "platform/code_page.h"
#include "support/test_support.h"

using ZXing::BarcodeFormat;

namespace {
constexpr int kDpi = 300;

// Converts to the byte vector type that the decoder's Bytes field uses, so the two compare with
// EXPECT_EQ.
std::vector<uint8_t> Bytes(const QByteArray& b) { return {b.begin(), b.end()}; }

// Reads the element's picture; a failure leaves the picture for a person.
TDecoded Read(TMVElement& element, BarcodeFormat format, const std::string& name) {
  const QImage image = RenderElement(element, kDpi);
  const TDecoded read = DecodeImage(image, format);
  if (!read.Ok) SaveTestImage(image, QString::fromStdString(name));
  return read;
}

class ModuleElementDecode : public ::testing::Test {
 protected:
  TCodeLab lab;
};
}  // namespace

TEST_F(ModuleElementDecode, QRCodeModesReadBack) {
  struct TCase {
    int Line;
    QString Text;
    qr::TQRCodeEncoding Encoding;
    QByteArray Bytes;  // the content bytes a reader finds
  };
  using E = qr::TQRCodeEncoding;
  // With Automatic, these cases give Latin-1 bytes for text that fits in Latin-1 and UTF-8 with a
  // BOM for the Omega text; Numeric keeps only the digits, so "AB12" reads back as "12".
  const TCase cases[] = {
      {__LINE__, QStringLiteral("QRCode"), E::Automatic, "QRCode"},
      {__LINE__, QStringLiteral("HELLO WORLD"), E::Automatic, "HELLO WORLD"},
      {__LINE__, QStringLiteral("0123456789012345"), E::Automatic, "0123456789012345"},
      {__LINE__, QStringLiteral("AB12"), E::Numeric, "12"},
      {__LINE__, QStringLiteral("Gr\u00FC\u00DFe"), E::Automatic,
       "Gr\xFC\xDF"
       "e"},
      {__LINE__, QStringLiteral("\u03A9mega"), E::Automatic, "\xEF\xBB\xBF\xCE\xA9mega"},
      {__LINE__, QStringLiteral("\u20AC 5"), E::UTF8BOM, "\xE2\x82\xAC 5"},
      {__LINE__, QString(600, QLatin1Char('x')), E::ISO88591, QByteArray(600, 'x')},
  };
  for (const TCase& c : cases) {
    const std::string where = "qr_element_" + std::to_string(c.Line);
    SCOPED_TRACE(where);
    auto* qr = lab.Create<TMVQRCode>();
    qr->SetEncoding(c.Encoding);
    qr->SetCode(c.Text);
    const TDecoded read = Read(*qr, BarcodeFormat::QRCode, where);
    ASSERT_TRUE(read.Ok) << "not read; picture saved as " << where;
    EXPECT_EQ(read.Bytes, Bytes(c.Bytes));
    // No case sets a correction level, so every symbol is expected to read at level L.
    EXPECT_EQ(read.EcLevel, "L");
    lab.RemoveElement(qr, false);
  }
}

TEST_F(ModuleElementDecode, DataMatrixReadsBack) {
  struct TCase {
    int Line;
    QString Text;
  };
  // The 800 digits followed by letters make a long symbol that ends in non-digits.
  const TCase cases[] = {
      {__LINE__, QStringLiteral("DataMatrixCode")},
      {__LINE__, QStringLiteral("1234")},
      {__LINE__, QStringLiteral("\u00D1and\u00FA 2024")},  // upper shift for the accented letters
      {__LINE__, QString(800, QLatin1Char('7')) + QStringLiteral("tail")},
  };
  for (const TCase& c : cases) {
    const std::string where = "datamatrix_element_" + std::to_string(c.Line);
    SCOPED_TRACE(where);
    auto* dm = lab.Create<TMVDataMatrix>();
    dm->SetCode(c.Text);
    const TDecoded read = Read(*dm, BarcodeFormat::DataMatrix, where);
    ASSERT_TRUE(read.Ok) << "not read; picture saved as " << where;
    // The decoder's bytes are compared with the Windows-1252 form of the text, not with UTF-8.
    EXPECT_EQ(read.Bytes, Bytes(ToCp1252(c.Text)));
    lab.RemoveElement(dm, false);
  }
}

TEST_F(ModuleElementDecode, Pdf417ReadsBackInEveryFormItTakes) {
  struct TCase {
    int Line;
    QString Text;
    // Auto and zero counts leave the choice to the encoder; only the counts that a case sets are
    // checked at 658 and 661.
    TMVPdf417CorrectionLevel Level = TMVPdf417CorrectionLevel::Auto;
    int Rows = 0;
    int Cols = 0;
    bool Truncated = false;
  };
  using L = TMVPdf417CorrectionLevel;
  const TCase cases[] = {
      {__LINE__, QStringLiteral("PdfCode")},
      {__LINE__, QStringLiteral("12345678901234567890")},
      {__LINE__, QStringLiteral("Mixed text 0123456789012345 and \u00E9l\u00E8ve; bytes \x01\x02")},
      {__LINE__, QStringLiteral("Level five, six columns"), L::Level5, 0, 6},
      {__LINE__, QStringLiteral("Twenty rows"), L::Auto, 20, 0},
      {__LINE__, QStringLiteral("Truncated form"), L::Level2, 0, 0, true},
  };
  for (const TCase& c : cases) {
    const std::string where = "pdf417_element_" + std::to_string(c.Line);
    SCOPED_TRACE(where);
    auto* pdf = lab.Create<TMVPdf417>();
    pdf->SetCorrectionLevel(c.Level);
    pdf->SetRowCount(c.Rows);
    pdf->SetColCount(c.Cols);
    pdf->SetTruncated(c.Truncated);
    pdf->SetCode(c.Text);
    // Checked before drawing, so a failed encoding shows up apart from a failed read.
    ASSERT_TRUE(pdf->SymbolValid());
    const TDecoded read = Read(*pdf, BarcodeFormat::PDF417, where);
    ASSERT_TRUE(read.Ok) << "not read; picture saved as " << where;
    EXPECT_EQ(read.Bytes, Bytes(ToCp1252(c.Text)));
    if (c.Rows > 0) {
      EXPECT_EQ(pdf->Symbol().Rows, c.Rows);
    }
    if (c.Cols > 0) {
      EXPECT_EQ(pdf->Symbol().Columns, c.Cols);
    }
    lab.RemoveElement(pdf, false);
  }
}

TEST_F(ModuleElementDecode, TurnedSymbolsReadBack) {
  for (const int angle : {90, 180, 270}) {
    const std::string at = std::to_string(angle);
    auto* qr = lab.Create<TMVQRCode>();
    qr->SetCode(QStringLiteral("Turned QR"));
    auto* dm = lab.Create<TMVDataMatrix>();
    dm->SetCode(QStringLiteral("Turned DM"));
    dm->SetTopMargin(1);
    auto* pdf = lab.Create<TMVPdf417>();
    pdf->SetCode(QStringLiteral("Turned PDF417"));
    const std::pair<TMVElement*, BarcodeFormat> symbols[] = {
        {qr, BarcodeFormat::QRCode}, {dm, BarcodeFormat::DataMatrix}, {pdf, BarcodeFormat::PDF417}};
    const char* const texts[] = {"Turned QR", "Turned DM", "Turned PDF417"};
    for (size_t i = 0; i < std::size(symbols); ++i) {
      // substr(7) removes "Turned ", so the names become turned_QR_90, turned_DM_90 and so on.
      const std::string where = "turned_" + std::string(texts[i]).substr(7) + "_" + at;
      SCOPED_TRACE(where);
      symbols[i].first->SetAngle(angle);
      const TDecoded read = Read(*symbols[i].first, symbols[i].second, where);
      ASSERT_TRUE(read.Ok) << "not read; picture saved as " << where;
      EXPECT_EQ(read.Text, texts[i]);
    }
    // Clearing the lab removes all three elements, so each angle starts with new ones made by
    // Create.
    lab.Clear();
  }
}
