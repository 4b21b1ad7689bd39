#pragma once

// The label properties dialog: sizes and paper, printing and counters,
// background and frame, and the data the label is bound to. Every control
// writes to the document at once through its setters.

#include <QDialog>

#include "editor/color_swatch.h"
#include "platform/language_file.h"

class QTabWidget;
class TMVCustomLab;
class TMVPrinter;
class TPropLabBack;
class TPropLabData;
class TPropLabPrint;
class TPropLabSizes;

// The tabs, in the order of the page numbers ShowProp is given.
enum class TPropLabTab : int { tbSizes = 0, tbPrint = 1, tbBack = 2, tbData = 3 };

class TFPropLab : public QDialog {
  Q_OBJECT

 public:
  // tab outside 0 ... 3 opens the sizes. printer, when given, shows its
  // printable area on the miniature while the label shows margins.
  TFPropLab(TMVCustomLab& lab, int tab, const TMVPrinter* printer = nullptr, QWidget* parent = nullptr);
  // Stores the label's name.
  ~TFPropLab() override;

  // How the colour swatches ask for a colour; tests answer for the user.
  TColorSwatch::TChooser ChooseColor;

  QTabWidget* Tabs() const { return FTabs; }
  // nullptr when the document has no data access.
  TPropLabData* Data() const { return FData; }

  void done(int result) override;

 private:
  TMVCustomLab& FLab;
  TMVLanguageFile FTexts;
  QTabWidget* FTabs = nullptr;
  TPropLabSizes* FSizes = nullptr;
  TPropLabPrint* FPrint = nullptr;
  TPropLabBack* FBack = nullptr;
  TPropLabData* FData = nullptr;
};
