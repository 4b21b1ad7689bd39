#pragma once

// The font controls of the bar: the font list (the catalogue's selected
// fonts that are installed), the size list in the label's unit, bold,
// italic, underline and the colour. They show the font of the text the
// user picks; each change is applied to the selected texts in one update
// and kept for the next text inserted.

#include <QObject>
#include <optional>

#include "app/command_context.h"
#include "model/units.h"
#include "surface/color.h"

class QAction;
class QComboBox;
class TMVDataText;

class TFontCommands : public QObject {
  Q_OBJECT

 public:
  explicit TFontCommands(const TMVCommandContext& context);

  // Refills the font list from the catalogue's "DEF_FONTS".
  void FillFonts();
  // Refills the size list for the label's unit.
  void FillSizes();
  // The controls' font on every selected text, in one update.
  void Apply();
  void ApplyTo(TMVDataText& text) const;
  // The controls take the font of the first selected text, if any.
  void ShowSelectedFont();

  QComboBox* FontList() const { return FFonts; }
  QComboBox* SizeList() const { return FSizes; }

 private:
  void ChooseColor();
  void ShowColor();
  void TakeFont();
  void TakeSize();
  void ApplySize();

  const TMVCommandContext FContext;
  QComboBox* FFonts = nullptr;
  QComboBox* FSizes = nullptr;
  QAction* FBold = nullptr;
  QAction* FItalic = nullptr;
  QAction* FUnderline = nullptr;
  QAction* FColor = nullptr;
  std::optional<TMVUnits> FSizeUnits;  // none before the first filling
  QString FAppliedSize;                // the size the texts last got or showed
  // True while the lists are refilled: their change signals do nothing.
  bool FReadingFonts = false;
};
