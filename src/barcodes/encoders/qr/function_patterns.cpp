#include <algorithm>
#include <cstdlib>

#include "barcodes/encoders/qr/matrix_util.h"

namespace qr {
namespace {

uint8_t Module(bool dark) { return dark ? TByteMatrix::kDark : TByteMatrix::kLight; }

// The 7x7 finder centred on (cx, cy) with its light separator ring, clipped
// to the symbol.
void DrawFinder(int cx, int cy, TByteMatrix& m) {
  for (int dy = -4; dy <= 4; ++dy)
    for (int dx = -4; dx <= 4; ++dx) {
      const int x = cx + dx;
      const int y = cy + dy;
      if (x < 0 || y < 0 || x >= m.Width() || y >= m.Height()) continue;
      const int ring = std::max(std::abs(dx), std::abs(dy));
      m.Set(x, y, Module(ring != 2 && ring != 4));
    }
}

void DrawAlignment(int cx, int cy, TByteMatrix& m) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) m.Set(cx + dx, cy + dy, Module(std::max(std::abs(dx), std::abs(dy)) != 1));
}

void DrawVersionInformation(int version, TByteMatrix& m) {
  const int bits = TMatrixUtil::VersionInformation(version);
  const int size = m.Width();
  // Bit i sits in the 6x3 blocks beside the top-right and bottom-left finders.
  for (int i = 0; i < 18; ++i) {
    const uint8_t bit = Module((bits >> i) & 1);
    const int a = size - 11 + i % 3;
    const int b = i / 3;
    m.Set(a, b, bit);
    m.Set(b, a, bit);
  }
}

}  // namespace

void TMatrixUtil::BuildFunctionPatterns(const TVersion& version, TByteMatrix& m) {
  const int size = version.Dimension();
  m.Reset(size, size);
  for (int i = 0; i < size; ++i) {
    m.Set(i, 6, Module(i % 2 == 0));
    m.Set(6, i, Module(i % 2 == 0));
  }
  DrawFinder(3, 3, m);
  DrawFinder(size - 4, 3, m);
  DrawFinder(3, size - 4, m);

  const auto& centres = version.AlignmentCentres;
  const auto count = static_cast<size_t>(std::find(centres.begin(), centres.end(), 0) - centres.begin());
  for (size_t i = 0; i < count; ++i)
    for (size_t j = 0; j < count; ++j) {
      // The three corners the finder patterns occupy get none.
      const bool corner = (i == 0 && j == 0) || (i == 0 && j == count - 1) || (i == count - 1 && j == 0);
      if (!corner) DrawAlignment(centres[i], centres[j], m);
    }

  EmbedFormatInformation(0, m);
  m.Set(8, size - 8, TByteMatrix::kDark);
  if (version.Number >= 7) DrawVersionInformation(version.Number, m);
}

}  // namespace qr
