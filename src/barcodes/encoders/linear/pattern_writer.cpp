/*
 * Helpers that turn module widths or narrow/wide flags into element codes, alternating bar and
 * space.
 */
#include "barcodes/encoders/linear/pattern_writer.h"

#include <algorithm>

namespace linear {

void AppendModules(std::string& out, std::string_view widths, bool barFirst) {
  bool bar = barFirst;
  for (const char w : widths) {
    // Width '1'-'4' becomes bar code '5'-'8' or space code '0'-'3'; for example, a bar of 3
    // modules is '7'.
    out += static_cast<char>(bar ? w + 4 : w - 1);
    bar = !bar;
  }
}

void AppendTwoWidth(std::string& out, std::string_view flags, const TTwoWidths& codes) {
  bool bar = true;
  for (const char f : flags) {
    // Any flag other than '1' counts as narrow.
    const bool wide = f == '1';
    out += bar ? (wide ? codes.WideBar : codes.NarrowBar) : (wide ? codes.WideSpace : codes.NarrowSpace);
    bar = !bar;
  }
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return DigitValue(c) >= 0; });
}

}  // namespace linear
