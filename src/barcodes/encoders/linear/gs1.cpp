#include "barcodes/encoders/linear/gs1.h"

#include <algorithm>
#include <array>

bool IsGs1(TMVBar codeType) {
  return codeType == TMVBar::EAN128A || codeType == TMVBar::EAN128B || codeType == TMVBar::EAN128C;
}

bool HasPredefinedLength(std::string_view ai) {
  // The two leading digits that fix the length of the whole element string,
  // prefixes still unassigned included, as GS1 lists them for every reader.
  static constexpr std::array<std::string_view, 22> kPrefixes = {
      "00", "01", "02", "03", "04", "11", "12", "13", "14", "15", "16",
      "17", "18", "19", "20", "31", "32", "33", "34", "35", "36", "41",
  };
  return ai.size() >= 2 && std::find(kPrefixes.begin(), kPrefixes.end(), ai.substr(0, 2)) != kPrefixes.end();
}
