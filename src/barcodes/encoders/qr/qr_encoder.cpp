/*
 * Runs the encoding pipeline: payload, version, data codewords, function patterns, codeword
 * placement, mask choice, masking and format bits. The two member matrices are reused from call to
 * call, and FFunctionPatterns tells the mask which cells hold data.
 */
#include "barcodes/encoders/qr/qr_encoder.h"

#include <utility>

#include "barcodes/encoders/qr/mask_util.h"
#include "barcodes/encoders/qr/matrix_util.h"
#include "barcodes/encoders/qr/qr_bit_stream.h"
#include "barcodes/encoders/qr/qr_blocks.h"

namespace qr {

bool TEncoder::Encode(std::u16string_view content, TQRCodeEncoding encoding, TQRCode& result,
                      TErrorCorrectionLevel level) {
  const TQRPayload payload = MakePayload(content, encoding);
  result.Mode = payload.Mode;
  result.ECLevel = level;
  result.Version = ChooseVersion(payload);
  // Clearing these before the early return keeps a failed call from showing the mask or matrix of
  // an earlier symbol.
  result.MaskPattern = -1;
  result.Matrix.Reset(0, 0);
  if (result.Version == 0) {
    result.Invalid = "Text too long for a QR Code";
    return false;
  }
  result.Invalid.clear();

  const TVersion& version = VersionForNumber(result.Version);
  TBitArray data;
  BuildDataCodewords(payload, version, data);
  TMatrixUtil::BuildFunctionPatterns(version, FFunctionPatterns);
  // Copying the function patterns first leaves only the unset cells for PlaceCodewords to fill.
  FUnmasked = FFunctionPatterns;
  TMatrixUtil::PlaceCodewords(InterleaveWithErrorCorrection(data.ToBytes(), version), FUnmasked);

  result.MaskPattern = TMaskUtil::ChooseMaskPattern(FUnmasked, FFunctionPatterns, level);
  // The swap moves the unmasked matrix into result without copying, and FUnmasked keeps result's
  // old storage for the next call.
  std::swap(result.Matrix, FUnmasked);
  TMaskUtil::ApplyDataMask(result.MaskPattern, FFunctionPatterns, result.Matrix);
  // Format bits come last because they encode the mask just chosen.
  TMatrixUtil::EmbedFormatInformation(TMatrixUtil::FormatInformation(level, result.MaskPattern), result.Matrix);
  return true;
}

}  // namespace qr
