#pragma once

// Text to data codewords: the text is cut into numeric, text and byte
// segments, each written by its compaction with the latch that selects it.

#include <string_view>

#include "barcodes/encoders/pdf417/codeword_buffer.h"

// Writes a placeholder for the length descriptor, then the segments. False
// when an escape is malformed; out.Overflow() when the data outgrows every
// symbol.
bool EncodeHighLevel(std::string_view text, TCodewordBuffer& out);
