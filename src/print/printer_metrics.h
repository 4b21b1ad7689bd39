#pragma once

// The print settings that come from the current printer: its resolution,
// printable area and unprintable margins, in the label's units.

#include <cstdint>

class TMVCustomLab;
class TMVPrintInfo;
class TMVPrinter;

struct TMVPrinterMetrics {
  int32_t DpiH = 0;
  int32_t DpiV = 0;
  int32_t Width = 0;  // printable area, whole millimetres x 100
  int32_t Height = 0;
  int32_t MarginLeft = 0;  // 1/100 mm
  int32_t MarginTop = 0;
  int32_t MarginRight = 0;
  int32_t MarginBottom = 0;
};

// Read at each call, since the current printer and its paper can change.
TMVPrinterMetrics PrinterMetrics(const TMVCustomLab& lab, const TMVPrinter& printer);

// TMVPrintInfo's Assign from settings whose margins, size and resolution
// are those of printer.
void AssignPrintInfo(TMVPrintInfo& dest, const TMVPrintInfo& source, const TMVPrinterMetrics& printer);
