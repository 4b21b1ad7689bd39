// Textile care marks: washing, drying, ironing, bleaching.

#include <array>

#include "elements/symbol/symbol_canvas.h"
#include "elements/symbol/symbol_table.h"

namespace {
// The wash tub: the wave across its top (five cubic segments) and its
// sides and bottom.
constexpr auto kWave = std::to_array<TGridPoint>({
    {8, 24},
    {14, 16},
    {19, 16},
    {25, 24},
    {30, 32},
    {36, 32},
    {42, 24},
    {47, 16},
    {53, 16},
    {58, 24},
    {64, 32},
    {70, 32},
    {75, 24},
    {81, 16},
    {86, 16},
    {92, 24},
});
// A start point plus three points per cubic segment: 1 + 5 × 3 = 16.
static_assert(kWave.size() == 16);
// Runs from the wave's ends down to the bottom, open at the top.
constexpr auto kTub = std::to_array<TGridPoint>({{8, 24}, {20, 86}, {80, 86}, {92, 24}});
// The iron: soleplate, back, top and rounded nose; then its handle.
constexpr auto kIron = std::to_array<TGridPoint>({
    {92, 80},
    {92, 80},
    {92, 46},
    {92, 46},
    {92, 46},
    {36, 46},
    {36, 46},
    {18, 46},
    {6, 62},
    {6, 80},
    {6, 80},
    {92, 80},
    {92, 80},
});
constexpr auto kIronHandle = std::to_array<TGridPoint>({{40, 46}, {48, 24}, {86, 24}, {86, 46}});
constexpr auto kBleachTriangle = std::to_array<TGridPoint>({{50, 10}, {94, 86}, {6, 86}});

// Leaves a 5-unit pen in FColor and no brush, which the callers' extra lines and text rely on.
void Tub(TSymbolCanvas& c) {
  c.Background();
  c.Pen(c.Colors().Fore, 5);
  c.NoBrush();
  c.Bezier(kWave);
  c.Polyline(kTub);
}

// Two diagonals from x 8 to 92, between the given top and bottom rows.
void Crossed(TSymbolCanvas& c, int top, int bottom) {
  c.Pen(c.Colors().Fore, 5);
  c.Line(8, top, 92, bottom);
  c.Line(92, top, 8, bottom);
}

void WashAt(TSymbolCanvas& c, const QString& degrees) {
  Tub(c);
  c.Text(40, 34, degrees);
}
}  // namespace

void DrawDoNotWash(TSymbolCanvas& c) {
  Tub(c);
  Crossed(c, 8, 96);
}

void DrawWashGentle(TSymbolCanvas& c) {
  Tub(c);
  // The bar under the tub, drawn with the pen that Tub left.
  c.Line(18, 94, 82, 94);
}

void DrawWash30(TSymbolCanvas& c) { WashAt(c, QStringLiteral("30")); }
void DrawWash40(TSymbolCanvas& c) { WashAt(c, QStringLiteral("40")); }
void DrawWash50(TSymbolCanvas& c) { WashAt(c, QStringLiteral("50")); }

void DrawTumbleDry(TSymbolCanvas& c) {
  c.OutlinedSquare();
  c.Pen(c.Colors().Fore, 5);
  c.NoBrush();
  // The inset W / 40 is in label units: 2 for a square of side 80.
  c.InscribedEllipse(c.Width() / 40);
}

void DrawNoTumbleDry(TSymbolCanvas& c) {
  DrawTumbleDry(c);
  Crossed(c, 4, 96);
}

void DrawIron(TSymbolCanvas& c) {
  c.Background();
  c.Pen(c.Colors().Fore, 5);
  // The iron body is filled with the hole colour and outlined in FColor.
  c.Brush(c.Colors().Hole);
  c.BezierShape(kIron);
  c.NoBrush();
  c.Polyline(kIronHandle);
  // The dot is a filled disc with no outline.
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Ellipse(44, 56, 56, 68);
}

void DrawNoBleach(TSymbolCanvas& c) {
  c.Background();
  c.Pen(c.Colors().Fore, 5);
  c.NoBrush();
  c.Polygon(kBleachTriangle);
  Crossed(c, 16, 92);
}

void DrawDryFlat(TSymbolCanvas& c) {
  c.OutlinedSquare();
  c.Pen(c.Colors().Fore, 5);
  c.Line(20, 50, 80, 50);
}
