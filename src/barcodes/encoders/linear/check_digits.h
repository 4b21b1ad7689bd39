#pragma once

// Check characters computed from the digits of the text; characters that are
// not digits count as 0 unless stated.

#include <string_view>

namespace linear {

// Weights 3, 1, 3, 1 ... from the rightmost digit; (10 - S mod 10) mod 10.
char Mod10Digit(std::string_view digits);
// Luhn: every first, third ... digit from the right doubled and its decimal
// digits summed; (10 - S mod 10) mod 10.
char LuhnDigit(std::string_view digits);
// Code 11: weights 1 ... maxWeight from the right, restarting at 1, "-" counts
// 10; S mod 11, the value 10 written "-".
char Code11Check(std::string_view text, int maxWeight);

}  // namespace linear
