#pragma once

// The error correction level and the rows and columns of a symbol.

#include "barcodes/encoders/pdf417/pdf417_types.h"

struct TPdf417Size {
  int Rows = 0;
  int Columns = 0;  // data columns
  bool Fits = false;
};

// The level in use for `used` data codewords (length descriptor included).
int ChooseErrorLevel(TMVPdf417CorrectionLevel level, int used);

// The size for `used` data codewords and eccCount check codewords; rows and
// columns of 0 are chosen, others are kept (clamped to the symbol limits).
TPdf417Size ChooseSize(int used, int eccCount, int rows, int columns);
