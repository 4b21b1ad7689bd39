#include <array>
#include <vector>

#include "barcodes/encoders/linear/pattern_writer.h"
#include "barcodes/encoders/linear/symbologies.h"

namespace linear {
namespace {

// Code 93 character set in value order (0-46); "[", "]", "{", "}" stand for
// the shift characters ($), (%), (/), (+).
constexpr std::string_view kCode93Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%[]{}";

// Code 93 module widths, bar first (Code 93 character set table), in the
// order of kCode93Chars.
constexpr std::array<std::string_view, 47> kCode93Widths = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211", "141111",
    "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212", "112311", "122112",
    "132111", "111123", "111222", "111321", "121122", "131121", "212112", "212211", "211122", "211221",
    "221121", "222111", "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211",
};
static_assert(kCode93Chars.size() == kCode93Widths.size());

constexpr std::string_view kStart = "111141";
// The stop character and the termination bar.
constexpr std::string_view kStop = "1111411";

// Weighted sum mod 47, weights 1 ... maxWeight from the right, restarting at 1.
int Code93Check(const std::vector<int>& values, int maxWeight) {
  int sum = 0;
  int weight = 1;
  for (auto it = values.rbegin(); it != values.rend(); ++it) {
    sum = (sum + weight * *it) % 47;
    weight = weight == maxWeight ? 1 : weight + 1;
  }
  return sum;
}

}  // namespace

int Code93Value(char c) {
  const size_t i = kCode93Chars.find(c);
  return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

std::string Code93Pattern(std::string_view text) {
  std::vector<int> values;
  values.reserve(text.size() + 2);
  for (const char c : text)
    if (Code93Value(c) >= 0) values.push_back(Code93Value(c));
  values.push_back(Code93Check(values, 20));
  values.push_back(Code93Check(values, 15));

  std::string widths(kStart);
  for (const int v : values) widths += kCode93Widths[v];
  widths += kStop;
  std::string out;
  AppendModules(out, widths);
  return out;
}

}  // namespace linear
