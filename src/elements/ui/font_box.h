#pragma once

// The font of one kind of text in a dialog: name, height, colours, style
// and alignment, each change reported as it happens. The table's title,
// value, header and footer cells and the poly-text's parts all use it, each
// binding it to the setters of its own object.

#include <QWidget>
#include <functional>
#include <optional>

#include "elements/ui/dialog_support.h"
#include "model/model_types.h"
#include "surface/color.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class TMvSpinEditFloat;

struct TFontChoice {
  QString FontName;
  float FontHeight = 0;  // in the document's unit
  TColor FontColor = clBlack;
  TColor BackColor = clWhite;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  TTextFormat Align = TTextFormat::tfLeft;
};

enum class TFontPart : uint8_t { Name, Height, FontColor, BackColor, Bold, Italic, Underline, Align };

// Which rows the box shows besides name, height, font colour and style.
struct TFontRows {
  std::optional<TMVLangText> BackColor;  // its caption
  TMVLangText FontColor = TMVLangText::MvEPFontColor;
  bool Align = true;
};

class TFontBox : public QWidget {
  Q_OBJECT

 public:
  TFontBox(const TFontRows& rows, const QStringList& fonts, const TMVLanguageFile& texts, const TDialogChoices& choices,
           QWidget* parent = nullptr);

  // Shows a choice without reporting it.
  void Show(const TFontChoice& choice);
  const TFontChoice& Choice() const { return FChoice; }
  // The rows, for the page to add its own.
  QFormLayout* Form() const { return FForm; }

  QComboBox* FontName() const { return FName; }
  TMvSpinEditFloat* FontHeight() const { return FHeight; }
  TColorSwatch* FontColor() const { return FFontColor; }
  TColorSwatch* BackColor() const { return FBackColor; }
  QCheckBox* Style(TFontPart part) const;
  // The alignment's button of a value; nullptr without the row.
  QAbstractButton* AlignButton(TTextFormat value) const;

  std::function<void(TFontPart part, const TFontChoice& choice)> OnChange;

 private:
  void Report(TFontPart part);

  TFontChoice FChoice;
  bool FShowing = false;
  QFormLayout* FForm;
  QComboBox* FName;
  TMvSpinEditFloat* FHeight;
  TColorSwatch* FFontColor;
  TColorSwatch* FBackColor = nullptr;
  QCheckBox* FBold;
  QCheckBox* FItalic;
  QCheckBox* FUnderline;
  QButtonGroup* FAlign = nullptr;
};

// The setters of one object that a font box drives; null members are rows
// the object does not have.
template <class T>
struct TFontSetters {
  void (T::*FontName)(const QString&) = nullptr;
  void (T::*FontHeight)(float) = nullptr;
  void (T::*FontColor)(TColor) = nullptr;
  void (T::*BackColor)(TColor) = nullptr;
  void (T::*Bold)(bool) = nullptr;
  void (T::*Italic)(bool) = nullptr;
  void (T::*Underline)(bool) = nullptr;
  void (T::*Align)(TTextFormat) = nullptr;
};

// Passes one reported change to the object's setter.
template <class T>
void ApplyFontChoice(T& target, const TFontSetters<T>& s, TFontPart part, const TFontChoice& c) {
  auto call = [&target](auto setter, const auto& value) {
    if (setter) (target.*setter)(value);
  };
  switch (part) {
    case TFontPart::Name:
      return call(s.FontName, c.FontName);
    case TFontPart::Height:
      return call(s.FontHeight, c.FontHeight);
    case TFontPart::FontColor:
      return call(s.FontColor, c.FontColor);
    case TFontPart::BackColor:
      return call(s.BackColor, c.BackColor);
    case TFontPart::Bold:
      return call(s.Bold, c.Bold);
    case TFontPart::Italic:
      return call(s.Italic, c.Italic);
    case TFontPart::Underline:
      return call(s.Underline, c.Underline);
    case TFontPart::Align:
      return call(s.Align, c.Align);
  }
}
