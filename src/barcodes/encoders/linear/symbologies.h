#pragma once

// The symbology builders behind the linear encoder's front: validation,
// check characters and the element-code pattern of each family.

#include <string>
#include <string_view>

#include "barcodes/encoders/linear/bar_types.h"

namespace linear {

// Why a text cannot be encoded.
inline constexpr std::string_view kOnlyDigits = "only digits are allowed";
inline constexpr std::string_view kWrongLength = "wrong number of digits";
inline constexpr std::string_view kWrongCheckDigit = "wrong check digit";
inline constexpr std::string_view kWrongNumberSystem = "UPC-E number system must be 0 or 1";
inline constexpr std::string_view kNotInCharacterSet = "character not in the symbology's set";
inline constexpr std::string_view kUnknownSymbology = "unknown symbology";

// EAN-13, EAN-8, UPC-A, UPC-E.
std::string_view EanUpcProblem(std::string_view text, TMVBar codeType, bool checksum);
std::string EanUpcWithCheck(std::string_view text, TMVBar codeType, bool checksum);
std::string EanUpcPattern(std::string_view text, TMVBar codeType, bool showNumber);

// Full ASCII as pairs of Code 39 or Code 93 characters: the shift characters
// ($), (%), (/), (+) are written as shifts[0..3]; bytes from 128 up are dropped.
inline constexpr std::string_view kCode39Shifts = "$%/+";
inline constexpr std::string_view kCode93Shifts = "[]{}";
std::string FullAscii(std::string_view text, std::string_view shifts);

// Code 39: check value 0-42 of a character, -1 when it has none.
int Code39Value(char c);
char Mod43Char(std::string_view text);
std::string Code39Pattern(std::string_view text);

// Code 93: value 0-46 of a character ("[]{}" are the shifts ($) (%) (/) (+)).
int Code93Value(char c);
std::string Code93Pattern(std::string_view text);

bool IsCodabarData(char c);
std::string CodabarPattern(std::string_view text);

// Code 128 and GS1-128: whether the code set of codeType holds c.
bool Code128Holds(char c, TMVBar codeType);
std::string Code128Pattern(std::string_view text, TMVBar codeType);

std::string Interleaved25Pattern(std::string_view digits);
std::string Industrial25Pattern(std::string_view digits);
std::string Matrix25Pattern(std::string_view digits);

bool IsCode11Data(char c);
std::string Code11WithCheck(std::string_view text);
std::string Code11Pattern(std::string_view text);

std::string MsiPattern(std::string_view digits);
std::string PostnetPattern(std::string_view digits);

}  // namespace linear
