/*
 * Runs the Data Matrix pipeline: text to data codewords, size choice, padding to capacity,
 * interleaved check codewords, module placement and region framing. Any failure returns a matrix
 * with only Error set, and Rows and Cols left at 0.
 */
#include "barcodes/encoders/datamatrix/datamatrix_encoder.h"

#include "barcodes/encoders/datamatrix/encodation.h"
#include "barcodes/encoders/datamatrix/error_correction.h"
#include "barcodes/encoders/datamatrix/finder_pattern.h"
#include "barcodes/encoders/datamatrix/padding.h"
#include "barcodes/encoders/datamatrix/utah_placement.h"

TECC200Matrix EncodeDataMatrix(std::string_view text, TECC200Size size, TECC200Shape shape) {
  TECC200Matrix result;
  TECC200Codewords encoded = DMMakeCodewords(text);
  if (!encoded.Error.empty()) {
    result.Error = std::move(encoded.Error);
    return result;
  }
  std::vector<uint8_t>& codewords = encoded.Codewords;
  const int count = static_cast<int>(codewords.size());
  // A size byte from a damaged file is read as automatic.
  if (size > ecc200_16x48) size = ecc200_Autosize;
  if (size == ecc200_Autosize) {
    // Any shape other than rectangle is treated as square.
    const auto nearest = ECC200NearestSize(count, shape == ecc200_Rectangle ? ecc200_Rectangle : ecc200_Square);
    if (!nearest) {
      result.Error = "NearestSize Error";
      return result;
    }
    size = *nearest;
  }
  const TECC200Attributes& attributes = ECC200Attributes(size);
  // A fixed size too small for the data fails with the same message as a failed automatic choice.
  if (count > attributes.DataCodewords) {
    result.Error = "NearestSize Error";
    return result;
  }
  // Padding must fill exactly DataCodewords, because error correction reads the data blocks by
  // index up to that count.
  DMPad(codewords, attributes.DataCodewords);
  DMAddErrorCorrection(codewords, attributes);
  const std::vector<uint8_t> mapping = DMPlaceCodewords(codewords, attributes.MappingRows(), attributes.MappingCols());
  result.Rows = attributes.Rows;
  result.Cols = attributes.Cols;
  result.Cells = DMFrameRegions(mapping, attributes);
  return result;
}
