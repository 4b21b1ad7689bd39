// The barcode element's properties, geometry and drawing rules.

#include "barcodes/barcode_element.h"

#include <gtest/gtest.h>

#include "barcodes/elements/element_page.h"
#include "barcodes/support/zxing_decode.h"
#include "model/properties.h"
#include "support/test_support.h"
#include "surface/painter_surface.h"

namespace {
// Each test starts with a fresh TCodeLab holding one newly created barcode element.
class BarcodeElementTest : public ::testing::Test {
 protected:
  void SetUp() override { bar = lab.Create<TMVBarCode>(); }
  TCodeLab lab;
  TMVBarCode* bar = nullptr;
};

// Black pixels in the column x of the picture.
int InkInColumn(const QImage& image, int x) { return InkIn(image, QRect(x, 0, 1, image.height())); }
}  // namespace

TEST_F(BarcodeElementTest, NewElementIsCode39Of88888WithTheDefaultGeometry) {
  EXPECT_EQ(bar->ID(), QStringLiteral("Barcode1"));
  EXPECT_EQ(bar->BarCode(), QStringLiteral("88888"));
  EXPECT_EQ(bar->CodeType(), TMVBar::CODE39);
  EXPECT_FLOAT_EQ(bar->Factor(), 3.0f);
  EXPECT_FLOAT_EQ(bar->BarWidth(), 0.3f);
  EXPECT_FLOAT_EQ(bar->BHeight(), 10.0f);
  EXPECT_FLOAT_EQ(bar->LeftMargin(), 3.0f);
  EXPECT_FLOAT_EQ(bar->FontHeight(), 3.0f);
  EXPECT_TRUE(bar->ShowNumber());
  EXPECT_FALSE(bar->Checksum());
  EXPECT_EQ(bar->CheckType(), TMVCheckType::csmMod10);
  // 7 characters of 6 narrow and 3 wide elements and 6 narrow gaps, quiet
  // zones on both sides; bars, then the text line.
  bar->SetP1Raw({1000, 500});
  const TRect frame = DrawnFrame(*bar);
  // Lengths are in hundredths of a millimetre. "*88888*" has 7 characters of 450 each (6 narrow
  // modules of 30 and 3 wide of 90 at factor 3), plus 6 gaps of 30 and 600 of quiet zone: 3930
  // wide. The height is 1000 of bars plus 300 of text.
  EXPECT_EQ(frame, (TRect{1000, 500, 1000 + 600 + 7 * (6 * 30 + 3 * 90) + 6 * 30, 500 + 1000 + 300}));
  EXPECT_EQ(bar->CCode(), QStringLiteral("88888"));
  // Drawing also sets P2 to the frame's bottom-right corner.
  EXPECT_EQ(bar->P2(), frame.BottomRight());

  // The property names are listed in the order the element reports them.
  EXPECT_EQ(bar->Properties().Names(),
            (QStringList{"X1",         "Y1",       "Color",      "Print",    "BackColor",  "Transparent",
                         "Margin",     "EleAlign", "FieldName",  "Data",     "ID",         "Angle",
                         "BarWidth",   "Factor",   "Distance",   "BHeight",  "LeftMargin", "TopMargin",
                         "ShowNumber", "Checksum", "FontHeight", "FontName", "BarCode",    "CodeType"}));
}

