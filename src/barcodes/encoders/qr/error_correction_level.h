#pragma once

namespace qr {

// The error-correction level of a symbol. The program writes level L only,
// so L is the one value there is; its block table is the one in qr_version.
class TErrorCorrectionLevel {
 public:
  static constexpr TErrorCorrectionLevel L() { return TErrorCorrectionLevel(1); }
  // The two bits the format information carries.
  constexpr int Bits() const { return FBits; }

 private:
  constexpr explicit TErrorCorrectionLevel(int bits) : FBits(bits) {}
  int FBits;
};

}  // namespace qr
