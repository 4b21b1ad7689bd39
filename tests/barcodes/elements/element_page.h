#pragma once

// Code elements drawn on a white page through the painter surface, the way
// printing and previews draw them, with a quiet border around the symbol.

#include <QImage>

#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "model/element.h"
#include "model/fake_editor.h"
#include "support/one_record.h"

// A document whose kind factory knows the barcode kinds, with a current
// record whose fields data-bound elements print.
class TCodeLab : public TMVCustomLab {
 public:
  TCodeLab();
  TOneRecord Record{{QStringLiteral("SKU"), QStringLiteral("LOT")}};
};

// The element's box in label units, as its last editor drawing left it.
TRect DrawnFrame(TMVElement& element);

// The element drawn for target at dpi, moved so that its box starts 5 mm
// from the page's top-left corner (and put back afterwards); 5 mm of white
// all round.
QImage RenderElement(TMVElement& element, int dpi, TMVDrawType target = TMVDrawType::tdPreview,
                     TMVFillType fill = TMVFillType::ftNone);

// An editor link that shows its marks and remembers the selection marks it
// was asked to draw.
class TMarkingEditor : public TFakeEditor {
 public:
  bool ShowMarks() const override { return true; }
  TColor MarkColor() const override { return 0xFF0000; }  // blue
  void DrawSelectionMarks(TMVElement&, TMVSurface&, const TMVSelectionMarks& marks) override { Marks.push_back(marks); }
  std::vector<TMVSelectionMarks> Marks;
};
