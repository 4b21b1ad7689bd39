// Properties of the QR Code, Data Matrix and PDF417 elements: module sizes
// and their coupling, symbol settings, data too long for any symbol, and
// data binding.

#include <gtest/gtest.h>

#include "barcodes/datamatrix_element.h"
#include "barcodes/elements/element_page.h"
#include "barcodes/pdf417_element.h"
#include "barcodes/qr_element.h"
#include "barcodes/support/zxing_decode.h"
#include "model/mv_error.h"
#include "model/properties.h"
#include "support/test_support.h"
#include "surface/painter_surface.h"

namespace {
// gtest builds this fixture anew for each test, so the IDs ending in 1 below come from a fresh
// lab.
class ModuleElementTest : public ::testing::Test {
 protected:
  // Creates the elements and carries the bound record, the modified flag and the attached editor.
  TCodeLab lab;
};
}  // namespace

// Frames are in hundredths of a millimetre: QR 21 × 30 + 600 = 1230 by 630, Data Matrix 18 × 30 +
// 600 = 1140 by 540.
TEST_F(ModuleElementTest, NewElementsEncodeTheirDefaultText) {
  auto* qr = lab.Create<TMVQRCode>();
  EXPECT_EQ(qr->ID(), QStringLiteral("QRCode1"));
  EXPECT_EQ(qr->Symbol().Version, 1);
  EXPECT_EQ(qr->Symbol().Mode, qr::TQRMode::Byte);
  // 21 modules of 0.3 mm and 3 mm on the left and right.
  EXPECT_EQ(DrawnFrame(*qr), (TRect{0, 0, 21 * 30 + 600, 21 * 30}));

  auto* dm = lab.Create<TMVDataMatrix>();
  EXPECT_EQ(dm->ID(), QStringLiteral("DataMatrix1"));
  EXPECT_EQ(dm->Matrix().Rows, 18);
  EXPECT_EQ(DrawnFrame(*dm), (TRect{0, 0, 18 * 30 + 600, 18 * 30}));

  auto* pdf = lab.Create<TMVPdf417>();
  EXPECT_EQ(pdf->ID(), QStringLiteral("PDF4171"));  // stem then number
  EXPECT_EQ(pdf->Symbol().Rows, 5);
  EXPECT_EQ(pdf->Symbol().Columns, 3);
  EXPECT_EQ(pdf->Symbol().ErrorLevel, 2);
  // 3 data columns of 17 modules plus 69 for the start, stop and row indicator patterns give 600 +
  // 30 × 120 = 4200; 5 rows of 60 units give 300.
  EXPECT_EQ(DrawnFrame(*pdf), (TRect{0, 0, 600 + 30 * (17 * 3 + 69), 5 * 60}));
  pdf->SetTruncated(true);
  // Truncation cuts those 69 modules to 35: 600 + 30 × 86 = 3180.
  EXPECT_EQ(DrawnFrame(*pdf).Width(), 600 + 30 * (17 * 3 + 35));

  // mid(10) skips the first ten names, so only each element's own tail, in order, is pinned.
  EXPECT_EQ(qr->Properties().Names().mid(10),
            (QStringList{"ID", "Angle", "BarWidth", "LeftMargin", "TopMargin", "Encoding", "Code"}));
  EXPECT_EQ(dm->Properties().Names().mid(10),
            (QStringList{"ID", "Angle", "BarWidth", "BHeight", "LeftMargin", "TopMargin", "Ratio", "Code"}));
  EXPECT_EQ(pdf->Properties().Names().mid(10),
            (QStringList{"ID", "Angle", "CorrectionLevel", "RowCount", "ColCount", "BarWidth", "BHeight", "LeftMargin",
                         "TopMargin", "Ratio", "Code", "Truncated"}));
}

