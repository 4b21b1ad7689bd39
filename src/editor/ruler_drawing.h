#pragma once

// Drawing of one ruler into its bitmap: background by style, the selected
// element's extent, ticks with their labels and the guide marker.

#include <QImage>
#include <QRect>

class TMVDataRuler;

// image has the ruler's size; firstPos is the scroll position in pixels.
// Returns the guide marker's hit rectangle (empty when no marker is shown).
QRect DrawRuler(QImage& image, const TMVDataRuler& data, bool top, int firstPos);

// Where the label's 0 lies along a ruler of thickness t.
int RulerOrigin(const TMVDataRuler& data, bool top, int t, int firstPos);
