#pragma once

// GS1-128 data: application identifiers, each followed by its data field.
// A field of variable length that another identifier follows must be ended
// by FNC1; inside the data the separator character stands for it, which is
// also what scanners send in its place.

#include <string_view>

#include "barcodes/encoders/linear/bar_types.h"

inline constexpr char kGs1Separator = '\x1D';

// The GS1-128 symbologies: FNC1 after the start, separators as FNC1.
bool IsGs1(TMVBar codeType);

// Whether the data field of the application identifier has a predefined
// length, so that the next identifier may follow it without a separator.
bool HasPredefinedLength(std::string_view ai);
