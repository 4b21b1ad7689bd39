// Label-file records of the code elements: the current layout saved and
// loaded again byte for byte, undo, and records of older versions built
// field by field.

#include <gtest/gtest.h>

#include "barcodes/barcode_element.h"
#include "barcodes/datamatrix_element.h"
#include "barcodes/elements/element_page.h"
#include "barcodes/pdf417_element.h"
#include "barcodes/qr_element.h"
#include "model/fixture_bytes.h"
#include "model/label_stream.h"

namespace {
// Fixture whose lab owns every element made through Create; FillLabel adds them in the order bar,
// QR, Data Matrix, PDF417, and the tests fetch them by that index with ElementAt(0) to
// ElementAt(3).
class CodeFileTest : public ::testing::Test {
 protected:
  // One element of each kind with every stored field away from its default.
  void FillLabel() {
    auto* bar = lab.Create<TMVBarCode>();
    bar->SetP1Raw({100, 200});
    bar->SetCodeType(TMVBar::EAN128B);
    // The text holds non-ASCII letters, so the round trip also covers how the record stores
    // characters outside ASCII.
    bar->SetBarCode(QStringLiteral("10\u00C9t\u00E9"));
    bar->SetBarWidth(0.25f);
    bar->SetFactor(2.5f);
    bar->SetDistance(0.1f);
    bar->SetBHeight(12.5f);
    bar->SetLeftMargin(2);
    bar->SetTopMargin(1);
    bar->SetShowNumber(false);
    bar->SetChecksum(true);
    bar->SetFontHeight(2.5f);
    bar->SetFontName(QStringLiteral("Liberation Mono"));
    bar->SetAngle(270);

    auto* qr = lab.Create<TMVQRCode>();
    // Non-Latin text with a UTF8BOM encoding: after undo, test 132 expects this text to encode in
    // Byte mode.
    qr->SetCode(QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442"));
    qr->SetEncoding(qr::TQRCodeEncoding::UTF8BOM);
    qr->SetBarWidth(0.4f);
    qr->SetTopMargin(1.5f);
    qr->SetBackColor(0x00FFFF);
    qr->SetTransparent(false);

    auto* dm = lab.Create<TMVDataMatrix>();
    dm->SetCode(QStringLiteral("DM \u00A7 1"));
    dm->SetRatio(1.5f);
    dm->SetLeftMargin(0);
    dm->SetEleAlign(TMVEleAlign::eaCenterCenter);

    auto* pdf = lab.Create<TMVPdf417>();
    // The backslash is stored literally, and test 133 checks that it comes back unchanged after
    // undo.
    pdf->SetCode(QStringLiteral("PDF \\X41"));
    pdf->SetCorrectionLevel(TMVPdf417CorrectionLevel::Level4);
    pdf->SetRowCount(12);
    pdf->SetColCount(4);
    pdf->SetTruncated(true);
    pdf->SetBHeight(0.9f);
    pdf->SetFieldName(QStringLiteral("NAME"));
    pdf->SetData(true);
  }

  TCodeLab lab;
};

// Reads one element record (without its kind byte) as a file of `version` holds it.
template <class T>
void ReadRecord(T& element, const QByteArray& bytes, int32_t version) {
  // The caller passes the record without the kind byte, so the reader starts at the element's own
  // fields.
  TMVReader r(bytes, version);
  // Versions below 2000, such as 17 and 19 here, take the old layout; 2700 is read as the current
  // layout.
  r.SetOldLayout(version < 2000);
  element.LoadFromStream(r);
  // Checking for the end shows that the fixture has exactly as many fields as the loader consumes.
  EXPECT_TRUE(r.AtEnd());
}

// The base and data records of a file older than version 20.
void BaseAndDataBefore20(TFixture& f, int32_t version) {
  // Old records store lengths in tenths of a millimetre: this 1 is 0.1 mm, and the point (50, 60)
  // loads as P1 {500, 600}.
  f.I32(0).I32(0xFFFFFF).I32(0xFF).U8(0).Bool(false).Bool(true).Bool(true).I32(1);  // pen width 0.1 mm
  f.Point(50, 60).Point(0, 0).I32(90).I32(0).Narrow(QStringLiteral("Barcode7"));
  // The 40 is the data record's font height; for the barcode, the loader reads the font height
  // from the barcode record instead.
  f.Narrow(QStringLiteral("Arial")).Narrow(QString()).I32(40).Bool(false);
  // Only version 19 and later carry this byte, which test 187 reads back as Charset 1.
  if (version >= 19) f.U8(1);  // character set
}
}  // namespace

TEST_F(CodeFileTest, SaveLoadSaveGivesIdenticalBytes) {
  FillLabel();
  // The second save in test 89 must match these bytes exactly, so every field written must also be
  // read back.
  const QByteArray first = lab.SaveToStream();
  TCodeLab copy;
  copy.LoadLabStream(first, false);
  ASSERT_EQ(copy.ElementCount(), 4);
  EXPECT_EQ(copy.SaveToStream(), first);

  auto* bar = static_cast<TMVBarCode*>(copy.ElementAt(0));
  EXPECT_EQ(bar->BarCode(), QStringLiteral("10\u00C9t\u00E9"));
  EXPECT_EQ(bar->CodeType(), TMVBar::EAN128B);
  EXPECT_FLOAT_EQ(bar->Factor(), 2.5f);
  EXPECT_FLOAT_EQ(bar->FontHeight(), 2.5f);
  EXPECT_TRUE(bar->Checksum());
  EXPECT_EQ(bar->Angle(), 270);
  // The two-dimensional codes are encoded again as they load.
  auto* qr = static_cast<TMVQRCode*>(copy.ElementAt(1));
  EXPECT_EQ(qr->Encoding(), qr::TQRCodeEncoding::UTF8BOM);
  EXPECT_TRUE(qr->SymbolValid());
  // Raw widths are hundredths of a millimetre: the 0.4 mm set in FillLabel reads back as 40.
  EXPECT_EQ(qr->BarWidthRaw(), 40);
  auto* dm = static_cast<TMVDataMatrix*>(copy.ElementAt(2));
  EXPECT_FLOAT_EQ(dm->Ratio(), 1.5f);
  // FillLabel never sets this height, so the 45 is what the element takes on after loading.
  EXPECT_EQ(dm->BHeightRaw(), 45);
  EXPECT_TRUE(dm->SymbolValid());
  auto* pdf = static_cast<TMVPdf417*>(copy.ElementAt(3));
  EXPECT_EQ(pdf->Symbol().Rows, 12);
  EXPECT_EQ(pdf->Symbol().Columns, 4);
  EXPECT_EQ(pdf->Symbol().ErrorLevel, 4);
  EXPECT_TRUE(pdf->Truncated());
  EXPECT_TRUE(pdf->Data());
}

TEST_F(CodeFileTest, UndoRestoresEachKindAndItsSymbol) {
  FillLabel();
  const QByteArray before = lab.SaveToStream();
  lab.SetUnReState(1, 1);
  auto* bar = static_cast<TMVBarCode*>(lab.ElementAt(0));
  auto* qr = static_cast<TMVQRCode*>(lab.ElementAt(1));
  auto* dm = static_cast<TMVDataMatrix*>(lab.ElementAt(2));
  auto* pdf = static_cast<TMVPdf417*>(lab.ElementAt(3));
  // Each setter below adds undo steps, and the loop at 130 undoes back to this count rather than
  // assuming a fixed number of steps.
  const int undoSteps = lab.UndoCount();
  bar->SetCodeType(TMVBar::POSTNET);
  qr->SetEncoding(qr::TQRCodeEncoding::Numeric);
  qr->SetCode(QStringLiteral("12345"));
  dm->SetBarWidth(1);
  pdf->SetCode(QStringLiteral("another text"));
  EXPECT_EQ(qr->Symbol().Mode, qr::TQRMode::Numeric);
  for (int i = lab.UndoCount(); i > undoSteps; --i) lab.Undo();
  // Byte-identical output after the undos shows that every field of all four kinds was restored.
  EXPECT_EQ(lab.SaveToStream(), before);
  // The symbol is encoded again on undo, so its mode follows the restored text and encoding back
  // from Numeric to Byte.
  EXPECT_EQ(qr->Symbol().Mode, qr::TQRMode::Byte);
  EXPECT_EQ(pdf->Code(), QStringLiteral("PDF \\X41"));
  EXPECT_EQ(pdf->Symbol().Rows, 12);
  // Undo runs in reverse, so the last undo reverted the bar's code type; one Redo applies POSTNET
  // again, and the factor follows the symbology (raw 100, i.e. 1.0).
  lab.Redo();
  EXPECT_EQ(bar->CodeType(), TMVBar::POSTNET);
  EXPECT_FLOAT_EQ(bar->Factor(), 1.0f);

  // Deleted and restored by undo, an element comes back with its symbol.
  lab.SetUnReState(1, 1);
  // After Undo, the removed element comes back as the lab's last element, which is why test 143
  // looks at the final index.
  lab.RemoveElement(qr, false);
  lab.Undo();
  auto* back = dynamic_cast<TMVQRCode*>(lab.ElementAt(lab.ElementCount() - 1));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->SymbolValid());
  EXPECT_EQ(back->Code(), QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442"));
}

TEST_F(CodeFileTest, Version19BarcodeRecordInTenthsWithOldSymbologyNumbers) {
  struct TCase {
    int Line;
    uint8_t Stored;
    TMVBar CodeType;
    // A raw factor in hundredths, set by the symbology and not read from the file: Stored 3 gives
    // CODE39 with 300, i.e. 3.0.
    int32_t Factor;  // what the file's symbology sets
  };
  const TCase cases[] = {
      {__LINE__, 0, TMVBar::EAN13, 200},     {__LINE__, 3, TMVBar::CODE39, 300},   {__LINE__, 4, TMVBar::EAN128A, 200},
      {__LINE__, 5, TMVBar::EAN128B, 200},   {__LINE__, 6, TMVBar::EAN128C, 200},  {__LINE__, 8, TMVBar::CODABAR, 300},
      {__LINE__, 15, TMVBar::INTER_25, 300}, {__LINE__, 20, TMVBar::POSTNET, 100}, {__LINE__, 18, TMVBar::CODE11, 200},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    TFixture f;
    BaseAndDataBefore20(f, 19);
    f.Narrow(QStringLiteral("12345"));
    f.U8(c.Stored);
    // A value in tenths loads multiplied by ten: 3 becomes BarWidthRaw 30, 150 becomes height
    // 1500, and margins 20 and 5 become 200 and 50.
    f.I32(3);          // bar width 0.3 mm
    f.I32(150);        // bar height 15 mm
    f.I32(1);          // distance 0.1 mm
    f.I32(25);         // font height 2.5 mm, read instead of the data record's
    f.Bool(true);      // show number
    f.I32(20).I32(5);  // margins
    TMVBarCode bar(&lab);
    ReadRecord(bar, f.Data(), 19);
    EXPECT_EQ(bar.CodeType(), c.CodeType);
    EXPECT_EQ(bar.FactorRaw(), c.Factor);
    EXPECT_EQ(bar.BarWidthRaw(), 30);
    EXPECT_EQ(bar.Symbol().BHeight, 1500);
    EXPECT_EQ(bar.Symbol().Distance, 10);
    EXPECT_EQ(bar.FontHeightRaw(), 250);
    EXPECT_EQ(bar.Symbol().LeftMargin, 200);
    EXPECT_EQ(bar.Symbol().TopMargin, 50);
    EXPECT_EQ(bar.P1(), (TPoint{500, 600}));
    EXPECT_EQ(bar.Angle(), 90);
    // Version 19 records have no check field, so the checksum flag and check type keep their
    // defaults.
    EXPECT_FALSE(bar.Checksum());
    EXPECT_EQ(bar.CheckType(), TMVCheckType::csmMod10);
    EXPECT_EQ(bar.Charset(), 1);
  }
}

TEST_F(CodeFileTest, BeforeVersion18TheBarcodeHasNoBarHeight) {
  TFixture f;
  BaseAndDataBefore20(f, 17);
  f.Narrow(QStringLiteral("ABC"));
  f.U8(3);                       // Code 39 in the old numbering
  // Before version 18 there is no height field, so the height stays at its 10 mm default.
  f.I32(4);                      // bar width 0.4 mm, no bar height after it
  f.I32(0).I32(30).Bool(false);  // distance, font height, show number
  f.I32(30).I32(0);
  TMVBarCode bar(&lab);
  ReadRecord(bar, f.Data(), 17);
  EXPECT_EQ(bar.CodeType(), TMVBar::CODE39);
  EXPECT_EQ(bar.BarWidthRaw(), 40);
  EXPECT_FLOAT_EQ(bar.BHeight(), 10.0f);
  EXPECT_EQ(bar.FontHeightRaw(), 300);
  EXPECT_FALSE(bar.ShowNumber());
  EXPECT_EQ(bar.Symbol().LeftMargin, 300);
  EXPECT_EQ(bar.BarCode(), QStringLiteral("ABC"));
}

TEST_F(CodeFileTest, CurrentRecordsKeepFactorChecksAndCheckType) {
  TFixture f;
  // The current layout stores hundredths directly: the pen width is 10 here where old records use
  // 1, and P1 is written as (500, 600).
  f.I32(0).I32(0xFFFFFF).I32(0xFF).U8(0).Bool(false).Bool(true).Bool(true).I32(10);
  f.Point(500, 600).Point(0, 0).I32(0).I32(0).I32(0).U8(14).Point(0, 0).I32(0).Narrow(QStringLiteral("Barcode1"));
  f.Narrow(QStringLiteral("Arial")).Narrow(QString()).I32(300).Bool(false).U8(1);
  f.Narrow(QStringLiteral("123456")).U8(15).I32(30).I32(1000).I32(0).I32(300).Bool(true).I32(300).I32(0);
  f.Bool(true).I32(275).U8(3);  // check digit, factor 2.75, csmMod10Right
  TMVBarCode bar(&lab);
  ReadRecord(bar, f.Data(), 2700);
  EXPECT_EQ(bar.CodeType(), TMVBar::INTER_25);
  EXPECT_TRUE(bar.Checksum());
  EXPECT_EQ(bar.FactorRaw(), 275);
  EXPECT_EQ(bar.CheckType(), TMVCheckType::csmMod10Right);
  TMVWriter w;
  bar.SaveToStream(w);
  // mid(1) drops the kind byte that SaveToStream writes first, because the fixture holds the
  // record without it.
  EXPECT_EQ(w.Data().mid(1), f.Data());

  // Values this program does not know fall back to the defaults.
  QByteArray odd = f.Data();
  // The last byte is the check type, and 99 is out of range; the same bar is reused, so the load
  // also replaces the csmMod10Right read before.
  odd[odd.size() - 1] = 99;  // check type
  ReadRecord(bar, odd, 2700);
  EXPECT_EQ(bar.CheckType(), TMVCheckType::csmMod10);
}
