#pragma once

// Text compaction: characters become values of the four sub-modes (Alpha,
// Lower, Mixed, Punctuation), packed two to a codeword.

#include <string_view>

#include "barcodes/encoders/pdf417/codeword_buffer.h"

// Whether the character has a value in one of the text sub-modes.
bool IsTextCompactable(unsigned char c);

// Compacts a text segment, its escapes included, starting in Alpha (the mode
// a symbol starts in and the latch 900 sets). False when an escape is
// malformed beyond repair.
bool CompactText(std::string_view segment, TCodewordBuffer& out);
