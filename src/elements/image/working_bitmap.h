#pragma once

// The working bitmap of a turned or grey picture.

#include <QImage>

#include "surface/color.h"

// The picture turned counter-clockwise by angle (0, 90, 180 or 270) and,
// with grey, in grey values round(0.114 B + 0.587 G + 0.299 R). Transparent
// pictures keep their alpha channel; opaque ones show `back` where the
// picture is see-through. The source is read a band of rows at a time, so the
// result is the only full-size copy made.
QImage BuildWorkingBitmap(const QImage& picture, int angle, bool grey, TColor back, bool transparent);
