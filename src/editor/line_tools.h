#pragma once

// The geometry of the three line tools over label points. Lines are given
// in order (left to right, top to bottom); only horizontal and vertical
// lines take part, any other case gives the target back unchanged.

#include "model/element.h"
#include "surface/geometry.h"

// Extends the target until it meets the reference line.
TMVPoints ExtendToLine(TMVPoints target, TMVPoints reference);
// Extends the target to the sides of the reference rectangle.
TMVPoints ExtendToRect(TMVPoints target, const TRect& reference);
// Cuts the target at the reference line on the side of the click.
TMVPoints TrimAtLine(TMVPoints target, TMVPoints reference, TPoint click);
// Cuts the parts of the target outside the reference rectangle.
TMVPoints TrimToRect(TMVPoints target, const TRect& reference);

// Both lines of a join after they were made to meet.
struct TMVJoined {
  TMVPoints Reference;
  TMVPoints Target;
};
// first: the click that chose the reference; second: the click on the target.
TMVJoined JoinLines(TMVPoints reference, TMVPoints target, TPoint first, TPoint second);
