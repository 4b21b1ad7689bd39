#pragma once

// How far the sheet dialogs let a value go, in the unit the value is shown
// in. Equal limits bound a value from below only, as the number field does.

struct TMVValueLimits {
  double Min;
  double Max;

  double Clamp(double value) const;
};

inline double TMVValueLimits::Clamp(double value) const {
  if (!(value >= Min)) return Min;  // NaN ends at the minimum too
  return Max != Min && value > Max ? Max : value;
}

// Label and paper sizes have no maximum of their own; the length a label
// can hold (100 m) still bounds what a sheet file may hand to the setters.
inline constexpr TMVValueLimits kSizeLimits{0, 0};
inline constexpr TMVValueLimits kGapLimits{0, 50};
inline constexpr TMVValueLimits kMarginLimits{0, 100};
inline constexpr TMVValueLimits kCountLimits{1, 50};
inline constexpr double kMaxSheetLengthMM = 100'000;
