// Marks, arrows, check and cross marks, stars and bullets.

#include <array>

#include "elements/symbol/symbol_canvas.h"
#include "elements/symbol/symbol_table.h"

namespace {
// A heart: ten cubic segments from the bottom tip round the right lobe and back.
constexpr auto kHeart = std::to_array<TGridPoint>({
    {50, 82}, {54, 78}, {58, 74}, {62, 70}, {66, 66}, {72, 60}, {76, 54}, {79, 50}, {82, 45}, {82, 38}, {82, 30},
    {75, 22}, {66, 22}, {58, 22}, {52, 28}, {50, 34}, {48, 28}, {42, 22}, {34, 22}, {25, 22}, {18, 30}, {18, 38},
    {18, 45}, {21, 50}, {24, 54}, {28, 60}, {34, 66}, {38, 70}, {42, 74}, {46, 78}, {50, 82},
});
// Ten segments: 1 + 10 × 3 = 31 points.
static_assert(kHeart.size() == 31);
constexpr auto kArrowRight =
    std::to_array<TGridPoint>({{8, 38}, {52, 38}, {52, 14}, {94, 50}, {52, 86}, {52, 62}, {8, 62}});
constexpr auto kDoubleArrow = std::to_array<TGridPoint>(
    {{4, 50}, {32, 20}, {32, 38}, {68, 38}, {68, 20}, {96, 50}, {68, 80}, {68, 62}, {32, 62}, {32, 80}});
// A band turning from upwards to the right round a quarter circle, with its head.
constexpr auto kTurnArrow = std::to_array<TGridPoint>({
    {16, 94},
    {16, 56},
    {19, 41},
    {28, 28},
    {41, 19},
    {56, 16},
    {64, 16},
    {64, 2},
    {94, 28},
    {64, 54},
    {64, 40},
    {56, 40},
    {45, 45},
    {40, 56},
    {40, 94},
    {16, 94},
});
constexpr auto kArrowInDisc =
    std::to_array<TGridPoint>({{20, 42}, {50, 42}, {50, 22}, {82, 50}, {50, 78}, {50, 58}, {20, 58}});
// Two chevrons, the right one 40 units after the left.
constexpr auto kChevronLeft = std::to_array<TGridPoint>({{8, 18}, {50, 50}, {8, 82}});
constexpr auto kChevronRight = std::to_array<TGridPoint>({{48, 18}, {90, 50}, {48, 82}});
constexpr auto kCheck = std::to_array<TGridPoint>({{6, 52}, {20, 38}, {40, 58}, {80, 14}, {94, 28}, {40, 86}});
constexpr auto kCross = std::to_array<TGridPoint>({
    {18, 6},
    {50, 38},
    {82, 6},
    {94, 18},
    {62, 50},
    {94, 82},
    {82, 94},
    {50, 62},
    {18, 94},
    {6, 82},
    {38, 50},
    {6, 18},
});
// The box marks are smaller so they fit inside the frame at 8..92.
constexpr auto kBoxCheck = std::to_array<TGridPoint>({{20, 50}, {30, 40}, {44, 54}, {74, 20}, {84, 30}, {44, 76}});
constexpr auto kBoxCross = std::to_array<TGridPoint>({
    {26, 18},
    {50, 42},
    {74, 18},
    {82, 26},
    {58, 50},
    {82, 74},
    {74, 82},
    {50, 58},
    {26, 82},
    {18, 74},
    {42, 50},
    {18, 26},
});
constexpr auto kDiscCheck = std::to_array<TGridPoint>({{22, 52}, {32, 42}, {44, 54}, {70, 26}, {80, 36}, {44, 76}});
// Five-pointed stars: outer radius 47 (filled) and 42 (outlined) about (50, 53).
constexpr auto kStar = std::to_array<TGridPoint>(
    {{50, 6}, {61, 38}, {95, 38}, {68, 59}, {78, 91}, {50, 72}, {22, 91}, {32, 59}, {5, 38}, {39, 38}});
constexpr auto kStarOutline = std::to_array<TGridPoint>(
    {{50, 11}, {60, 39}, {90, 40}, {66, 58}, {75, 87}, {50, 70}, {25, 87}, {34, 58}, {10, 40}, {40, 39}});
// Separate from the hazard diamond; each file keeps its own in an unnamed namespace.
constexpr auto kDiamond = std::to_array<TGridPoint>({{50, 12}, {88, 50}, {50, 88}, {12, 50}});
constexpr auto kTriangle = std::to_array<TGridPoint>({{24, 14}, {86, 50}, {24, 86}});

// A filled shape in FColor over the square's background.
void Solid(TSymbolCanvas& c, std::span<const TGridPoint> shape) {
  // Leaves no pen and an FColor brush, so a caller can add more filled polygons.
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Polygon(shape);
}

// A disc in FColor with an opening of the given shape.
void DiscWith(TSymbolCanvas& c, std::span<const TGridPoint> opening) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  // The disc nearly fills the square; the opening is then filled in the hole colour.
  c.Ellipse(4, 4, 96, 96);
  c.Brush(c.Colors().Hole);
  c.Polygon(opening);
}

