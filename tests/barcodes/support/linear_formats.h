#pragma once

// How zxing-cpp names our linear symbologies.

#include <ZXing/BarcodeFormat.h>

#include "barcodes/encoders/linear/bar_types.h"

inline ZXing::BarcodeFormat FormatOf(TMVBar codeType) {
  using ZXing::BarcodeFormat;
  switch (codeType) {
    case TMVBar::EAN13:
      return BarcodeFormat::EAN13;
    case TMVBar::EAN8:
      return BarcodeFormat::EAN8;
    case TMVBar::UPCA:
      return BarcodeFormat::UPCA;
    case TMVBar::UPCE0:
      return BarcodeFormat::UPCE;
    case TMVBar::CODE39:
    case TMVBar::CODE39EX:
      return BarcodeFormat::Code39;
    case TMVBar::CODE93:
    case TMVBar::CODE93EX:
      return BarcodeFormat::Code93;
    case TMVBar::CODABAR:
      return BarcodeFormat::Codabar;
    case TMVBar::INTER_25:
      return BarcodeFormat::ITF;
    default:
      return BarcodeFormat::Code128;
  }
}

// The symbologies whose data has a fixed length and an obligatory check digit.
inline bool IsEanUpc(TMVBar t) {
  return t == TMVBar::EAN13 || t == TMVBar::EAN8 || t == TMVBar::UPCA || t == TMVBar::UPCE0;
}
