/*
 * Computes mod 10, Luhn and Code 11 check characters by walking the text from its rightmost
 * character and reducing the running sum at every step.
 */
#include "barcodes/encoders/linear/check_digits.h"

#include "barcodes/encoders/linear/pattern_writer.h"

namespace linear {
namespace {
int Digit(char c) { return DigitValue(c) < 0 ? 0 : DigitValue(c); }
char DecimalDigit(int v) { return static_cast<char>('0' + v); }
}  // namespace

char Mod10Digit(std::string_view digits) {
  int sum = 0;
  int weight = 3;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    // For "123" the steps are 3*3 = 9, then 9 + 2*1 = 11 → 1, then 1 + 1*3 = 4. This gives the
    // check digit (10 - 4) % 10 = 6.
    sum = (sum + weight * Digit(*it)) % 10;
    weight = 4 - weight;
  }
  return DecimalDigit((10 - sum) % 10);
}

char LuhnDigit(std::string_view digits) {
  int sum = 0;
  bool doubled = true;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const int d = Digit(*it);
    sum = (sum + (doubled ? (2 * d) / 10 + (2 * d) % 10 : d)) % 10;
    doubled = !doubled;
  }
  return DecimalDigit((10 - sum) % 10);
}

char Code11Check(std::string_view text, int maxWeight) {
  int sum = 0;
  int weight = 1;
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    sum = (sum + weight * (*it == '-' ? 10 : Digit(*it))) % 11;
    weight = weight == maxWeight ? 1 : weight + 1;
  }
  // A remainder of 10 has no digit, so it is written "-".
  return sum == 10 ? '-' : DecimalDigit(sum);
}

}  // namespace linear
