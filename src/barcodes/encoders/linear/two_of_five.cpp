/*
 * Builds the three 2 of 5 patterns from one digit table. Interleaved puts a digit pair into five
 * bars and five spaces. Industrial gives every flag its own bar, with narrow spaces between.
 * Matrix draws each digit's five flags as alternating bar and space. Non-digits are skipped in
 * each variant.
 */
#include <array>

#include "barcodes/encoders/linear/pattern_writer.h"
#include "barcodes/encoders/linear/symbologies.h"

namespace linear {
namespace {

// Narrow/wide flags of the five elements of each digit, 1 = wide (2 of 5
// digit table shared by the Interleaved, Industrial and Matrix variants).
constexpr std::array<std::string_view, 10> kTwoOfFive = {"00110", "10001", "01001", "11000", "00101",
                                                         "10100", "01100", "00011", "10010", "01010"};

}  // namespace

std::string Interleaved25Pattern(std::string_view digits) {
  std::string out = "5050";
  // A final unpaired digit is not written; AddCheckDigits pads Interleaved text to an even count.
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    const int bars = DigitValue(digits[i]);
    const int spaces = DigitValue(digits[i + 1]);
    if (bars < 0 || spaces < 0) continue;
    std::string flags;
    // The first digit's flags set the bars and the second digit's flags set the spaces. For
    // example, "12" gives the flags "1001000011".
    for (size_t k = 0; k < 5; ++k) {
      flags += kTwoOfFive[bars][k];
      flags += kTwoOfFive[spaces][k];
    }
    AppendTwoWidth(out, flags, kNarrowW0WideW1);
  }
  return out + "605";
}

std::string Industrial25Pattern(std::string_view digits) {
  std::string out = "606050";
  for (const char c : digits) {
    if (DigitValue(c) < 0) continue;
    // A wide flag is a W1 bar and a narrow flag a W0 bar; each is followed by a narrow space.
    for (const char flag : kTwoOfFive[DigitValue(c)]) out += flag == '1' ? "60" : "50";
  }
  return out + "605060";
}

std::string Matrix25Pattern(std::string_view digits) {
  std::string out = "705050";
  for (const char c : digits) {
    if (DigitValue(c) < 0) continue;
    AppendTwoWidth(out, kTwoOfFive[DigitValue(c)], kNarrowW0WideW1);
    // A narrow space separates each digit's five elements from the next digit.
    out += '0';
  }
  return out + "70505";
}

}  // namespace linear
