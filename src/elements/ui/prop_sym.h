/*
 * Declares the symbol dialog, which edits a TMVSymbol in place through a character page and a
 * predefined-symbol page. The constants size the character grid and cap its page spin box, and the
 * accessors expose the widgets.
 */
#pragma once

// The symbol dialog: a character of the symbol's font, page by page, or
// one of the predefined symbols.

#include "elements/ui/element_dialog.h"

class QLabel;
class QScrollArea;
class QTabWidget;
class TMVSymbol;
class TMvCharGrid;
class TMvSpinEditFloat;
class TSymbolGrid;

class TPropSym : public TElementDialog {
  Q_OBJECT

 public:
  // Cells across the character grid; kRows gives the cells down.
  static constexpr int kColumns = 16;
  static constexpr int kRows = 15;
  // Highest page the spin box allows; pages count from 0.
  static constexpr int kLastPage = 5000;

  TPropSym(TMVSymbol& symbol, TColor markColor, const TMVLanguageFile& texts, const TDialogChoices& choices,
           QWidget* parent = nullptr);

  QTabWidget* Pages() const { return FPages; }
  TMvCharGrid* Characters() const { return FChars; }
  TMvSpinEditFloat* Page() const { return FPage; }
  QLabel* PageLabel() const { return FPageLabel; }
  TSymbolGrid* Symbols() const { return FSymbols; }
  QScrollArea* SymbolScroller() const { return FScroller; }

 private:
  void ShowPage();

  // A reference: the symbol must outlive the dialog.
  TMVSymbol& FSymbol;
  QTabWidget* FPages;
  TMvCharGrid* FChars;
  TMvSpinEditFloat* FPage;
  QLabel* FPageLabel;
  TSymbolGrid* FSymbols;
  QScrollArea* FScroller;
};
