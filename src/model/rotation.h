#pragma once

#include "surface/geometry.h"

// Turns p about anchor by angle degrees counter-clockwise as seen on the
// label (y grows downwards). Right angles are exact; 30, 45 and 120 degrees
// use fixed cosines with each product truncated, any other angle its own.
TPoint RotatePoint(TPoint p, TPoint anchor, int angle);
// An angle in degrees brought into 0 to 359.
int32_t NormalAngle(int32_t degrees);
