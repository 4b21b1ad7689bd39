#pragma once

// The eight data masks and the penalty that picks one of them.

#include "barcodes/encoders/qr/byte_matrix.h"
#include "barcodes/encoders/qr/error_correction_level.h"

namespace qr {

class TMaskUtil {
 public:
  static constexpr int kNumMaskPatterns = 8;

  // Inverts the data modules of matrix where maskPattern says so; the data
  // modules are the cells functionPatterns leaves unset.
  static void ApplyDataMask(int maskPattern, const TByteMatrix& functionPatterns, TByteMatrix& matrix);

  // The mask whose symbol scores the lowest penalty, the lower number on a
  // tie. unmasked holds the function patterns and the placed data with the
  // format information cells light.
  static int ChooseMaskPattern(const TByteMatrix& unmasked, const TByteMatrix& functionPatterns,
                               TErrorCorrectionLevel level);

  // The rules of the penalty, for matrices up to 192 modules wide and high.
  // Runs of five or more equal modules in a row or column: 3, plus 1 for
  // every module beyond five.
  static int ApplyMaskPenaltyRule1(const TByteMatrix& matrix);
  // 3 for every 2x2 block of equal modules, overlapping blocks counted apart.
  static int ApplyMaskPenaltyRule2(const TByteMatrix& matrix);
  // 40 for every dark-light-dark-dark-dark-light-dark in a row or column with
  // four light modules after it or before it; outside the symbol is light.
  static int ApplyMaskPenaltyRule3(const TByteMatrix& matrix);
  // Round(|dark share x 100 - 50| / 50), so 0 or 1.
  static int ApplyMaskPenaltyRule4(const TByteMatrix& matrix);
  static int Penalty(const TByteMatrix& matrix);
};

}  // namespace qr
