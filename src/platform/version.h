#pragma once

// The name and version the program shows (status bar, --version).
inline constexpr const char* kProgramTitle = "MARVIK 2.7";
