#pragma once

// Data Matrix ECC 200: narrow text (bytes) to a module matrix.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "barcodes/encoders/datamatrix/symbol_sizes.h"

// An encoded symbol, or the reason the text has none.
struct TECC200Matrix {
  int Rows = 0;
  int Cols = 0;
  std::vector<uint8_t> Cells;  // Rows x Cols, row by row, 1 = dark
  // "MakeCodeword Error", "Base256_Encode Error" or "NearestSize Error".
  std::string Error;

  bool Valid() const { return Error.empty(); }
  bool Dark(int row, int col) const { return Cells[static_cast<size_t>(row) * Cols + col] != 0; }
};

// With ecc200_Autosize the smallest symbol of the shape that holds the
// data; any other size is used as given, the shape then does not matter.
TECC200Matrix EncodeDataMatrix(std::string_view text, TECC200Size size = ecc200_Autosize,
                               TECC200Shape shape = ecc200_Square);
