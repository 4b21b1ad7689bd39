// Handling and storage marks of packages.

#include <array>

#include "elements/symbol/symbol_canvas.h"
#include "elements/symbol/symbol_table.h"

namespace {
// One upward arrow of "this way up"; the second is the same 38 units right.
constexpr auto kUpArrow =
    std::to_array<TGridPoint>({{25, 80}, {25, 40}, {12, 40}, {31, 12}, {50, 40}, {37, 40}, {37, 80}});
// The umbrella's canopy: a dome and three scallops along its edge.
constexpr auto kCanopy = std::to_array<TGridPoint>({
    {10, 60},
    {10, 42},
    {28, 30},
    {50, 30},
    {72, 30},
    {90, 42},
    {90, 60},
    {86, 52},
    {67, 52},
    {63, 60},
    {59, 52},
    {41, 52},
    {37, 60},
    {33, 52},
    {14, 52},
    {10, 60},
});
// A rain drop with its tip at (0, 0).
constexpr auto kDrop =
    std::to_array<TGridPoint>({{0, 0}, {2, 5}, {5, 8}, {5, 12}, {5, 18}, {-5, 18}, {-5, 12}, {-5, 8}, {-2, 5}, {0, 0}});
// Eight sun rays, as line segments.
constexpr auto kRays = std::to_array<TGridPoint>({
    {77, 50},
    {94, 50},
    {69, 69},
    {81, 81},
    {50, 77},
    {50, 94},
    {31, 69},
    {19, 81},
    {23, 50},
    {6, 50},
    {31, 31},
    {19, 19},
    {50, 23},
    {50, 6},
    {69, 31},
    {81, 19},
});
// Six arms of a snowflake, each with two branches, as line segments.
constexpr auto kSnowflake = std::to_array<TGridPoint>({
    {50, 50}, {50, 8},  {50, 24}, {41, 13}, {50, 24}, {59, 13}, {50, 50}, {14, 29}, {27, 37},
    {14, 39}, {27, 37}, {23, 24}, {50, 50}, {14, 71}, {27, 63}, {23, 76}, {27, 63}, {14, 61},
    {50, 50}, {50, 92}, {50, 76}, {59, 87}, {50, 76}, {41, 87}, {50, 50}, {86, 71}, {73, 63},
    {86, 61}, {73, 63}, {77, 76}, {50, 50}, {86, 29}, {73, 37}, {77, 24}, {73, 37}, {86, 39},
});
// Four ticks drawn as segments, long and short in turn: 12 and 7 units.
constexpr auto kThermometerTicks =
    std::to_array<TGridPoint>({{66, 16}, {78, 16}, {66, 28}, {73, 28}, {66, 40}, {78, 40}, {66, 52}, {73, 52}});
// A wine glass with a crack running into its bowl: fifteen cubic segments,
// straight edges with their control points on the ends.
constexpr auto kBrokenGlass = std::to_array<TGridPoint>({
    {28, 12}, {28, 12}, {54, 12}, {54, 12}, {54, 12}, {48, 26}, {48, 26}, {48, 26}, {58, 34}, {58, 34},
    {58, 34}, {62, 12}, {62, 12}, {62, 12}, {72, 12}, {72, 12}, {74, 36}, {64, 52}, {54, 56}, {54, 56},
    {54, 74}, {54, 74}, {54, 80}, {68, 80}, {72, 84}, {72, 84}, {72, 90}, {72, 90}, {72, 90}, {50, 90},
    {50, 90}, {50, 90}, {28, 90}, {28, 90}, {28, 90}, {28, 84}, {28, 84}, {32, 80}, {46, 80}, {46, 74},
    {46, 74}, {46, 56}, {46, 56}, {36, 52}, {26, 36}, {28, 12},
});
// Fifteen segments need a start point and three points each: 46.
static_assert(kBrokenGlass.size() == 46);
}  // namespace

