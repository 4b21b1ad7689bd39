#pragma once

// What the sheet miniature draws: a sheet of labels with every length in
// one unit, whichever that is.

#include <QRectF>
#include <optional>

class TMVCustomLab;
class TMVPrinter;
struct TMVLabelDef;

struct TMVSheetPicture {
  double PaperWidth = 210;
  double PaperHeight = 297;
  bool Landscape = false;  // the paper lies on its long side
  double Width = 60;
  double Height = 35;
  double MarLeft = 5;
  double MarTop = 10;
  double DiHor = 4;
  double DiVer = 4;
  int NuHor = 7;  // rows
  int NuVer = 3;  // labels in a row
  bool Round = false;
  // The cell printing starts at (from 1); 0 marks none.
  int FirstRow = 0;
  int FirstCol = 0;
  // The printable area of the printer on the paper, when it is shown.
  std::optional<QRectF> Printable;

  // The paper's extent across and down the miniature.
  double Across() const { return Landscape ? PaperHeight : PaperWidth; }
  double Down() const { return Landscape ? PaperWidth : PaperHeight; }
};

// The document's sheet; with a printer and ShowMargins also its printable area.
TMVSheetPicture SheetPictureOf(const TMVCustomLab& lab, const TMVPrinter* printer);
// A ready-made sheet, in its own unit.
TMVSheetPicture SheetPictureOf(const TMVLabelDef& def);
