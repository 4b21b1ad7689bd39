#pragma once

// One part of a poly-text: a fixed text or a field of the current record,
// in its own font and colours, with the application identifier it
// contributes when the poly-text is a barcode.

#include <QString>

#include "model/model_types.h"
#include "surface/color.h"
#include "surface/geometry.h"

class TMVPolyText;
class TMVReader;
class TMVWriter;

class TMVDataPoly {
 public:
  // A new part appended to the owner's list; with undo set, the owner is
  // recorded for undo first.
  static TMVDataPoly* Create(TMVPolyText* owner, bool undo);
  // The same with a field name, an identifier and a text, and a repaint.
  static TMVDataPoly* Create(TMVPolyText* owner, bool undo, const QString& fieldName, const QString& ia,
                             const QString& text);
  explicit TMVDataPoly(TMVPolyText* owner) : FOwner(owner) {}

  TMVPolyText* Owner() const { return FOwner; }

  const QString& Text() const { return FText; }
  void SetText(const QString& value);
  // The name the user sees; setting resolves a field caption of the master.
  QString FieldName() const;
  void SetFieldName(const QString& value);
  const QString& FieldNameRaw() const { return FFieldName; }
  const QString& Format() const { return FFormat; }
  void SetFormat(const QString& value);
  // The application identifier placed before the value in barcode mode.
  const QString& IA() const { return FIA; }
  void SetIA(const QString& value);
  bool Database() const { return FDatabase; }
  void SetDatabase(bool value);
  bool AddPar() const { return FAddPar; }
  void SetAddPar(bool value);

  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TColor FontColor() const { return FFontColor; }
  void SetFontColor(TColor value);
  const QString& FontName() const { return FFontName; }
  void SetFontName(const QString& value);
  float FontHeight() const;
  void SetFontHeight(float value);
  int32_t FontHeightRaw() const { return FFontHeight; }
  bool Bold() const { return FBold; }
  void SetBold(bool value);
  bool Italic() const { return FItalic; }
  void SetItalic(bool value);
  bool Underline() const { return FUnderline; }
  void SetUnderline(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool FloatAsDateTime() const { return FFloatAsDateTime; }

  // What the part shows on this target with this fill type: the field's
  // value when printing bound data, else its text.
  QString Value(TMVDrawType drawType, TMVFillType fill) const;

  // Computed when the poly-text draws: the part's top-left and size.
  TPoint FTL;
  TSize FSize;
  QString FCalcText;

  void WriteRecord(TMVWriter& w) const;
  void ReadRecord(TMVReader& r);

 private:
  friend class TMVPolyText;
  // The part setter pattern: record the poly-text, store, repaint, mark modified.
  template <class T>
  void Update(T& field, const T& value, bool repaint = true);

  TMVPolyText* FOwner;
  QString FFieldName;
  QString FFormat;
  QString FText;
  QString FIA;
  TColor FColor = clWhite;
  TColor FFontColor = clBlack;
  int32_t FFontHeight = 400;
  QString FFontName = QStringLiteral("Arial");
  bool FBold = false;
  bool FItalic = false;
  bool FUnderline = false;
  bool FDatabase = false;
  bool FAddPar = true;
  bool FTransparent = true;
  bool FFloatAsDateTime = false;
};
