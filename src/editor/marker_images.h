#pragma once

// The small marker images of the canvas and the rulers, drawn in code.
// Transparent where the classic bitmaps were white.

#include <QImage>
#include <array>

// Canvas markers, by index: 0 handle, 1 line-end handle, 2 grey handle
// (multiple selection), 3 data marker, 4 grey line-end handle, 5 and 6 trim
// references (horizontal, vertical), 7 and 8 extend references, 9 join
// reference. All 7 x 7 pixels.
inline constexpr int kMarkerSize = 7;
const std::array<QImage, 10>& MarkerImages();

// The guide marker of the top ruler (pointing down) or the left one
// (pointing right).
QImage GuideMarkerImage(bool top);
