// The predefined symbols side by side: each fits its square, no two look
// alike, and a sheet of them is saved for a person to look at.

#include <gtest/gtest.h>

#include <QPainter>

#include "elements/symbol/symbol_number.h"
#include "image_symbol_support.h"

namespace {
constexpr int kSide = 120;
constexpr int kMargin = 10;

// One symbol alone, its square at (kMargin, kMargin), one unit a pixel.
QImage Alone(int num, int angle, const TSymbolColors& colors) {
  QImage image(kSide + 2 * kMargin, kSide + 2 * kMargin, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    TMVPainterSurface surface(&image);
    // The anchor is the corner that is top-left before turning.
    const TPoint anchor = angle == 0     ? TPoint{kMargin, kMargin}
                          : angle == 90  ? TPoint{kMargin, kMargin + kSide}
                          : angle == 180 ? TPoint{kMargin + kSide, kMargin + kSide}
                                         : TPoint{kMargin + kSide, kMargin};
    DrawPredefinedSymbol(surface, anchor, kSide, num, colors, angle);
  }
  return image;
}

TEST(SymbolSheet, EverySymbolFitsItsSquareAtEveryTurn) {
  const TSymbolColors colors{clBlack, clWhite, clWhite, false};
  for (int num = 1; num <= kPredefinedSymbols; ++num)
    for (const int angle : {0, 90, 180, 270}) {
      SCOPED_TRACE(testing::Message() << "symbol " << num << " at " << angle);
      const QImage image = Alone(num, angle, colors);
      const QRect square(kMargin - 1, kMargin - 1, kSide + 2, kSide + 2);
      EXPECT_GT(InkIn(image, square), kSide * kSide / 20);
      EXPECT_EQ(InkIn(image, image.rect()), InkIn(image, square));
      if (HasFailure()) {
        SaveTestImage(image, QStringLiteral("symbol_%1_%2").arg(num).arg(angle));
        return;
      }
    }
}

TEST(SymbolSheet, NoTwoSymbolsLookAlike) {
  const TSymbolColors colors{clBlack, clWhite, clWhite, false};
  std::vector<QImage> drawn;
  for (int num = 1; num <= kPredefinedSymbols; ++num) drawn.push_back(Alone(num, 0, colors));
  for (size_t a = 0; a < drawn.size(); ++a)
    for (size_t b = a + 1; b < drawn.size(); ++b) {
      int differ = 0;
      for (int y = 0; y < drawn[a].height(); ++y)
        for (int x = 0; x < drawn[a].width(); ++x) differ += drawn[a].pixel(x, y) != drawn[b].pixel(x, y) ? 1 : 0;
      // The three wash temperatures differ only in their digits.
      EXPECT_GT(differ, kSide * kSide / 100) << "symbols " << a + 1 << " and " << b + 1;
    }
}

TEST(SymbolSheet, NumbersOutsideTheTableDrawNothing) {
  const TSymbolColors colors{clBlack, clWhite, clWhite, false};
  for (const int num : {-1, 0, 49, 1000}) {
    const QImage image = Alone(num, 0, colors);
    EXPECT_EQ(InkIn(image, image.rect()), 0) << num;
  }
}

TEST(SymbolSheet, TheSheetOfAllSymbols) {
  // Black on white as the symbol dialog shows them; red on yellow with grey
  // openings; red and transparent over a grey label.
  struct Style {
    const char* name;
    TSymbolColors colors;
    QRgb paper;
  };
  const Style styles[] = {
      {"symbol_sheet", {clBlack, clWhite, clWhite, false}, kWhite},
      {"symbol_sheet_colours", {clRed, 0x00FFFF, 0xC0C0C0, false}, kWhite},
      {"symbol_sheet_transparent", {clRed, 0x00FFFF, 0xC0C0C0, true}, 0xC0C0C0},
  };
  constexpr int kColumns = 8;
  constexpr int kCell = kSide + 2 * kMargin;
  constexpr int kRows = (kPredefinedSymbols + kColumns - 1) / kColumns;
  for (const Style& style : styles) {
    QImage sheet(kColumns * kCell, kRows * kCell, QImage::Format_RGB32);
    sheet.fill(QColor(style.paper));
    {
      TMVPainterSurface surface(&sheet);
      for (int num = 1; num <= kPredefinedSymbols; ++num) {
        const TPoint at{(num - 1) % kColumns * kCell + kMargin, (num - 1) / kColumns * kCell + kMargin};
        DrawPredefinedSymbol(surface, at, kSide, num, style.colors, 0);
      }
    }
    // Every symbol draws in the drawing colour.
    EXPECT_GT(Count(sheet, sheet.rect(), ToQColor(style.colors.Fore).rgb()), kPredefinedSymbols * kSide);
    EXPECT_FALSE(SaveTestImage(sheet, QLatin1String(style.name)).isEmpty());
  }
}
}  // namespace
