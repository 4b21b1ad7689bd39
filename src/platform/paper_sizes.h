#pragma once

// The standard paper sizes a sheet definition or a label can name.

#include <QString>
#include <span>

struct TMVPaperSize {
  const char* Name;  // as stored in "labels.dls" and in labels
  double WidthMM;
  double HeightMM;
  int Code;  // the printer's paper code
};

// The 27 sizes in the order the paper lists show them; the last is "User".
std::span<const TMVPaperSize> PaperSizes();
// "User": a free paper size, taken from the definition or the label.
const TMVPaperSize& UserPaperSize();
// The size of that name (compared without case); nullptr when not listed.
const TMVPaperSize* FindPaperSize(const QString& name);
