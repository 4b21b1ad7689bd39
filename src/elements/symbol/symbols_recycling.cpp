// Recycling and disposal marks.

#include <array>

#include "elements/symbol/symbol_canvas.h"
#include "elements/symbol/symbol_table.h"

namespace {
// Three arrows chasing each other round a circle: each a band between radii
// 28 and 41 over 90 degrees, ending in a head; 120 degrees apart.
constexpr auto kChaseTop = std::to_array<TGridPoint>({
    {20, 23}, {25, 17}, {32, 13}, {40, 10}, {48, 9},  {56, 9},  {64, 11}, {71, 15}, {77, 20}, {83, 14}, {83, 39},
    {63, 35}, {69, 29}, {64, 26}, {59, 24}, {54, 22}, {49, 22}, {43, 23}, {38, 25}, {33, 28}, {29, 31},
});
constexpr auto kChaseRight = std::to_array<TGridPoint>({
    {89, 37}, {91, 45}, {91, 53}, {89, 61}, {87, 69}, {82, 75}, {77, 81}, {70, 86}, {63, 89}, {65, 97}, {43, 84},
    {56, 69}, {59, 77}, {64, 74}, {68, 71}, {72, 67}, {75, 63}, {77, 58}, {78, 52}, {78, 47}, {77, 41},
});
constexpr auto kChaseLeft = std::to_array<TGridPoint>({
    {41, 90}, {34, 88}, {27, 84}, {21, 79}, {16, 72}, {12, 65}, {10, 57}, {9, 49},  {10, 41}, {2, 40},  {24, 27},
    {30, 46}, {23, 44}, {22, 50}, {22, 55}, {24, 60}, {27, 65}, {30, 70}, {34, 73}, {39, 76}, {44, 77},
});
// One arrow round three quarters of a circle (radii 22 to 36), head at the left.
constexpr auto kLoop = std::to_array<TGridPoint>({
    {32, 19}, {45, 14}, {58, 15}, {70, 20}, {80, 30}, {85, 42}, {86, 55}, {81, 68}, {72, 78}, {61, 84}, {47, 86},
    {34, 82}, {24, 74}, {16, 63}, {14, 50}, {4, 50},  {27, 33}, {38, 50}, {28, 50}, {30, 58}, {34, 65}, {40, 70},
    {48, 72}, {56, 71}, {64, 67}, {69, 61}, {72, 53}, {71, 45}, {68, 38}, {62, 32}, {55, 29}, {47, 28}, {39, 31},
});
// A wheeled bin: body, lid, handle.
constexpr auto kBinBody = std::to_array<TGridPoint>({{30, 28}, {70, 28}, {66, 82}, {34, 82}});
constexpr auto kBinRibs = std::to_array<TGridPoint>({{42, 36}, {42, 72}, {50, 36}, {50, 72}, {58, 36}, {58, 72}});
constexpr auto kBinCross = std::to_array<TGridPoint>({{14, 8}, {86, 86}, {86, 8}, {14, 86}});
// A leaf from its stem at the lower left to its tip at the upper right.
constexpr auto kLeaf =
    std::to_array<TGridPoint>({{22, 78}, {14, 40}, {44, 14}, {86, 14}, {86, 56}, {60, 86}, {22, 78}});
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
  c.Pen(c.Colors().Fore, 5);
  c.Brush(c.Colors().Hole);
  c.Polygon(kBinBody);
  c.NoBrush();
  c.Rectangle(42, 12, 58, 20);
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Rectangle(24, 20, 76, 27);
  c.Rectangle(24, 91, 76, 98);
  c.Ellipse(58, 74, 72, 88);
  c.Pen(c.Colors().Fore, 3);
  c.Segments(kBinRibs);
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
