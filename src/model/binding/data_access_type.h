#pragma once

#include <cstdint>

// Where a label's data comes from. Ordinals are stored in label files.
enum class TMVDataAccessType : uint8_t { daNone = 0, daBDEAlias = 1, daDataSet = 2 };
