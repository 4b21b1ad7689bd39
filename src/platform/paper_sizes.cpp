/*
 * Holds the fixed table of paper sizes in millimetres with the printer's paper code, and looks
 * sizes up by name. The table is the only storage: PaperSizes views it, UserPaperSize depends on
 * "User" being its last entry, and FindPaperSize returns a pointer into it that stays valid for
 * the whole run.
 */
#include "platform/paper_sizes.h"

#include <array>

namespace {
// The printer driver's standard paper sizes (DMPAPER_* codes) offered for
// labels; 256 is the driver's first user-defined code.
constexpr std::array<TMVPaperSize, 27> kPaperSizes = {{
    {"A4", 210, 297, 9},
    {"STATEMENT", 139.7, 215.9, 6},
    {"EXECUTIVE", 184.15, 266.7, 7},
    {"LETTER", 215.9, 279.4, 1},
    {"LEGAL", 215.9, 355.6, 5},
    {"A5", 148, 210, 11},
    {"A3", 297, 420, 8},
    {"TABLOID", 279.4, 431.8, 3},
    {"LEDGER", 431.8, 279.4, 4},
    {"B4", 250, 354, 12},
    {"B5", 182, 257, 13},
    {"Quarto", 215, 275, 15},
    {"Envelope DL", 110, 220, 27},
    {"Envelope C5", 162, 229, 28},
    {"Envelope C3", 324, 458, 29},
    {"Envelope C4", 229, 324, 30},
    {"Envelope C6", 114, 162, 31},
    {"Envelope C65", 114, 229, 32},
    {"Envelope B4", 250, 353, 33},
    {"Envelope B5", 176, 250, 34},
    {"Envelope B6", 176, 125, 35},
    {"Italy", 110, 230, 36},
    {"B4 (ISO)", 250, 353, 42},
    {"Japanese Postcard", 100, 148, 43},
    {"Japanese Doble", 200, 148, 82},
    {"Envelope Invite", 220, 220, 47},
    {"User", 200, 200, 256},
}};
}  // namespace

std::span<const TMVPaperSize> PaperSizes() { return kPaperSizes; }

// Moving "User" from the end of the table would make this return another paper.
const TMVPaperSize& UserPaperSize() { return kPaperSizes.back(); }

// A linear search ignoring case where the first match wins: "a4" finds "A4", and an unlisted name
// gives nullptr.
const TMVPaperSize* FindPaperSize(const QString& name) {
  for (const TMVPaperSize& paper : kPaperSizes)
    if (name.compare(QLatin1String(paper.Name), Qt::CaseInsensitive) == 0) return &paper;
  return nullptr;
}
