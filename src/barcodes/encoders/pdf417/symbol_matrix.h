#pragma once

// Codewords to modules: every row holds the start pattern, the left row
// indicator, its data codewords, the right row indicator and the stop
// pattern, in the cluster of the row.

#include <cstdint>
#include <span>
#include <vector>

struct TPdf417Matrix {
  int Width = 0;                 // modules per row
  int Height = 0;                // rows
  std::vector<uint8_t> Modules;  // Height rows of Width modules, 1 = bar

  bool Dark(int x, int row) const { return Modules[static_cast<size_t>(row) * Width + x] != 0; }
};

// The truncated form drops the right row indicator and ends each row with a
// single one-module bar.
void PlaceSymbol(std::span<const uint16_t> codewords, int rows, int columns, int level, bool truncated,
                 TPdf417Matrix& matrix);
