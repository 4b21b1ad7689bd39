#include <array>

#include "barcodes/encoders/linear/check_digits.h"
#include "barcodes/encoders/linear/pattern_writer.h"
#include "barcodes/encoders/linear/symbologies.h"

namespace linear {
namespace {

// Module widths of each digit in number set A (EAN/UPC number set table);
// set C has the same widths starting with a bar, set B the widths reversed.
constexpr std::array<std::string_view, 10> kDigitWidths = {"3211", "2221", "2122", "1411", "1132",
                                                           "1231", "1114", "1312", "1213", "3112"};

// EAN-13 number sets of digits 2-7, selected by the first digit.
constexpr std::array<std::string_view, 10> kEan13Parity = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                           "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

// UPC-E number system 0 parity (E even = set B, O odd = set A), selected by
// the check digit; number system 1 takes the complement.
constexpr std::array<std::string_view, 10> kUpcEParity = {"EEEOOO", "EEOEOO", "EEOOEO", "EEOOOE", "EOEEOO",
                                                          "EOOEEO", "EOOOEE", "EOEOEO", "EOEOOE", "EOOEOE"};

size_t SymbolLength(TMVBar codeType) {
  switch (codeType) {
    case TMVBar::EAN13:
      return 13;
    case TMVBar::UPCA:
      return 12;
    default:
      return 8;
  }
}

// The UPC-A number a UPC-E symbol stands for (number system, six digits),
// without its check digit.
std::string UpcEToUpcA(std::string_view s) {
  const std::string_view ns = s.substr(0, 1);
  const std::string_view d = s.substr(1, 6);
  switch (d[5]) {
    case '0':
    case '1':
    case '2':
      return std::string(ns).append(d.substr(0, 2)).append(1, d[5]).append("0000").append(d.substr(2, 3));
    case '3':
      return std::string(ns).append(d.substr(0, 3)).append("00000").append(d.substr(3, 2));
    case '4':
      return std::string(ns).append(d.substr(0, 4)).append("00000").append(d.substr(4, 1));
    default:
      return std::string(ns).append(d.substr(0, 5)).append("0000").append(d.substr(5, 1));
  }
}

char CheckDigit(std::string_view body, TMVBar codeType) {
  return Mod10Digit(codeType == TMVBar::UPCE0 ? UpcEToUpcA(body) : body);
}

void AppendDigit(std::string& out, char digit, char set) {
  const std::string_view widths = kDigitWidths[DigitValue(digit)];
  if (set == 'B')
    AppendModules(out, std::string(widths.rbegin(), widths.rend()), false);
  else
    AppendModules(out, widths, set == 'C');
}

void AppendDigits(std::string& out, std::string_view digits, std::string_view sets) {
  for (size_t i = 0; i < digits.size(); ++i) AppendDigit(out, digits[i], sets[i]);
}

}  // namespace

std::string_view EanUpcProblem(std::string_view text, TMVBar codeType, bool checksum) {
  if (!AllDigits(text)) return kOnlyDigits;
  const size_t n = SymbolLength(codeType);
  if (text.size() != n && !(checksum && text.size() == n - 1)) return kWrongLength;
  if (codeType == TMVBar::UPCE0 && text[0] != '0' && text[0] != '1') return kWrongNumberSystem;
  // UPC-A always recomputes its check digit; printed as it stands, a wrong
  // one would make a symbol that no scanner accepts.
  if (!checksum && codeType != TMVBar::UPCA && text.back() != CheckDigit(text.substr(0, n - 1), codeType))
    return kWrongCheckDigit;
  return {};
}

std::string EanUpcWithCheck(std::string_view text, TMVBar codeType, bool checksum) {
  const size_t n = SymbolLength(codeType);
  if ((!checksum && codeType != TMVBar::UPCA) || text.size() < n - 1 || !AllDigits(text)) return std::string(text);
  const std::string_view body = text.substr(0, n - 1);
  return std::string(body) + CheckDigit(body, codeType);
}

std::string EanUpcPattern(std::string_view text, TMVBar codeType, bool showNumber) {
  if (!AllDigits(text) || text.size() != SymbolLength(codeType)) return {};
  const std::string_view guard = showNumber ? "949" : "505";
  const std::string_view middle = showNumber ? "49494" : "05050";
  std::string out(guard);
  switch (codeType) {
    case TMVBar::EAN13:
      AppendDigits(out, text.substr(1, 6), kEan13Parity[DigitValue(text[0])]);
      out += middle;
      AppendDigits(out, text.substr(7, 6), "CCCCCC");
      break;
    case TMVBar::EAN8:
    case TMVBar::UPCA: {
      const size_t half = text.size() / 2;
      AppendDigits(out, text.substr(0, half), "AAAAAA");
      out += middle;
      AppendDigits(out, text.substr(half), "CCCCCC");
      break;
    }
    default: {
      const bool ns1 = text[0] == '1';
      std::string sets;
      for (const char p : kUpcEParity[DigitValue(text[7])]) sets += (p == 'E') != ns1 ? 'B' : 'A';
      AppendDigits(out, text.substr(1, 6), sets);
      return out + (showNumber ? "494949" : "050505");
    }
  }
  return out + std::string(guard);
}

}  // namespace linear