TEST_F(BarcodeElementTest, FactorFollowsTheSymbology) {
  struct TCase {
    int Line;
    TMVBar From;
    float Factor;
    TMVBar To;
    float After;  // read back after the switch
  };
  // Symbologies with a fixed ratio reset the factor, those with two widths keep it, and a kept
  // factor below the new symbology's minimum is clamped; for example, 2.0 becomes 2.25 for
  // MATRIX_25.
  const TCase cases[] = {
      {__LINE__, TMVBar::CODE39, 2.5f, TMVBar::EAN13, 2.0f},    // reset
      {__LINE__, TMVBar::CODE39, 2.5f, TMVBar::CODABAR, 2.5f},  // two widths: kept
      {__LINE__, TMVBar::CODE39, 2.5f, TMVBar::MATRIX_25, 2.5f},
      {__LINE__, TMVBar::CODE39, 2.0f, TMVBar::MATRIX_25, 2.25f},  // kept, then clamped
      {__LINE__, TMVBar::CODE39, 3.0f, TMVBar::POSTNET, 1.0f},
      {__LINE__, TMVBar::EAN13, 2.0f, TMVBar::UPCE0, 2.0f},
      {__LINE__, TMVBar::CODE128B, 5.0f, TMVBar::CODE128C, 2.0f},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    bar->SetCodeType(c.From);
    bar->SetFactor(c.Factor);
    bar->SetCodeType(c.To);
    EXPECT_FLOAT_EQ(bar->Factor(), c.After);
  }
  // Reading clamps and keeps the clamped value.
  struct TClamp {
    int Line;
    TMVBar CodeType;
    float Set;
    float Read;
  };
  const TClamp clamps[] = {
      {__LINE__, TMVBar::EAN13, 5.0f, 3.0f},      {__LINE__, TMVBar::UPCE0, 5.0f, 5.0f},
      {__LINE__, TMVBar::MATRIX_25, 2.0f, 2.25f}, {__LINE__, TMVBar::CODE11, 9.0f, 6.0f},
      {__LINE__, TMVBar::MSI, 0.5f, 1.0f},        {__LINE__, TMVBar::CODABAR, 1.5f, 2.0f},
      {__LINE__, TMVBar::CODE39, 2.345f, 2.35f},  // halves rounded up
  };
  for (const TClamp& c : clamps) {
    SCOPED_TRACE(c.Line);
    bar->SetCodeType(c.CodeType);
    bar->SetFactor(c.Set);
    EXPECT_FLOAT_EQ(bar->Factor(), c.Read);
    // The factor is stored in hundredths, so 2.35 is kept as 235.
    EXPECT_EQ(bar->FactorRaw(), static_cast<int32_t>(c.Read * 100 + 0.5f));
  }
}

TEST_F(BarcodeElementTest, LengthsInMillimetresOrInTheDocumentUnit) {
  lab.SetUnits(TMVUnits::unINCH);
  bar->SetBarWidth(0.335f);  // millimetres whatever the unit: 33.5 rounds to even
  // 33.5 hundredths round to the even 34.
  EXPECT_EQ(bar->BarWidthRaw(), 34);
  bar->SetDistance(0.125f);
  // 12.5 hundredths likewise round to the even 12.
  EXPECT_FLOAT_EQ(bar->Distance(), 0.12f);
  bar->SetBHeight(0.5f);  // inches
  EXPECT_FLOAT_EQ(bar->BHeight(), 0.5f);
  // 0.5 inch is 12.7 mm, stored as 1270.
  EXPECT_EQ(bar->Symbol().BHeight, 1270);
  bar->SetLeftMargin(0.1f);
  // 0.1 inch is 2.54 mm, stored as 254.
  EXPECT_EQ(bar->Symbol().LeftMargin, 254);
  EXPECT_TRUE(SetPropValue(*bar, QStringLiteral("CodeType"), QStringLiteral("EAN128C")));
  EXPECT_EQ(bar->CodeType(), TMVBar::EAN128C);
  // The symbology is accepted by name, but the integer 21 is refused.
  EXPECT_FALSE(SetPropValue(*bar, QStringLiteral("CodeType"), 21));
}

TEST_F(BarcodeElementTest, SettersRecordUndoRepaintAndMarkModified) {
  TFakeEditor editor;
  lab.SetEditor(&editor);
  lab.SetModified(false);
  bar->SetBarCode(QStringLiteral("12345"));
  EXPECT_EQ(lab.UndoCount(), 1);
  EXPECT_EQ(editor.Repaints, (std::vector<int>{2}));
  EXPECT_TRUE(lab.Modified());
  bar->SetBarCode(QStringLiteral("12345"));  // unchanged: nothing
  // Setting an unchanged value records no undo step.
  EXPECT_EQ(lab.UndoCount(), 1);
  // The distance of a hidden line changes without a repaint.
  bar->SetShowNumber(false);
  editor.Repaints.clear();
  bar->SetDistance(1.0f);
  // Only the distance was set after clearing, and since the line of text is hidden, no repaint
  // follows.
  EXPECT_TRUE(editor.Repaints.empty());
  // A new symbology repaints the element and refreshes the factor shown.
  bar->SetCodeType(TMVBar::EAN8);
  EXPECT_EQ(editor.Repaints, (std::vector<int>{2, 2}));
  lab.SetEditor(nullptr);

  // Four undo steps take back the text, the line, the distance and the symbology, and the factor
  // is 3.0 again.
  for (int i = 0; i < 4; ++i) lab.Undo();
  EXPECT_EQ(bar->BarCode(), QStringLiteral("88888"));
  EXPECT_EQ(bar->CodeType(), TMVBar::CODE39);
  EXPECT_TRUE(bar->ShowNumber());
  EXPECT_FLOAT_EQ(bar->Factor(), 3.0f);
}

