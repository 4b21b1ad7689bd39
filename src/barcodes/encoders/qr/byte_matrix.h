#pragma once

// A width x height grid of one byte per module, addressed (x, y).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qr {

class TByteMatrix {
 public:
  static constexpr uint8_t kLight = 0;
  static constexpr uint8_t kDark = 1;
  static constexpr uint8_t kUnset = 255;

  TByteMatrix() = default;
  TByteMatrix(int width, int height) { Reset(width, height); }

  // Resizes, keeping the storage, and marks every cell unset.
  void Reset(int width, int height) {
    FWidth = width;
    FHeight = height;
    FBytes.assign(static_cast<size_t>(width) * static_cast<size_t>(height), kUnset);
  }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  uint8_t Get(int x, int y) const { return FBytes[Index(x, y)]; }
  void Set(int x, int y, uint8_t value) { FBytes[Index(x, y)] = value; }
  const uint8_t* Row(int y) const { return FBytes.data() + Index(0, y); }
  uint8_t* Row(int y) { return FBytes.data() + Index(0, y); }

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(FWidth) + static_cast<size_t>(x);
  }

  int FWidth = 0;
  int FHeight = 0;
  std::vector<uint8_t> FBytes;
};

}  // namespace qr
