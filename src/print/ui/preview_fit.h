#pragma once

// Where the paper box of the preview window lies in its scroll box for each
// visual state, and the zoom steps.

#include <QRect>
#include <QSize>
#include <cstdint>

enum class TMVVisualState : uint8_t { vsNone, vsOnePage, vsWidth, vsTwoPage, vsZoom };

struct TMVPaperFit {
  TMVVisualState State = TMVVisualState::vsNone;
  QSize Page;              // size of the current page picture (pw, ph)
  QSize Box;               // the scroll box (W, H)
  int ScrollBarWidth = 0;  // of the vertical scroll bar
  QSize Fitted;            // FPageW, FPageH: the box of the last fitting state
  int Zoom = 100;          // percent, in vsZoom
};

// The paper box of fit, in the scroll box's coordinates.
QRect FitPaperBox(const TMVPaperFit& fit);

inline constexpr int kZoomStep = 20;
// Zoom out stops below 30 %, zoom in above 500 %.
inline bool CanZoomOut(int zoom) { return zoom >= 30; }
inline bool CanZoomIn(int zoom) { return zoom <= 500; }
