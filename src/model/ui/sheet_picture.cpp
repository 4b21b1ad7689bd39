/*
 * Fills a TMVSheetPicture either from a document's measure and print info or from a ready-made
 * label definition, copying every length in the source's own unit.
 */
#include "model/ui/sheet_picture.h"

#include "model/custom_lab.h"
#include "platform/label_definition.h"
#include "print/printer_metrics.h"

TMVSheetPicture SheetPictureOf(const TMVCustomLab& lab, const TMVPrinter* printer) {
  const TMVMeasure& m = lab.Measure();
  const TMVPrintInfo& info = lab.PrintInfo();
  TMVSheetPicture s;
  s.PaperWidth = m.PaperWidth();
  s.PaperHeight = m.PaperHeight();
  // A nonzero orientation means landscape.
  s.Landscape = info.Orientation() != 0;
  s.Width = m.Width();
  s.Height = m.Height();
  s.MarLeft = m.MarLeft();
  s.MarTop = m.MarTop();
  s.DiHor = m.DiHor();
  s.DiVer = m.DiVer();
  s.NuHor = m.NuHor();
  s.NuVer = m.NuVer();
  s.Round = m.LabelType() == TMVLabelType::ltCircle;
  s.FirstRow = info.FirstRow();
  s.FirstCol = info.FirstCol();
  // The printer's margins are in internal units. The printable width and height are the raw paper
  // size minus both margins, converted only after the subtraction.
  if (lab.ShowMargins && printer) {
    const TMVPrinterMetrics metrics = PrinterMetrics(lab, *printer);
    const auto units = [&](int32_t n) { return static_cast<double>(lab.InternalToUnits(n)); };
    s.Printable = QRectF(units(metrics.MarginLeft), units(metrics.MarginTop),
                         units(m.PaperWidthRaw() - metrics.MarginLeft - metrics.MarginRight),
                         units(m.PaperHeightRaw() - metrics.MarginTop - metrics.MarginBottom));
  }
  return s;
}

TMVSheetPicture SheetPictureOf(const TMVLabelDef& def) {
  TMVSheetPicture s;
  // Lengths in the definition's unit; a listed paper's size in that unit too.
  s.PaperWidth = def.PaperWidthMM() / def.MM(1);
  s.PaperHeight = def.PaperHeightMM() / def.MM(1);
  s.Width = def.Width;
  // Type 1 is round, so the height is set to the width and each cell stays a circle. This picture
  // has no first cell and no printable area.
  s.Height = def.LabelType == 1 ? def.Width : def.Height;
  s.MarLeft = def.MarLeft;
  s.MarTop = def.MarTop;
  s.DiHor = def.DiHor;
  s.DiVer = def.DiVer;
  s.NuHor = def.NuHor;
  s.NuVer = def.NuVer;
  s.Round = def.LabelType == 1;
  return s;
}
