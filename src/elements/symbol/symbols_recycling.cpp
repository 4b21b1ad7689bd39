// Recycling and disposal marks.

#include <array>

#include "elements/symbol/symbol_canvas.h"
#include "elements/symbol/symbol_table.h"

namespace {
// Three arrows chasing each other round a circle: each a band between radii
// 25 and 37 over 100 degrees, ending in a head; 120 degrees apart.
constexpr auto kChaseTop = std::to_array<TGridPoint>({
    {24, 24}, {30, 19}, {37, 15}, {45, 13}, {53, 13}, {61, 15}, {68, 18}, {75, 23}, {80, 29}, {87, 24}, {81, 46},
    {64, 40}, {70, 36}, {67, 32}, {62, 28}, {58, 26}, {52, 25}, {47, 25}, {41, 27}, {37, 29}, {32, 32},
});
constexpr auto kChaseRight = std::to_array<TGridPoint>({
    {86, 40}, {87, 48}, {86, 56}, {84, 64}, {80, 71}, {75, 77}, {68, 82}, {61, 85}, {53, 87}, {54, 95}, {38, 79},
    {51, 67}, {52, 75}, {58, 74}, {62, 72}, {67, 68}, {70, 64}, {73, 60}, {75, 54}, {75, 49}, {74, 44},
});
constexpr auto kChaseLeft = std::to_array<TGridPoint>({
    {40, 86}, {33, 83}, {26, 78}, {21, 73}, {16, 66}, {14, 58}, {13, 50}, {14, 42}, {16, 34}, {9, 31}, {31, 25},
    {35, 43}, {27, 39}, {26, 45}, {25, 50}, {26, 55}, {27, 61}, {30, 65}, {34, 69}, {38, 72}, {44, 74},
});
// One arrow round three quarters of a circle (radii 22 to 36), head at the left.
constexpr auto kLoop = std::to_array<TGridPoint>({
    {32, 19}, {45, 14}, {58, 15}, {70, 20}, {80, 30}, {85, 42}, {86, 55}, {81, 68}, {72, 78}, {61, 84}, {47, 86},
    {34, 82}, {24, 74}, {16, 63}, {14, 50}, {4, 50},  {27, 33}, {38, 50}, {28, 50}, {30, 58}, {34, 65}, {40, 70},
    {48, 72}, {56, 71}, {64, 67}, {69, 61}, {72, 53}, {71, 45}, {68, 38}, {62, 32}, {55, 29}, {47, 28}, {39, 31},
});
// A wheeled bin: body, lid, handle.
constexpr auto kBinBody = std::to_array<TGridPoint>({{30, 28}, {70, 28}, {66, 82}, {34, 82}});
constexpr auto kBinRibs = std::to_array<TGridPoint>({{42, 36}, {42, 74}, {50, 36}, {50, 74}, {58, 36}, {58, 74}});
constexpr auto kBinCross = std::to_array<TGridPoint>({{14, 10}, {86, 88}, {86, 10}, {14, 88}});
// A leaf from its stem at the lower left to its tip at the upper right.
constexpr auto kLeaf = std::to_array<TGridPoint>({{22, 78}, {14, 40}, {44, 14}, {86, 14}, {86, 56}, {60, 86}, {22, 78}});
}  // namespace

void DrawRecycling(TSymbolCanvas& c) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Polygon(kChaseTop);
  c.Polygon(kChaseRight);
  c.Polygon(kChaseLeft);
}

void DrawCrossedBin(TSymbolCanvas& c) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Polygon(kBinBody);
  c.Rectangle(24, 20, 76, 26);
  c.Rectangle(32, 91, 68, 98);
  c.Ellipse(56, 76, 70, 90);
  c.Pen(c.Colors().Fore, 5);
  c.NoBrush();
  c.Rectangle(42, 12, 58, 20);
  c.Pen(c.Colors().Hole, 3);
  c.Segments(kBinRibs);
  // The cross gets a rim in the opening colour so it stays visible over the body.
  c.Pen(c.Colors().Hole, 11);
  c.Segments(kBinCross);
  c.Pen(c.Colors().Fore, 6);
  c.Segments(kBinCross);
}

void DrawReuseLoop(TSymbolCanvas& c) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Polygon(kLoop);
}

void DrawLeaf(TSymbolCanvas& c) {
  c.Background();
  c.Pen(c.Colors().Fore, 5);
  c.Line(22, 78, 8, 92);
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.BezierShape(kLeaf);
  c.Pen(c.Colors().Hole, 3);
  c.Line(26, 74, 72, 28);
}
