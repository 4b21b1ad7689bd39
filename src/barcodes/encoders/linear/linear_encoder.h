#pragma once

// The linear barcode encoder: which texts a symbology accepts, the check
// characters it adds and the element-code pattern of the symbol, for narrow
// (single-byte) texts. The codes of a pattern and their widths: element_codes.h.

#include <string>
#include <string_view>

#include "barcodes/encoders/linear/bar_types.h"
#include "barcodes/encoders/linear/element_codes.h"

struct TBarEncoding {
  bool Valid = false;
  std::string_view Reason;  // why the text is rejected, a fixed English text; empty when valid
  std::string Text;         // the encoded text with its check characters: the human-readable line
  std::string Pattern;      // element codes, left to right
};

// IsValidBarData, then AddCheckDigits and BarPattern, as the element draws.
TBarEncoding EncodeBarcode(std::string_view text, TMVBar codeType, bool checksum, bool showNumber);

bool IsValidBarData(std::string_view text, TMVBar codeType, bool checksum);
// Why IsValidBarData rejects the text; empty when it accepts it.
std::string_view BarDataProblem(std::string_view text, TMVBar codeType, bool checksum);
// The text with its check characters and leading zero, as encoded and printed.
std::string AddCheckDigits(std::string_view text, TMVBar codeType, bool checksum);
// The pattern of a text returned by AddCheckDigits. showNumber selects the
// EAN/UPC guard bars; checksum tells Code 39 full ASCII that the last
// character is its check character, which is encoded as it stands.
std::string BarPattern(std::string_view text, TMVBar codeType, bool showNumber, bool checksum);
