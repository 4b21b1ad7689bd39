#pragma once

// Enumerations of the table element. Ordinals are stored in label files.

#include <array>
#include <cstdint>

enum class TMVGridStyle : uint8_t { gsNone = 0, gsHorz = 1, gsVert = 2, gsBoth = 3 };
// How the background is coloured: by column, or in alternating rows.
enum class TMVDrawTable : uint8_t { dtColumns = 0, dtRows = 1 };
enum class TMVFooterType : uint8_t { ftSum = 0, ftAvg = 1, ftMin = 2, ftMax = 3, ftCount = 4 };

inline constexpr std::array<const char*, 4> kGridStyleNames = {"gsNone", "gsHorz", "gsVert", "gsBoth"};
inline constexpr std::array<const char*, 2> kDrawTableNames = {"dtColumns", "dtRows"};