TEST_F(ModuleElementTest, ModuleSizesKeepTheirMinimumsAndFollowTheRatio) {
  auto* qr = lab.Create<TMVQRCode>();
  // 0.1 mm is raised to the 20-unit minimum.
  qr->SetBarWidth(0.1f);
  EXPECT_EQ(qr->BarWidthRaw(), 20);
  EXPECT_EQ(qr->BHeightRaw(), 20);  // square modules
  qr->SetBarWidth(0.5f);
  EXPECT_EQ(qr->BHeightRaw(), 50);

  // Both types run through their shared TMVModuleCode interface, and SCOPED_TRACE names the
  // failing one.
  for (TMVModuleCode* code :
       std::initializer_list<TMVModuleCode*>{lab.Create<TMVDataMatrix>(), lab.Create<TMVPdf417>()}) {
    SCOPED_TRACE(code->IDStem().toStdString());
    code->SetBHeight(0.1f);
    // The height's own minimum is 26 units.
    EXPECT_EQ(code->BHeightRaw(), 26);
    code->SetBarWidth(0.3f);
    // A nonzero ratio ties height to width × ratio: 0.3 × 2 = 0.6, then 0.4 × 2 = 0.8, and a
    // height of 1.0 sets the width to 1.0 / 2 = 0.5.
    code->SetRatio(2.0f);
    EXPECT_FLOAT_EQ(code->BHeight(), 0.6f);
    code->SetBarWidth(0.4f);
    EXPECT_FLOAT_EQ(code->BHeight(), 0.8f);
    code->SetBHeight(1.0f);
    EXPECT_FLOAT_EQ(code->BarWidth(), 0.5f);
    code->SetRatio(0.0f);
    code->SetBarWidth(0.3f);
    EXPECT_FLOAT_EQ(code->BHeight(), 1.0f);  // independent again
    code->SetRatio(0.001f);                  // too small to keep: independent
    EXPECT_FLOAT_EQ(code->Ratio(), 0.0f);
    // The height keeps its last 100 units instead of being recomputed.
    EXPECT_EQ(code->BHeightRaw(), 100);
  }
}

TEST_F(ModuleElementTest, Pdf417SettingsAreClampedAndChangeTheSymbol) {
  auto* pdf = lab.Create<TMVPdf417>();
  // Rows above 90 read back as 90 and negative columns as 0.
  pdf->SetRowCount(120);
  EXPECT_EQ(pdf->RowCount(), 90);
  pdf->SetColCount(-5);
  EXPECT_EQ(pdf->ColCount(), 0);
  EXPECT_EQ(pdf->Symbol().Rows, 90);
  pdf->SetRowCount(0);
  pdf->SetCorrectionLevel(TMVPdf417CorrectionLevel::Level6);
  EXPECT_EQ(pdf->Symbol().ErrorLevel, 6);
  // The property string Auto returns the level to 2, the same as a new element.
  EXPECT_TRUE(SetPropValue(*pdf, QStringLiteral("CorrectionLevel"), QStringLiteral("Auto")));
  EXPECT_EQ(pdf->Symbol().ErrorLevel, 2);
  // Text and data the symbol cannot hold: the crossed placeholder of one row's height.
  pdf->SetCode(QString(2000, QLatin1Char('x')));
  EXPECT_FALSE(pdf->SymbolValid());
  // While the symbol is invalid, the frame is the 2000 by 60 placeholder and an angle set to 180
  // reads back as 0.
  pdf->SetAngle(180);
  EXPECT_EQ(DrawnFrame(*pdf), (TRect{0, 0, 2000, 60}));
  EXPECT_EQ(pdf->Angle(), 0);
  pdf->SetCode(QString());  // the length descriptor alone
  EXPECT_TRUE(pdf->SymbolValid());
  pdf->SetCode(QStringLiteral("\\G12ab34 x"));  // an ECI without its six digits
  EXPECT_FALSE(pdf->SymbolValid());
  pdf->SetCode(QStringLiteral("back"));
  EXPECT_TRUE(pdf->SymbolValid());
}

TEST_F(ModuleElementTest, QRCodeBeyondVersion40ShowsThePlaceholder) {
  auto* qr = lab.Create<TMVQRCode>();
  // One character past the 2953 that fit version 40 gives the 2000 by 2000 placeholder.
  qr->SetCode(QString(2954, QLatin1Char('x')));
  EXPECT_FALSE(qr->SymbolValid());
  EXPECT_EQ(DrawnFrame(*qr), (TRect{0, 0, 2000, 2000}));
  qr->SetCode(QString(2953, QLatin1Char('x')));
  EXPECT_TRUE(qr->SymbolValid());
  EXPECT_EQ(qr->Symbol().Version, 40);
  qr->SetEncoding(qr::TQRCodeEncoding::Numeric);  // every character dropped
  EXPECT_EQ(qr->Symbol().Version, 1);
  EXPECT_EQ(qr->Symbol().Mode, qr::TQRMode::Numeric);
}

