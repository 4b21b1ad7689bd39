/*
 * Dispatches a predefined symbol number to its drawing function through a table indexed by number
 * minus one. Each call builds a fresh canvas over the surface, so the pen, brush and grid scale
 * set for one symbol are not inherited by the next.
 */
#include "elements/symbol/symbol_number.h"

#include <array>

#include "elements/symbol/symbol_table.h"
#include "surface/surface.h"

namespace {
using TSymbolDrawing = void (*)(TSymbolCanvas&);

// The predefined symbols by number, 1 first. Numbers are stored in label
// files: never reorder.
constexpr std::array<TSymbolDrawing, kPredefinedSymbols> kSymbols = {
    DrawHeartDisc,        // 1
    DrawThisWayUp,        // 2
    DrawKeepDry,          // 3
    DrawKeepFromHeat,     // 4
    DrawDoNotStack,       // 5
    DrawNoHooks,          // 6
    DrawCentreOfGravity,  // 7
    DrawTemperatureLimits,
    DrawKeepFrozen,
    DrawRecycling,  // 10
    DrawCrossedBin,
    DrawReuseLoop,
    DrawLeaf,
    DrawWarning,
    DrawHighVoltage,  // 15
    DrawFlammable,
    DrawRadiation,
    DrawFragile,
    DrawProhibited,
    DrawNoEntry,  // 20
    DrawInformation,
    DrawArrowRight,
    DrawDoubleArrow,
    DrawTurnArrow,
    DrawArrowDisc,  // 25
    DrawChevrons,
    DrawCheck,
    DrawCross,
    DrawCheckedBox,
    DrawCrossedBox,  // 30
    DrawCheckDisc,
    DrawStar,
    DrawStarOutline,
    DrawDiscBullet,
    DrawRingBullet,  // 35
    DrawSquareBullet,
    DrawDiamondBullet,
    DrawTriangleBullet,
    DrawDoNotWash,
    DrawWashGentle,  // 40
    DrawWash30,
    DrawWash40,
    DrawWash50,
    DrawTumbleDry,
    DrawNoTumbleDry,  // 45
    DrawIron,
    DrawNoBleach,
    DrawDryFlat,
};
}  // namespace

void DrawPredefinedSymbol(TMVSurface& surface, TPoint anchor, int32_t width, int num, const TSymbolColors& colors,
                          int angle) {
  // Numbers outside 1..48, including 0 for character mode, draw nothing.
  if (num < 1 || num > kPredefinedSymbols) return;
  // Surface state is saved before the drawing changes pen, brush and font, and held until the
  // drawing returns.
  const TMVSavedState saved(surface);
  TSymbolCanvas canvas(surface, anchor, width, angle, colors);
  // Number 1 is index 0.
  kSymbols[static_cast<size_t>(num - 1)](canvas);
}
