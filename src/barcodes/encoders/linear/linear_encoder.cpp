/*
 * Front of the linear encoder. BarDataProblem checks a text against its symbology, AddCheckDigits
 * appends check characters and pads digit pairs, and BarPattern turns that result into element
 * codes through the per-family builders. EncodeBarcode runs the three in this order, and
 * BarPattern expects text that already passed the check and carries its check characters.
 */
#include "barcodes/encoders/linear/linear_encoder.h"

#include <algorithm>

#include "barcodes/encoders/linear/check_digits.h"
#include "barcodes/encoders/linear/pattern_writer.h"
#include "barcodes/encoders/linear/symbologies.h"

using namespace linear;

namespace {
// Returns an empty view when accepts holds for every character, otherwise problem; an empty text
// always passes.
template <class Accepts>
std::string_view EveryCharacter(std::string_view text, Accepts accepts, std::string_view problem) {
  return std::all_of(text.begin(), text.end(), accepts) ? std::string_view{} : problem;
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 128; }
}  // namespace

// Only the EAN/UPC branch uses checksum. Every other symbology is checked character by character
// here, so its length and check digits are not examined.
std::string_view BarDataProblem(std::string_view text, TMVBar codeType, bool checksum) {
  switch (codeType) {
    case TMVBar::EAN13:
    case TMVBar::EAN8:
    case TMVBar::UPCA:
    case TMVBar::UPCE0:
      return EanUpcProblem(text, codeType, checksum);
    case TMVBar::CODE39:
      return EveryCharacter(
          text, [](char c) { return Code39Value(c) >= 0; }, kNotInCharacterSet);
    case TMVBar::CODE93:
      // The shift characters are not data.
      return EveryCharacter(
          text, [](char c) { return Code93Value(c) >= 0 && kCode93Shifts.find(c) == std::string_view::npos; },
          kNotInCharacterSet);
    case TMVBar::CODABAR:
      return EveryCharacter(text, IsCodabarData, kNotInCharacterSet);
    case TMVBar::CODE11:
      return EveryCharacter(text, IsCode11Data, kNotInCharacterSet);
    case TMVBar::CODE39EX:
    case TMVBar::CODE93EX:
      return EveryCharacter(text, IsAscii, kNotInCharacterSet);
    case TMVBar::EAN128A:
    case TMVBar::EAN128B:
    case TMVBar::CODE128A:
    case TMVBar::CODE128B:
      return EveryCharacter(
          text, [codeType](char c) { return Code128Holds(c, codeType); }, kNotInCharacterSet);
    // Same code-set test as the other Code 128 cases, but a rejection is reported as kOnlyDigits.
    case TMVBar::EAN128C:
      return EveryCharacter(
          text, [codeType](char c) { return Code128Holds(c, codeType); }, kOnlyDigits);
    case TMVBar::CODE128C:
    case TMVBar::INTER_25:
    case TMVBar::INDUS_25:
    case TMVBar::MATRIX_25:
    case TMVBar::MSI:
    case TMVBar::POSTNET:
      return AllDigits(text) ? std::string_view{} : kOnlyDigits;
  }
  // Reached only for a codeType value that no case lists.
  return kUnknownSymbology;
}

bool IsValidBarData(std::string_view text, TMVBar codeType, bool checksum) {
  return BarDataProblem(text, codeType, checksum).empty();
}

std::string AddCheckDigits(std::string_view text, TMVBar codeType, bool checksum) {
  std::string out(text);
  switch (codeType) {
    case TMVBar::EAN13:
    case TMVBar::EAN8:
    case TMVBar::UPCA:
    case TMVBar::UPCE0:
      return EanUpcWithCheck(text, codeType, checksum);
    case TMVBar::CODE39:
      if (checksum) out += Mod43Char(text);
      break;
    case TMVBar::CODE39EX:
      // The check is computed over the mapped pairs, since those are the characters the symbol
      // holds.
      if (checksum) out += Mod43Char(FullAscii(text, kCode39Shifts));
      break;
    case TMVBar::EAN128A:
    case TMVBar::EAN128B:
    case TMVBar::EAN128C:
    case TMVBar::INTER_25:
    case TMVBar::INDUS_25:
    case TMVBar::MATRIX_25:
      if (checksum) out += Mod10Digit(text);
      break;
    case TMVBar::CODE11:
      // Code11WithCheck returns the whole text with its check characters, so it replaces out
      // instead of appending to it.
      if (checksum) out = Code11WithCheck(text);
      break;
    case TMVBar::MSI:
      if (checksum) out += LuhnDigit(text);
      break;
    default:
      break;
  }
  // Digit pairs need an even count. GS1-128 finishes an odd count in code
  // set B instead: a zero in front would change its data.
  const bool paired = codeType == TMVBar::CODE128C || codeType == TMVBar::INTER_25;
  // Example: INTER_25 "12" with checksum becomes "12c" (c the check digit), three characters, so a
  // zero goes in front: "012c". CODE128C gets no check digit here, so only its raw length decides
  // the padding.
  if (paired && out.size() % 2 == 1) out.insert(out.begin(), '0');
  return out;
}

std::string BarPattern(std::string_view text, TMVBar codeType, bool showNumber, bool checksum) {
  switch (codeType) {
    case TMVBar::EAN13:
    case TMVBar::EAN8:
    case TMVBar::UPCA:
    case TMVBar::UPCE0:
      return EanUpcPattern(text, codeType, showNumber);
    case TMVBar::CODE39:
      return Code39Pattern(text);
    case TMVBar::CODE39EX:
      // The check character is a Code 39 character computed over the mapped
      // text; mapping it as well would break the check.
      if (checksum && !text.empty())
        return Code39Pattern(FullAscii(text.substr(0, text.size() - 1), kCode39Shifts) + text.back());
      return Code39Pattern(FullAscii(text, kCode39Shifts));
    case TMVBar::CODE93:
      return Code93Pattern(text);
    case TMVBar::CODE93EX:
      return Code93Pattern(FullAscii(text, kCode93Shifts));
    case TMVBar::CODABAR:
      return CodabarPattern(text);
    case TMVBar::EAN128A:
    case TMVBar::EAN128B:
    case TMVBar::EAN128C:
    case TMVBar::CODE128A:
    case TMVBar::CODE128B:
    case TMVBar::CODE128C:
      return Code128Pattern(text, codeType);
    case TMVBar::INTER_25:
      return Interleaved25Pattern(text);
    case TMVBar::INDUS_25:
      return Industrial25Pattern(text);
    case TMVBar::MATRIX_25:
      return Matrix25Pattern(text);
    case TMVBar::CODE11:
      return Code11Pattern(text);
    case TMVBar::MSI:
      return MsiPattern(text);
    case TMVBar::POSTNET:
      return PostnetPattern(text);
  }
  // Any value not listed gives an empty pattern.
  return {};
}

TBarEncoding EncodeBarcode(std::string_view text, TMVBar codeType, bool checksum, bool showNumber) {
  TBarEncoding e;
  // Validation comes first; on rejection, Valid stays false and Text and Pattern stay empty.
  e.Reason = BarDataProblem(text, codeType, checksum);
  e.Valid = e.Reason.empty();
  if (!e.Valid) return e;
  e.Text = AddCheckDigits(text, codeType, checksum);
  // The pattern is built from the text with its check characters, the same string returned as
  // Text.
  e.Pattern = BarPattern(e.Text, codeType, showNumber, checksum);
  return e;
}
