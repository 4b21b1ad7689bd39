/*
 * Builds a PDF417 symbol. The high-level encoder writes data codewords behind a placeholder, and
 * the error level and symbol size are chosen from their count. The codeword array is then filled,
 * error-corrected and placed into the matrix.
 */
#include "barcodes/encoders/pdf417/pdf417_encoder.h"

#include <algorithm>
#include <span>

#include "barcodes/encoders/pdf417/high_level_encoder.h"
#include "barcodes/encoders/pdf417/reed_solomon_929.h"
#include "barcodes/encoders/pdf417/symbol_size.h"

TPdf417Symbol EncodePdf417(std::string_view text, const TPdf417Options& options) {
  TPdf417Symbol symbol;
  // An empty text is a symbol too: the length descriptor alone.
  TCodewordBuffer data;
  if (!EncodeHighLevel(text, data)) {
    symbol.Error = TPdf417Error::BadEscape;
    return symbol;
  }
  symbol.UsedCodewords = data.Size();
  symbol.ErrorLevel = ChooseErrorLevel(options.CorrectionLevel, data.Size());
  const TPdf417Size size = ChooseSize(data.Size(), symbol.EccCount(), options.Rows, options.Columns);
  // Rows and Columns are set before the fit check, so a TooLong symbol still reports the size that
  // was tried.
  symbol.Rows = size.Rows;
  symbol.Columns = size.Columns;
  if (data.Overflow() || !size.Fits) {
    symbol.Error = TPdf417Error::TooLong;
    return symbol;
  }
  const int dataCount = size.Rows * size.Columns - symbol.EccCount();
  // Every slot starts as padding and the data is copied over the front; this relies on Fits
  // meaning the data fits within dataCount.
  symbol.Codewords.assign(static_cast<size_t>(size.Rows) * size.Columns, kPadCodeword);
  const std::span<uint16_t> all(symbol.Codewords);
  std::copy(data.Codewords().begin(), data.Codewords().end(), all.begin());
  // Slot 0, the placeholder, becomes the count of data codewords, itself and the padding included.
  all[0] = static_cast<uint16_t>(dataCount);
  // Error correction is computed over the first dataCount codewords and written into the remaining
  // slots.
  Pdf417ErrorCorrection(all.first(dataCount), symbol.ErrorLevel, all.subspan(dataCount));
  PlaceSymbol(symbol.Codewords, size.Rows, size.Columns, symbol.ErrorLevel, options.Truncated, symbol.Matrix);
  return symbol;
}
