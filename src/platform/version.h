#pragma once

// The name and version the program shows (status bar, --version).
inline constexpr const char* kProgramTitle = "MARVIK 2.7";
// The name in window titles. Every title ends with it, so the desktop does
// not append it a second time.
inline constexpr const char* kProgramName = "MARVIK";