void DrawThisWayUp(TSymbolCanvas& c) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Polygon(kUpArrow);
  // The same arrow shifted 38 units right.
  c.Polygon(kUpArrow, 38, 0);
  c.Rectangle(10, 85, 90, 93);
}

void DrawKeepDry(TSymbolCanvas& c) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  // Each drop's tip lands at (x, 4), so the drops hang at x 22, 50 and 78 above the canopy.
  for (const int x : {22, 50, 78}) c.BezierShape(kDrop, x, 4);
  c.BezierShape(kCanopy);
  // The handle is stroked, so the pen comes back after the unoutlined fills.
  c.Pen(c.Colors().Fore, 5);
  c.Line(50, 32, 50, 84);
  c.NoBrush();
  // Counter-clockwise as seen, from the left end (38, 84) to the right end (50, 84), passes
  // through the bottom, giving the hook at the foot of the handle.
  c.Arc(38, 76, 50, 92, {38, 84}, {50, 84});
}

void DrawKeepFromHeat(TSymbolCanvas& c) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Ellipse(31, 31, 69, 69);
  c.Pen(c.Colors().Fore, 6);
  // Sixteen points make eight rays.
  c.Segments(kRays);
}

void DrawDoNotStack(TSymbolCanvas& c) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  // The lower box is solid and the upper one only outlined.
  c.Rectangle(22, 58, 78, 94);
  c.Pen(c.Colors().Fore, 5);
  c.NoBrush();
  c.Rectangle(24, 12, 76, 46);
  c.Pen(c.Colors().Fore, 7);
  // The cross spans only the upper box, from y 6 to 52.
  c.Line(12, 6, 88, 52);
  c.Line(88, 6, 12, 52);
}

void DrawNoHooks(TSymbolCanvas& c) {
  c.Background();
  c.Pen(c.Colors().Fore, 7);
  c.NoBrush();
  c.Ellipse(50, 6, 64, 20);
  c.Line(57, 20, 57, 60);
  c.Arc(29, 46, 57, 74, {29, 52}, {57, 60});
  c.Pen(c.Colors().Fore, 6);
  c.Line(10, 14, 90, 90);
  c.Line(90, 14, 10, 90);
}

void DrawCentreOfGravity(TSymbolCanvas& c) {
  c.Background();
  c.Pen(c.Colors().Fore, 3);
  c.Line(50, 4, 50, 96);
  c.Line(4, 50, 96, 50);
  c.Pen(c.Colors().Fore, 5);
  c.Brush(c.Colors().Hole);
  c.Ellipse(18, 18, 82, 82);
  c.Brush(c.Colors().Fore);
  // From the right radial to the top one fills the top-right quarter; the second pie, from left to
  // bottom, fills the bottom-left quarter, leaving the other two in the hole colour.
  c.Pie(18, 18, 82, 82, {82, 50}, {50, 18});
  c.Pie(18, 18, 82, 82, {18, 50}, {50, 82});
}

void DrawTemperatureLimits(TSymbolCanvas& c) {
  c.Background();
  c.Pen(c.Colors().Fore, 5);
  c.Brush(c.Colors().Hole);
  // The tube is drawn first so the bulb and the column cover its lower end.
  c.RoundRect(40, 4, 60, 78, 10);
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Ellipse(33, 64, 67, 98);
  c.Rectangle(46, 34, 54, 72);
  c.Pen(c.Colors().Fore, 4);
  c.Segments(kThermometerTicks);
}

void DrawKeepFrozen(TSymbolCanvas& c) {
  c.Background();
  c.Pen(c.Colors().Fore, 6);
  // Thirty-six points make eighteen segments, three per arm.
  c.Segments(kSnowflake);
}

void DrawFragile(TSymbolCanvas& c) {
  c.OutlinedSquare();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  // A single solid path; the crack is part of its outline.
  c.BezierShape(kBrokenGlass);
}