TEST_F(BarcodeElementTest, InvalidTextShowsTheCrossedPlaceholderAndDropsTheAngle) {
  bar->SetAngle(90);
  bar->SetCodeType(TMVBar::EAN13);  // "88888" is not 13 digits
  bar->SetP1Raw({500, 500});
  const QImage image = RenderElement(*bar, 300);
  SaveTestImage(image, QStringLiteral("barcode-placeholder"));
  EXPECT_EQ(bar->Angle(), 0);
  // The placeholder box is 20 mm by 10 mm from the position and ignores the 90 degree angle, which
  // is reset to 0.
  EXPECT_EQ(bar->Frame(), (TRect{500, 500, 2500, 1500}));
  EXPECT_TRUE(bar->CCode().isEmpty());
  // White box, red dotted diagonals through its middle.
  const QPoint centre(image.width() / 2, image.height() / 2);
  EXPECT_GT(InkIn(image, QRect(centre - QPoint(4, 4), QSize(9, 9))), 0);
  EXPECT_TRUE(PixelIs(image, centre.x(), centre.y() + 20, 0xFFFFFF));
  bool red = false;
  for (int dx = -4; dx <= 4; ++dx) red = red || PixelIs(image, centre.x() + dx, centre.y(), 0xFF0000, 40);
  EXPECT_TRUE(red);
  // Shorter EAN-13 texts with the check digit on are not padded.
  bar->SetChecksum(true);
  bar->SetBarCode(QStringLiteral("12345"));
  DrawnFrame(*bar);
  // Twelve digits are needed with the check digit on, so five digits still give no code.
  EXPECT_TRUE(bar->CCode().isEmpty());
}

TEST_F(BarcodeElementTest, WithoutTheLineTheElementIsShorterAndGuardsAreFullBars) {
  bar->SetCodeType(TMVBar::EAN13);
  bar->SetChecksum(true);
  bar->SetBarCode(QStringLiteral("590123412345"));
  const TRect with = DrawnFrame(*bar);
  EXPECT_EQ(bar->CCode(), QStringLiteral("5901234123457"));
  // 95 modules of 30 plus 600 of quiet zone, with no factor applied.
  EXPECT_EQ(with.Width(), 600 + 95 * 30);  // 95 modules, factor 2.00 whatever is stored
  const QImage shown = RenderElement(*bar, 300);
  bar->SetShowNumber(false);
  const TRect without = DrawnFrame(*bar);
  // Hiding the line removes its 3 mm font height.
  EXPECT_EQ(with.Height() - without.Height(), 300);
  const QImage bare = RenderElement(*bar, 300);
  // The first guard bar (at 3 mm + 5 mm border) reaches 3/4 of the text
  // height below the bars only with the line.
  const int guardX = static_cast<int>((800 + 15) * 300 / 2540.0);
  const int bars = static_cast<int>(1000 * 300 / 2540.0);
  // 1225 is the 1000 of bars plus three quarters of the 300 of text height.
  EXPECT_NEAR(InkInColumn(shown, guardX), static_cast<int>(1225 * 300 / 2540.0), 3);
  EXPECT_NEAR(InkInColumn(bare, guardX), bars, 3);
}

TEST_F(BarcodeElementTest, QuarterTurnPutsTheBarsAboveAndRightOfThePosition) {
  bar->SetP1Raw({3000, 5000});
  bar->SetAngle(90);
  const TRect frame = DrawnFrame(*bar);
  const int32_t w = 600 + 7 * (6 * 30 + 3 * 90) + 6 * 30;
  // The 3930 length now runs upwards from y 5000, and the 1300 of bars and text runs to the right.
  EXPECT_EQ(frame, (TRect{3000, 5000 - w, 3000 + 1300, 5000}));
  // Bars run upwards: the picture is taller than wide and the line of text
  // stands to the right of the bars.
  const QImage image = RenderElement(*bar, 300);
  EXPECT_GT(image.height(), image.width());
}

