#pragma once

// Code elements drawn on a white page through the painter surface, the way
// printing and previews draw them, with a quiet border around the symbol.

#include <QImage>

#include "model/binding/record_cursor.h"
#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "model/element.h"
#include "model/fake_editor.h"

// One record of text fields, the current record of a data-bound label.
class TOneRecord : public TMVRecordCursor {
 public:
  // The fields are fixed when the record opens; their values are not.
  explicit TOneRecord(QStringList names);
  void Set(const QString& name, const QString& value);

 protected:
  std::vector<TColumn> DoOpen() override;
  void DoClose() override {}
  void DoRequery(bool) override {}
  void DoFirst() override {}
  void DoLast() override {}
  int DoMoveBy(int) override { return 0; }
  bool DoEof() const override { return false; }
  bool DoBof() const override { return false; }
  int DoRecordCount() override { return 1; }
  int DoRecNo() const override { return 1; }
  const TMVValue& DoValue(int index) override { return FValues.at(static_cast<size_t>(index)); }
  void DoPost(bool, const std::vector<std::pair<int, TMVValue>>&) override {}
  void DoDelete() override {}

 private:
  QStringList FNames;
  std::vector<TMVValue> FValues;
};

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
