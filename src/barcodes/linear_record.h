#pragma once

// The symbology fields that barcode records and poly-text records store the
// same way, read with the conversions of older file versions.

#include <cstdint>

#include "barcodes/encoders/linear/bar_types.h"

class TMVReader;
class TMVWriter;

// The symbology byte, renumbered for files older than version 20; a code
// this program does not know reads as fallback.
TMVBar ReadSymbology(TMVReader& r, TMVBar fallback);

// Check digit flag, ratio and check type: stored from version 20 on, older
// files take the ratio the symbology starts from.
struct TLinearCheck {
  bool CheckSum = false;
  int32_t Factor = 300;
  TMVCheckType CheckType = TMVCheckType::csmMod10;
};
TLinearCheck ReadLinearCheck(TMVReader& r, TMVBar codeType, int32_t factor);
void WriteLinearCheck(TMVWriter& w, const TLinearCheck& check);
