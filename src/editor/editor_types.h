#pragma once

// Enumerations and small records of the design editor.

#include <cstdint>

#include "model/editor_marks.h"
#include "surface/geometry.h"

enum class TMVZoom : uint8_t {
  zm50 = 0,
  zm75 = 1,
  zm100 = 2,
  zm125 = 3,
  zm150 = 4,
  zm175 = 5,
  zm200 = 6,
  zm250 = 7,
  zm300 = 8,
  zm350 = 9,
  zm400 = 10,
  zm450 = 11,
  zm500 = 12,
  zmWidth = 13,
  zmFitAll = 14,
};

enum class TMVDrawTool : uint8_t {
  dwLine = 0,
  dwRect = 1,
  dwText = 2,
  dwBarCode = 3,
  dwSelection = 4,
  dwSymbol = 5,
  dwAddText = 6,
  dwImage = 7,
  dwParagraph = 8,
  dwTable = 9,
  dwAskText = 10,
  dwPolyText = 11,
  dwLayout = 12,
  dwExtendLine = 13,
  dwTrimLine = 14,
  dwJoinLines = 15,
  dwPdf417 = 16,
  dwDataMatrix = 17,
  dwQRCode = 18,
};

enum class TMVineMove : uint8_t { lmNone = 0, lmOrto = 1 };
enum class TMVSelectStyle : uint8_t { ssRect = 0, ssDotRect = 1, ssLines = 2, ssDotLines = 3 };
enum class TMVAction : uint8_t { acNone = 0, acSelLineToAdjust = 1, acSelRefLineOrRect = 2, acSelRefLine = 3 };

// The canvas drag mode that UpdateEditor chooses for the selection.
enum class TMVDrag : uint8_t { drgNone = 0, drgLine = 1, drgObject = 2, drgSizes = 3, drgAligns = 4, drgMulti = 5 };

// What an element drag moves.
enum class TMVDragType : uint8_t {
  dtMove = 0,
  dtTop = 1,
  dtLeft = 2,
  dtBottom = 3,
  dtRight = 4,
  dtPoint1 = 5,
  dtPoint2 = 6,
  dtLine = 7,
  dtMulti = 8,
  dtColumn = 9,
  dtRow = 10,
};

enum class TMVGridDraw : uint8_t { gdPoints = 0, gdLines = 1 };
enum class TMVRulerStyle : uint8_t { rsStyle01 = 0, rsStyle02 = 1, rsStyle03 = 2, rsStyle04 = 3 };

// A data marker at the top-left of its image, canvas pixels.
struct TMvSim {
  uint16_t Tipo = 0;
  TPoint Pos;
};