TEST_F(BarcodeElementTest, DataBindingPrintsTheCounterOrTheFieldButTheEditorShowsTheText) {
  TMVCounter* counter = lab.AddCounter();
  counter->SetName(QStringLiteral("Serial"));
  counter->SetCounter(4711);
  counter->FormatValue();
  bar->SetFieldName(QStringLiteral("serial"));
  bar->SetData(true);
  // The field name matches the counter named "Serial" despite the different case.
  EXPECT_TRUE(bar->IsCounter());

  struct TCase {
    int Line;
    TMVDrawType Target;
    TMVFillType Fill;
    const char* Shown;
  };
  const TCase counterCases[] = {
      {__LINE__, TMVDrawType::tdPrint, TMVFillType::ftCounter, "4711"},
      {__LINE__, TMVDrawType::tdPreview, TMVFillType::ftFieldCounter, "4711"},
      {__LINE__, TMVDrawType::tdPrint, TMVFillType::ftField, "88888"},
      {__LINE__, TMVDrawType::tdLab, TMVFillType::ftCounter, "88888"},
  };
  QImage page = BlankImage(10, 10, 96);
  TMVPainterSurface surface(&page);
  for (const TCase& c : counterCases) {
    SCOPED_TRACE(c.Line);
    bar->Draw(surface, {0, 0}, c.Target, c.Fill);
    // Printing with counters and previewing with ftFieldCounter show the counter value. Printing
    // with fields only, or drawing for the editor, shows the element's own text.
    EXPECT_EQ(bar->CCode(), QLatin1String(c.Shown));
  }
  // Drawing with the counter never overwrites the stored text.
  EXPECT_EQ(bar->BarCode(), QStringLiteral("88888"));

  lab.Record.Set(QStringLiteral("SKU"), QStringLiteral("AB-12"));
  bar->SetFieldName(QStringLiteral("SKU"));
  bar->Draw(surface, {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftField);
  EXPECT_EQ(bar->CCode(), QStringLiteral("AB-12"));
  const TDecoded read =
      DecodeImage(RenderElement(*bar, 300, TMVDrawType::tdPrint, TMVFillType::ftField), ZXing::BarcodeFormat::Code39);
  // zxing-cpp reads the printed field value back from a 300 dpi rendering.
  EXPECT_EQ(read.Text, "AB-12");
  // A field value the symbology rejects prints the placeholder, not an error.
  lab.Record.Set(QStringLiteral("SKU"), QStringLiteral("ab"));
  bar->Draw(surface, {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftField);
  // Lower-case letters are not accepted in this Code 39 symbol, so the placeholder is drawn and
  // CCode stays empty.
  EXPECT_TRUE(bar->CCode().isEmpty());
}

TEST_F(BarcodeElementTest, EditorMarksTheFrameAndTheQuietZonesOfUnselectedElements) {
  TMarkingEditor editor;
  lab.SetEditor(&editor);
  bar->SetP1Raw({1000, 1000});
  bar->SetData(true);
  QImage page = BlankImage(800, 400, 254);  // 0.1 mm per pixel
  {
    TMVPainterSurface surface(&page);
    surface.SetMapping({0, 0}, {10, 10}, {0, 0}, {1, 1});
    bar->Draw(surface, {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  }
  SaveTestImage(page, QStringLiteral("barcode-editor-marks"));
  ASSERT_EQ(editor.Marks.size(), 1u);
  EXPECT_TRUE(editor.Marks[0].Data);
  // An unselected element gets one mark with its data flag set and no handles.
  EXPECT_FALSE(editor.Marks[0].Handles);
  EXPECT_EQ(editor.Marks[0].Frame, bar->Frame());
  // Border is in millimetres: 10 to 23 down, that is 10 mm of bars and 3 mm of text below y 10.
  EXPECT_EQ(bar->Border(), (TRect{10, 10, bar->Frame().Right / 100, 23}));
  // Dotted blue lines at the outer edges of the quiet zones.
  const int right = bar->Frame().Right / 10;
  int blue = 0;
  // Rows 100 to 229 cover the 10 mm to 23 mm band of the element.
  for (int y = 100; y < 230; ++y) blue += PixelIs(page, 100, y, 0x0000FF, 40) + PixelIs(page, right, y, 0x0000FF, 40);
  EXPECT_GT(blue, 20);
  // Selected, it shows no margin marks.
  editor.Select(bar);
  page.fill(Qt::white);
  {
    TMVPainterSurface surface(&page);
    surface.SetMapping({0, 0}, {10, 10}, {0, 0}, {1, 1});
    bar->Draw(surface, {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  }
  // Once the element is selected, column 100 holds no ink at all.
  EXPECT_EQ(InkIn(page, QRect(100, 100, 1, 130)), 0);
  lab.SetEditor(nullptr);
}

TEST_F(BarcodeElementTest, PrintFlagAndPrintKindDecideWhetherItPrints) {
  bar->SetPrint(false);
  QImage page = BlankImage(300, 100, 96);
  {
    TMVPainterSurface surface(&page);
    surface.SetMapping({0, 0}, {10, 10}, {0, 0}, {1, 1});
    bar->Draw(surface, {0, 0}, TMVDrawType::tdPreview, TMVFillType::ftNone);
    bar->Draw(surface, {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  }
  // With Print off, neither the preview nor the print draws anything.
  EXPECT_EQ(InkIn(page, page.rect()), 0);
}
