#pragma once

// Numeric compaction: runs of digits as base-900 numbers.

#include <string_view>

#include "barcodes/encoders/pdf417/codeword_buffer.h"

// Writes the digits (all '0'-'9') in groups of at most 44, each read as the
// number "1" followed by the group, most significant codeword first.
void CompactNumeric(std::string_view digits, TCodewordBuffer& out);
