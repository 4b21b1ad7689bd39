#pragma once

// The look-ahead test that decides, byte by byte, whether the rest of the
// data is cheaper in ASCII or in Base 256 encodation.

#include <cstddef>
#include <string_view>

enum class TDMMode { dmAscii, dmBase256 };

// The mode for the byte at pos, given the mode the encoder is in.
TDMMode DMLookAhead(std::string_view data, size_t pos, TDMMode current);
