#pragma once

// The PDF417 encoder: narrow text to codewords and rows of modules.

#include <cstdint>
#include <string_view>
#include <vector>

#include "barcodes/encoders/pdf417/pdf417_types.h"
#include "barcodes/encoders/pdf417/symbol_matrix.h"

enum class TPdf417Error {
  None,
  BadEscape,  // "\G" without six digits, or "\C" with a value above 928
  TooLong     // the data fits neither the requested size nor any symbol
};

struct TPdf417Options {
  TMVPdf417CorrectionLevel CorrectionLevel = TMVPdf417CorrectionLevel::Auto;
  int Rows = 0;     // 0 = automatic, else 3-90
  int Columns = 0;  // data columns, 0 = automatic, else 1-30
  bool Truncated = false;
};

struct TPdf417Symbol {
  TPdf417Error Error = TPdf417Error::None;
  // Rows x Columns codewords: the length descriptor, data, pad codewords
  // 900, then the error correction codewords.
  std::vector<uint16_t> Codewords;
  int UsedCodewords = 0;  // length descriptor and data
  int ErrorLevel = 0;
  int Rows = 0;
  int Columns = 0;
  TPdf417Matrix Matrix;

  bool Valid() const { return Error == TPdf417Error::None; }
  int EccCount() const { return 2 << ErrorLevel; }
};

TPdf417Symbol EncodePdf417(std::string_view text, const TPdf417Options& options = {});
