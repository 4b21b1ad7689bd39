#pragma once

// The two-dimensional codes (QR Code, Data Matrix, PDF417): a symbol of
// modules encoded from the element's text whenever the text or a setting of
// the symbol changes, drawn with quiet zones around it.

#include "barcodes/code_element.h"
#include "barcodes/turned_drawing.h"

class TMVModuleCode : public TMVCodeElement {
 public:
  explicit TMVModuleCode(TMVCustomLab* owner);

  void Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) override;

  // Published by the kinds that have them; module sizes in millimetres,
  // margins (quiet zones) in the document's unit.
  float BarWidth() const { return FromHundredths(FBWidth); }
  void SetBarWidth(float value);
  float BHeight() const { return FromHundredths(FBHeight); }
  void SetBHeight(float value);
  // Height to width of the modules; 0 leaves them independent.
  float Ratio() const { return static_cast<float>(FRatio / 100.0); }
  void SetRatio(float value);
  float LeftMargin() const { return ToUnits(FLeftMargin); }
  void SetLeftMargin(float value);
  float TopMargin() const { return ToUnits(FTopMargin); }
  void SetTopMargin(float value);

  int32_t BarWidthRaw() const { return FBWidth; }
  int32_t BHeightRaw() const { return FBHeight; }
  // Whether the text last encoded has a symbol.
  bool SymbolValid() const { return FSymbolValid; }

  static constexpr int32_t kMinBarWidth = 20;
  static constexpr int32_t kMinBHeight = 26;

 protected:
  // The element's own text, shown unless data replaces it.
  virtual QString CodeText() const = 0;
  // Encodes text into the kind's symbol; false when it has none.
  virtual bool EncodeSymbol(const QString& text) = 0;
  virtual TModuleGrid Modules() const = 0;
  // Height of the placeholder drawn instead of a symbol (it is 20 mm wide).
  virtual int32_t PlaceholderHeight() const = 0;
  // Square modules: the height follows the width.
  virtual bool SquareModules() const { return false; }

  // After the text or a setting changed, and after reading a record.
  void Reencode();
  // Records undo, stores, encodes again, repaints and marks modified.
  template <class T>
  bool ChangeSymbol(T& field, const T& value, const char* propName) {
    if (field == value) return false;
    RecordUndo();
    field = value;
    Reencode();
    Repaint(propName);
    Modified();
    return true;
  }

  void WriteGeometry(TMVWriter& w) const;
  void ReadGeometry(TMVReader& r);

  int32_t FBWidth = 30;
  int32_t FBHeight = 30;
  int32_t FLeftMargin = 300;
  int32_t FTopMargin = 0;
  int32_t FRatio = 0;

 private:
  void SymbolFor(const QString& text);
  int32_t HeightForWidth(int32_t width) const;

  QString FSymbolText;
  bool FEncoded = false;
  bool FSymbolValid = false;
};
