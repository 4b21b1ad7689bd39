// Symbols: the field condition, the two modes, placement and frame.

#include "elements/symbol/symbol.h"

#include <gtest/gtest.h>

#include "image_symbol_support.h"
#include "model/fake_editor.h"

namespace {
// Every test starts from a predefined disc (number 34) anchored at (1000, 1000), in hundredths of
// a millimetre.
class SymbolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Symbol = Lab.Create<TMVSymbol>();
    Symbol->SetNumber(34);  // a disc
    Symbol->SetP1Raw({1000, 1000});
  }
  // Ink the symbol leaves on a 30 x 30 mm page.
  int Ink(TMVDrawType drawType, TMVFillType fill) {
    // 300 x 300 pixels at 10 units a pixel, so the anchor at 1000 lands on pixel 100.
    TUnitCanvas canvas(300, 300, 10);
    Symbol->Draw(canvas.Surface(), {0, 0}, drawType, fill);
    return InkIn(canvas.Image(), canvas.Image().rect());
  }
  TRecordLab Lab;
  TMVSymbol* Symbol = nullptr;
};

// Only true, an integer 1 of either width, or non-empty text counts as yes; false, 0, 2 and a null
// value hide the symbol in print and preview.
TEST_F(SymbolTest, ABoundSymbolPrintsOnlyWhenItsFieldSaysYes) {
  Symbol->SetData(true);
  Symbol->SetFieldName(QStringLiteral("FRAGILE"));
  struct Row {
    int line;
    QVariant value;
    bool printed;
  };
  const Row rows[] = {
      {__LINE__, true, true},        {__LINE__, false, false},
      {__LINE__, 1, true},           {__LINE__, 0, false},
      {__LINE__, 2, false},          {__LINE__, qlonglong(1), true},
      {__LINE__, QVariant(), false}, {__LINE__, QStringLiteral("text"), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    Lab.Record[QStringLiteral("FRAGILE")] = row.value;
    EXPECT_EQ(Ink(TMVDrawType::tdPrint, TMVFillType::ftField) > 0, row.printed);
    EXPECT_EQ(Ink(TMVDrawType::tdPreview, TMVFillType::ftFieldCounter) > 0, row.printed);
    // The editor and labels without record values always show it.
    EXPECT_GT(Ink(TMVDrawType::tdLab, TMVFillType::ftField), 0);
    // A counter-only fill does not read record values, so the field condition does not apply.
    EXPECT_GT(Ink(TMVDrawType::tdPrint, TMVFillType::ftCounter), 0);
  }
}

// SetNumber clamps to 1..48, so 60 becomes 48 and 0 becomes 1. A character switches to number 0,
// with StartChar 0x263A / 240 = 9786 / 240 = 40.
TEST_F(SymbolTest, CharacterAndNumberChooseTheMode) {
  Symbol->SetNumber(60);
  EXPECT_EQ(Symbol->Number(), 48);
  Symbol->SetNumber(0);
  EXPECT_EQ(Symbol->Number(), 1);
  Symbol->SetCharacter(QChar(0x263A));
  EXPECT_EQ(Symbol->Number(), 0);
  EXPECT_EQ(Symbol->StartChar(), 0x263A / 240);
  EXPECT_EQ(GetPropValue(*Symbol, QStringLiteral("Character")).toString(), QString(QChar(0x263A)));
}

// The font height of 5 mm gives a 500-unit square. Turned by 90, the anchor is its bottom-left
// corner, so the frame spans y 500..1000; in pixels that is x 100..150 and y 50..100, filled
// entirely by the yellow background.
TEST_F(SymbolTest, APredefinedSymbolTurnedBy90OccupiesTheSquareAboveItsAnchor) {
  TFakeEditor editor;
  Lab.SetEditor(&editor);
  Symbol->SetFontHeight(5.0f);
  Symbol->SetAngle(90);
  Symbol->SetTransparent(false);
  Symbol->SetBackColor(0x00FFFF);  // a yellow background shows the square
  TUnitCanvas canvas(300, 300, 10);
  Symbol->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  Lab.SetEditor(nullptr);
  EXPECT_EQ(Symbol->Frame(), (TRect{1000, 500, 1500, 1000}));
  const QImage& page = canvas.Image();
  EXPECT_EQ(InkIn(page, QRect(100, 50, 50, 50)), 50 * 50);
  EXPECT_EQ(InkIn(page, QRect(0, 100, 300, 200)), 0);
  EXPECT_EQ(InkIn(page, QRect(0, 0, 100, 300)), 0);
}

// Each side is the 500-unit symbol, plus twice the padding (2 x 100 across, 2 x 50 down) and twice
// the 20-unit pen. At 90 degrees the far corner is the anchor moved +y across and -x up, so the
// box turns about P1.
TEST_F(SymbolTest, TheFrameAddsPaddingAndPenOnEverySide) {
  for (const int angle : {0, 90, 180, 270}) {
    SCOPED_TRACE(angle);
    Symbol->SetAngle(angle);
    Symbol->SetShowBorder(true);
    Symbol->SetPenWidth(0.2f);
    Symbol->SetPaddingX(1.0f);
    Symbol->SetPaddingY(0.5f);
    TUnitCanvas canvas(300, 300, 10);
    Symbol->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
    // x: 500 + 200 + 40 = 740; y: 500 + 100 + 40 = 640.
    const TPoint size{500 + 200 + 40, 500 + 100 + 40};
    const TPoint far = angle == 0     ? TPoint{1000 + size.x, 1000 + size.y}
                       : angle == 90  ? TPoint{1000 + size.y, 1000 - size.x}
                       : angle == 180 ? TPoint{1000 - size.x, 1000 - size.y}
                                      : TPoint{1000 - size.y, 1000 + size.x};
    EXPECT_EQ(Symbol->P2(), far);
    EXPECT_EQ(Symbol->Frame(), RectFromPoints({1000, 1000}, far));
  }
}

// In character mode the size is the glyph's text extent in the element's font, not a fixed square;
// P2 is P1 plus that extent.
TEST_F(SymbolTest, ACharacterIsMeasuredInItsFont) {
  Symbol->SetCharacter(QLatin1Char('W'));
  Symbol->SetFontHeight(10.0f);
  TUnitCanvas canvas(300, 300, 10);
  Symbol->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  const TSize extent = canvas.Surface().TextExtent(QStringLiteral("W"));
  EXPECT_EQ(Symbol->P2(), (TPoint{1000 + extent.cx, 1000 + extent.cy}));
  // The extent is converted to pixels at 10 units a pixel and checked from the anchor pixel (100,
  // 100).
  EXPECT_GT(InkIn(canvas.Image(), QRect(100, 100, extent.cx / 10, extent.cy / 10)), 50);
}
}  // namespace
