#pragma once

// What the barcode, QR Code, Data Matrix and PDF417 elements share: one
// anchor point at the symbol's top-left before turning, millimetre
// properties, the text bound data gives a drawing, the crossed placeholder
// for data without a symbol, and the editor's frame and margin marks.

#include <QByteArray>
#include <optional>

#include "model/data_element.h"

class TTurn;

class TMVCodeElement : public TMVData {
 public:
  explicit TMVCodeElement(TMVCustomLab* owner);

  TMVPoints GetPoints() const override { return {FP1, {-1, -1}}; }

 protected:
  static TMVPropInfo AngleProperty();

  // Millimetres (whatever the document's unit) and ratios are stored x 100,
  // halves to even.
  static int32_t Hundredths(double mm);
  static float FromHundredths(int32_t v) { return static_cast<float>(v / 100.0); }
  // Narrow texts reach the encoders in the label files' code page.
  static QByteArray NarrowBytes(const QString& text);

  // The value of the bound field or counter for this drawing, or nullopt
  // when the element shows its own text.
  std::optional<QString> BoundText(TMVDrawType drawType, TMVFillType fill) const {
    return DataValue(drawType, fill, QString());
  }
  // The inspector shows the new value of a property set as a side effect.
  void RefreshProperty(const char* propName);

  // The placeholder of a text without a symbol, size units at the element's
  // position; the element's angle goes back to 0.
  void DrawInvalid(TMVSurface& surface, TPoint po, TMVDrawType drawType, TSize size);
  // The background of the symbol's box, unless transparent.
  void FillBackground(TMVSurface& surface, const TTurn& turn, TSize size) const;

  // After a symbol of the given size (before turning) was drawn: its frame,
  // and in the editor the selection marks and the margin marks, which some
  // kinds show only while not selected.
  struct TMarginMarks {
    int32_t Left = 0;
    int32_t Top = 0;
    bool WhenSelected = true;
  };
  void FinishSymbol(TMVSurface& surface, TPoint po, TMVDrawType drawType, TSize size, const TMarginMarks& marks);

 private:
  void DrawMarginMarks(TMVSurface& surface, const TTurn& turn, TSize size, const TMarginMarks& marks) const;
  void StoreFrame(TMVSurface& surface, TMVDrawType drawType, TSize size);
};
