#pragma once

// Enumerations shared across the label model. Ordinals are stored in label
// files and undo records; never reorder them.

#include <cstdint>

// Element kinds (one byte in files).
enum class TMVEle : uint8_t {
  dePoint = 0,
  deLine = 1,
  deText = 2,
  deBar = 3,
  deRect = 4,
  deSymbol = 5,
  deAddText = 6,
  deImage = 7,
  deParagraph = 8,
  deTable = 9,
  deAskText = 10,
  dePolyText = 11,
  deLayout = 12,
  dePdf417 = 13,
  deColRowLay = 14,
  deDataMatrix = 15,
  deQRCode = 16,
};

// Where a label is being drawn.
enum class TMVDrawType : uint8_t { tdLab = 0, tdPrint = 1, tdPreview = 2, tdOpenDialog = 3 };

// Whether data elements take their content from the record, counters or both.
enum class TMVFillType : uint8_t { ftNone = 0, ftField = 1, ftCounter = 2, ftFieldCounter = 3 };
// Whether data elements take the current record's field values, or the
// counters' values, for this fill type.
constexpr bool FillsFields(TMVFillType fill) {
  return fill == TMVFillType::ftField || fill == TMVFillType::ftFieldCounter;
}
constexpr bool FillsCounters(TMVFillType fill) {
  return fill == TMVFillType::ftCounter || fill == TMVFillType::ftFieldCounter;
}

enum class TMVLabelType : uint8_t { ltRect = 0, ltCircle = 1 };
enum class TMVFrameStyle : uint8_t { fsNone = 0, fsOneLine = 1, fsTwoLine = 2 };
enum class TMVBackStyle : uint8_t {
  biNone = 0,
  biImage = 1,
  biGradHor = 2,
  biGradVer = 3,
  biGraCircle = 4,
  biHalf1 = 5,
  biHalf2 = 6,
  biQuarter = 7,
};

// Text anchors: left/centre/right combined with bottom/top/centre.
enum class TTextAlign : uint8_t {
  taLeBo = 0,
  taCeBo = 1,
  taRiBo = 2,
  taLeTo = 3,
  taCeTo = 4,
  taRiTo = 5,
  taLeCe = 6,
  taCeCe = 7,
  taRiCe = 8,
};

// Paragraph alignment.
enum class TTextFormat : uint8_t { tfLeft = 0, tfRight = 1, tfCenter = 2, tfJustify = 3 };

// Placement inside the label or a layout cell; 5..14 place, 0..4 never do.
enum class TMVEleAlign : uint8_t {
  eaLeft = 0,
  eaTop = 1,
  eaRight = 2,
  eaBottom = 3,
  eaCenter = 4,
  eaLeftTop = 5,
  eaLeftCenter = 6,
  eaLeftBottom = 7,
  eaCenterTop = 8,
  eaCenterCenter = 9,
  eaCenterBottom = 10,
  eaRigthTop = 11,
  eaRigthCenter = 12,
  eaRigthBottom = 13,
  eaNone = 14,
};

// How the editor shows and drags an element.
enum class TMVSelType : uint8_t {
  stPoint = 0,
  stLine = 1,
  stColRow = 2,
  stRect = 3,
  stRefTrimLine = 4,
  stRefExtLine = 5,
  stRefJoinLine = 6,
  stRefRect = 7,
};

enum class TMVAlignPos : uint8_t {
  epLeft = 0,
  epTop = 1,
  epRight = 2,
  epBottom = 3,
  epFirstLeft = 4,
  epFirstTop = 5,
  epFirstRight = 6,
  epFirstBottom = 7,
};

enum class TMVPrintKind : uint8_t { pkDriver = 0 };

// Where the editor snaps (stored in label files).
enum class TMVSnap : uint8_t { snPoint = 0, snGrid = 1, snNone = 2 };
