#pragma once

// The published identifier, which every element kind lists in its own place
// of the property order.

#include "model/properties.h"

TMVPropInfo IDProperty();
