// Hazard, warning, prohibition and information signs.

#include <array>

#include "elements/symbol/symbol_canvas.h"
#include "elements/symbol/symbol_table.h"

namespace {
// The warning triangle and the opening inside it.
constexpr auto kTriangleOuter = std::to_array<TGridPoint>({{50, 4}, {98, 92}, {2, 92}});
// Filled in the hole colour over the outer triangle, leaving a band.
constexpr auto kTriangleInner = std::to_array<TGridPoint>({{50, 22}, {84, 84}, {16, 84}});
constexpr auto kExclamation = std::to_array<TGridPoint>({{46, 38}, {54, 38}, {52, 64}, {48, 64}});
constexpr auto kBolt =
    std::to_array<TGridPoint>({{58, 30}, {38, 60}, {50, 60}, {42, 82}, {64, 50}, {52, 50}, {62, 30}});
// The hazard diamond.
constexpr auto kDiamond = std::to_array<TGridPoint>({{50, 3}, {97, 50}, {50, 97}, {3, 50}});
// A flame over a bar: the outer flame, then its inner tongue.
constexpr auto kFlame = std::to_array<TGridPoint>({
    {34, 72},
    {28, 60},
    {34, 48},
    {42, 40},
    {48, 34},
    {50, 28},
    {50, 20},
    {58, 30},
    {62, 40},
    {62, 48},
    {70, 56},
    {70, 66},
    {66, 72},
    {60, 76},
    {40, 76},
    {34, 72},
});
constexpr auto kFlameTongue = std::to_array<TGridPoint>(
    {{44, 72}, {42, 62}, {48, 56}, {50, 48}, {54, 58}, {58, 64}, {56, 72}, {52, 74}, {46, 74}, {44, 72}});
// The "i" of the information sign.
constexpr auto kInfoStem = std::to_array<TGridPoint>(
    {{40, 42}, {58, 42}, {58, 74}, {64, 74}, {64, 82}, {36, 82}, {36, 74}, {42, 74}, {42, 50}, {40, 50}});

// Leaves no pen and an FColor brush, so callers fill the sign inside the opening directly.
void WarningTriangle(TSymbolCanvas& c) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Polygon(kTriangleOuter);
  c.Brush(c.Colors().Hole);
  c.Polygon(kTriangleInner);
  c.Brush(c.Colors().Fore);
}
}  // namespace

void DrawWarning(TSymbolCanvas& c) {
  WarningTriangle(c);
  c.Polygon(kExclamation);
  // The dot under the bar.
  c.Ellipse(45, 68, 55, 78);
}

void DrawHighVoltage(TSymbolCanvas& c) {
  WarningTriangle(c);
  c.Polygon(kBolt);
}

void DrawFlammable(TSymbolCanvas& c) {
  c.Background();
  c.Pen(c.Colors().Fore, 5);
  c.Brush(c.Colors().Hole);
  // The diamond is outlined in FColor and filled with the hole colour; the flame over it is solid.
  c.Polygon(kDiamond);
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.BezierShape(kFlame);
  c.Rectangle(30, 78, 70, 83);
  c.Brush(c.Colors().Hole);
  // The inner tongue is cut back out in the hole colour.
  c.BezierShape(kFlameTongue);
}

void DrawRadiation(TSymbolCanvas& c) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  // Blades centred on 30, 150 and 270 degrees, 60 degrees wide.
  c.Pie(8, 8, 92, 92, {92, 50}, {71, 14});
  c.Pie(8, 8, 92, 92, {29, 14}, {8, 50});
  c.Pie(8, 8, 92, 92, {29, 86}, {71, 86});
  c.Brush(c.Colors().Hole);
  // The hub opening is cut across the blades, then the centre disc is set inside it.
  c.Ellipse(36, 36, 64, 64);
  c.Brush(c.Colors().Fore);
  c.Ellipse(41, 41, 59, 59);
}

void DrawProhibited(TSymbolCanvas& c) {
  c.Background();
  c.Pen(c.Colors().Fore, 10);
  c.NoBrush();
  c.Ellipse(8, 8, 92, 92);
  // The bar ends lie on the ring of radius 42: 50 ± 42 × 0.707 ≈ 21 and 79.
  c.Line(21, 21, 79, 79);
}

void DrawNoEntry(TSymbolCanvas& c) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Ellipse(4, 4, 96, 96);
  c.Brush(c.Colors().Hole);
  // The bar is an opening in the disc, filled in the hole colour.
  c.Rectangle(18, 41, 82, 59);
}

void DrawInformation(TSymbolCanvas& c) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Ellipse(4, 4, 96, 96);
  c.Brush(c.Colors().Hole);
  c.Ellipse(43, 16, 57, 30);
  // Both the dot and the stem of the i are openings.
  c.Polygon(kInfoStem);
}
