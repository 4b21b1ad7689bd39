#pragma once

// Byte compaction: any bytes, six to five codewords.

#include <string_view>

#include "barcodes/encoders/pdf417/codeword_buffer.h"

// Writes the latch (924 when the count is a multiple of 6, else 901) and the
// bytes: each full group of six as a 48-bit base-900 number, the rest one
// codeword each.
void CompactBytes(std::string_view bytes, TCodewordBuffer& out);