TEST_F(ModuleElementTest, DataMatrixTooLongRaisesTheErrorAndKeepsThePreviousSymbol) {
  auto* dm = lab.Create<TMVDataMatrix>();
  // Clearing the flag shows that the failed SetCode leaves it unset and the later valid one sets
  // it.
  lab.SetModified(false);
  const QString tooLong(3200, QLatin1Char('x'));
  try {
    dm->SetCode(tooLong);
    FAIL() << "no error";
  } catch (const EMvError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("MakeCodeword Error"));
  }
  // The text is stored even though encoding failed, while Matrix() keeps the earlier 18 rows.
  EXPECT_EQ(dm->Code(), tooLong);
  EXPECT_EQ(dm->Matrix().Rows, 18);
  EXPECT_FALSE(lab.Modified());
  // Drawn or printed, it never passes the previous symbol off as this text.
  EXPECT_EQ(DrawnFrame(*dm), (TRect{0, 0, 2000, 2000}));
  dm->SetCode(QStringLiteral("1234"));
  // Four digits fit the smallest, 10-row symbol.
  EXPECT_EQ(dm->Matrix().Rows, 10);
  EXPECT_TRUE(lab.Modified());
}

TEST_F(ModuleElementTest, BoundDataIsEncodedForPrintingOnly) {
  lab.Record.Set(QStringLiteral("LOT"), QStringLiteral("L-0042"));
  auto* qr = lab.Create<TMVQRCode>();
  auto* dm = lab.Create<TMVDataMatrix>();
  auto* pdf = lab.Create<TMVPdf417>();
  struct TCase {
    TMVModuleCode* Code;
    ZXing::BarcodeFormat Format;
  };
  const TCase cases[] = {
      {qr, ZXing::BarcodeFormat::QRCode}, {dm, ZXing::BarcodeFormat::DataMatrix}, {pdf, ZXing::BarcodeFormat::PDF417}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Code->IDStem().toStdString());
    c.Code->SetFieldName(QStringLiteral("LOT"));
    c.Code->SetData(true);
    // Print drawing with field filling encodes the record value; lab drawing does not, and neither
    // changes Code(), checked after the loop.
    const QImage printed = RenderElement(*c.Code, 300, TMVDrawType::tdPrint, TMVFillType::ftField);
    EXPECT_EQ(DecodeImage(printed, c.Format).Text, "L-0042");
    const QImage edited = RenderElement(*c.Code, 300, TMVDrawType::tdLab, TMVFillType::ftField);
    EXPECT_NE(DecodeImage(edited, c.Format).Text, "L-0042");
  }
  EXPECT_EQ(qr->Code(), QStringLiteral("QRCode"));
  EXPECT_EQ(dm->Code(), QStringLiteral("DataMatrixCode"));
  EXPECT_EQ(pdf->Code(), QStringLiteral("PdfCode"));
}

TEST_F(ModuleElementTest, EditorShowsMarginMarksOfSelectedSymbolsToo) {
  TMarkingEditor editor;
  lab.SetEditor(&editor);
  auto* qr = lab.Create<TMVQRCode>();
  qr->SetP1Raw({1000, 1000});
  qr->SetTopMargin(0);
  qr->SetLeftMargin(0);
  // Selecting first makes the mark come back with Selected set.
  editor.Select(qr);
  QImage page = BlankImage(300, 300, 254);
  {
    TMVPainterSurface surface(&page);
    surface.SetMapping({0, 0}, {10, 10}, {0, 0}, {1, 1});
    // The surface is destroyed at the end of this block, before the image is saved and sampled.
    qr->Draw(surface, {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  }
  SaveTestImage(page, QStringLiteral("qr-editor-cross"));
  ASSERT_EQ(editor.Marks.size(), 1u);
  EXPECT_TRUE(editor.Marks[0].Selected);
  // Without quiet zones, the anchor cross: 0.5 mm each way, in the mark colour.
  EXPECT_TRUE(PixelIs(page, 96, 100, 0x0000FF, 40));
  EXPECT_TRUE(PixelIs(page, 100, 96, 0x0000FF, 40));
  // The editor is a local, so the lab is detached from it before the test ends.
  lab.SetEditor(nullptr);
}
