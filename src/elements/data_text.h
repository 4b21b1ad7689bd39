#pragma once

// The abstract base of every text kind: the string, its font styles and
// character spacing, the shadow and display format fields, the binding that
// shows a bound field's name in the editor, and the font set-up texts and
// paragraphs share.

#include "model/data_element.h"

class TMVDataText : public TMVData {
 public:
  explicit TMVDataText(TMVCustomLab* owner);

  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  // Millimetres whatever the document's unit.
  float Separation() const;
  void SetSeparation(float value);
  bool Bold() const { return FBold; }
  void SetBold(bool value);
  bool Underline() const { return FUnderline; }
  void SetUnderline(bool value);
  bool Italic() const { return FItalic; }
  void SetItalic(bool value);
  const QString& Text() const { return FText; }
  void SetText(const QString& value);

  void SetData(bool value) override;
  void SetFieldName(const QString& value) override;

  // Computed at every draw: the size of the text box.
  TSize Size() const { return FSize; }

 protected:
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

  // Font, text colour, background brush and character spacing of the text.
  void SetCanvasFont(TMVSurface& surface) const;

  TSize FSize;
  TPoint FTL;
  TPoint FShadowGap{50, 50};
  QString FText = QStringLiteral("text");
  QString FDisplayFormat;
  TColor FShadowColor = 0x808080;
  bool FBold = false;
  bool FItalic = false;
  bool FUnderline = false;
  bool FShadow = false;

 private:
  // After a binding change: a bound text shows the field's name in the editor.
  void ShowBoundField(const char* propName);
};
