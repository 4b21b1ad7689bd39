#pragma once

// The small marker images of the canvas and the rulers, drawn in code, with
// a transparent background.

#include <QImage>
#include <cstdint>

// The canvas markers, all kMarkerSize pixels square. The grey ones mark an
// element among several selected.
enum class TMVMarker : uint8_t {
  mkHandle,
  mkLineEnd,
  mkGroupHandle,
  mkData,
  mkGroupLineEnd,
  mkTrimHorizontal,
  mkTrimVertical,
  mkExtendHorizontal,
  mkExtendVertical,
  mkJoin,  // also the reference rectangle
};
inline constexpr int kMarkerSize = 7;
const QImage& MarkerImage(TMVMarker marker);

// The guide marker of the top ruler (pointing down) or the left one
// (pointing right).
QImage GuideMarkerImage(bool top);
