/*
 * Maps text to Code 39 or Code 93 full ASCII. Each byte below 128 becomes its table entry: either
 * a single character as it stands, or a shift character and a letter, with the shift rewritten
 * into the symbology's own shift set.
 */
#include <array>

#include "barcodes/encoders/linear/symbologies.h"

namespace linear {
namespace {

// Code 39 full ASCII table, ASCII 0-127, with "-" and "." written as the
// shifted pairs "/M" and "/N", which readers decode to the same characters.
constexpr std::array<std::string_view, 128> kFullAscii = {
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O", "$P", "$Q", "$R",
    "$S", "$T", "$U", "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E", " ",  "/A", "/B", "/C", "/D", "/E",
    "/F", "/G", "/H", "/I", "/J", "/K", "/L", "/M", "/N", "/O", "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
    "9",  "/Z", "%F", "%G", "%H", "%I", "%J", "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",
    "L",  "M",  "N",  "O",  "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "%K", "%L", "%M", "%N",
    "%O", "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O", "+P", "+Q",
    "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T",
};

}  // namespace

std::string FullAscii(std::string_view text, std::string_view shifts) {
  std::string out;
  out.reserve(2 * text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 128 up have no entry and are skipped, so the result can be shorter than the text.
    if (byte >= kFullAscii.size()) continue;
    const std::string_view entry = kFullAscii[byte];
    if (entry.size() == 2) {
      // Every two-character entry starts with one of "$%/+", so find gives index 0-3 and the
      // character at that position in shifts is used. For example, byte 1 is "$A", which is
      // written "[A" for Code 93.
      out += shifts[kCode39Shifts.find(entry[0])];
      out += entry[1];
    } else {
      out += entry;
    }
  }
  return out;
}

}  // namespace linear