// A square box outlined at W / 20 with a mark inside.
void BoxWith(TSymbolCanvas& c, std::span<const TGridPoint> mark) {
  c.Background();
  // Grid width 5 makes the frame W / 20 wide, as in OutlinedSquare, but inset to 8..92.
  c.Pen(c.Colors().Fore, 5);
  // Inside the frame is BColor, or nothing for a transparent symbol.
  c.BackBrush();
  c.Rectangle(8, 8, 92, 92);
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Polygon(mark);
}
}  // namespace

void DrawHeartDisc(TSymbolCanvas& c) {
  // No Background call: the disc covers the whole square and is outlined by the one-unit FColor
  // pen the canvas starts with.
  c.Brush(c.Colors().Fore);
  c.Ellipse(0, 0, 100, 100);
  // Grid width 0 keeps the heart's outline at one label unit.
  c.Pen(c.Colors().Fore, 0);
  c.Brush(c.Colors().Hole);
  c.BezierShape(kHeart);
}

void DrawArrowRight(TSymbolCanvas& c) { Solid(c, kArrowRight); }
void DrawDoubleArrow(TSymbolCanvas& c) { Solid(c, kDoubleArrow); }
void DrawTurnArrow(TSymbolCanvas& c) { Solid(c, kTurnArrow); }
void DrawArrowDisc(TSymbolCanvas& c) { DiscWith(c, kArrowInDisc); }

void DrawChevrons(TSymbolCanvas& c) {
  Solid(c, kChevronLeft);
  // Solid left no pen and an FColor brush, so the second chevron is filled the same way.
  c.Polygon(kChevronRight);
}

void DrawCheck(TSymbolCanvas& c) { Solid(c, kCheck); }
void DrawCross(TSymbolCanvas& c) { Solid(c, kCross); }
void DrawCheckedBox(TSymbolCanvas& c) { BoxWith(c, kBoxCheck); }
void DrawCrossedBox(TSymbolCanvas& c) { BoxWith(c, kBoxCross); }
void DrawCheckDisc(TSymbolCanvas& c) { DiscWith(c, kDiscCheck); }
void DrawStar(TSymbolCanvas& c) { Solid(c, kStar); }

void DrawStarOutline(TSymbolCanvas& c) {
  c.Background();
  c.Pen(c.Colors().Fore, 6);
  // The star is outlined in FColor and filled with the hole colour.
  c.Brush(c.Colors().Hole);
  c.Polygon(kStarOutline);
}

void DrawDiscBullet(TSymbolCanvas& c) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Ellipse(20, 20, 80, 80);
}

void DrawRingBullet(TSymbolCanvas& c) {
  DrawDiscBullet(c);
  // The pen is still clear from DrawDiscBullet, so the centre opening has no outline.
  c.Brush(c.Colors().Hole);
  c.Ellipse(35, 35, 65, 65);
}

void DrawSquareBullet(TSymbolCanvas& c) {
  c.Background();
  c.NoPen();
  c.Brush(c.Colors().Fore);
  c.Rectangle(22, 22, 78, 78);
}

void DrawDiamondBullet(TSymbolCanvas& c) { Solid(c, kDiamond); }
void DrawTriangleBullet(TSymbolCanvas& c) { Solid(c, kTriangle); }
