/*
 * Builds the symbol dialog with two tabs: one page of the symbol font's characters with a page
 * spin box, and a scrolled grid of the predefined symbols. The spin box drives ShowPage, which
 * sets the character grid's first code and the page label. The grid's PageStep moves the spin box
 * by whole pages. A pick in either grid goes through Change to the symbol, then repaints the
 * predefined grid so its mark frame follows the symbol's number.
 */
#include "elements/ui/prop_sym.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editor/float_edit.h"
#include "elements/symbol/symbol.h"
#include "elements/ui/char_grid.h"
#include "elements/ui/symbol_grid.h"

namespace {
constexpr int kCellSize = 26;
constexpr int kCharPixels = 18;
}  // namespace

TPropSym::TPropSym(TMVSymbol& symbol, TColor markColor, const TMVLanguageFile& texts, const TDialogChoices& choices,
                   QWidget* parent)
    : TElementDialog(symbol, texts, choices, parent), FSymbol(symbol) {
  setWindowTitle(FTexts.Text(TMVLangText::MvSymbolProp));
  FPages = new QTabWidget(this);

  auto* characters = new QWidget(FPages);
  FChars = new TMvCharGrid(kColumns, kRows, kCellSize, characters);
  QFont font(symbol.FontName());
  font.setBold(symbol.Bold());
  FChars->SetCharFont(font, kCharPixels);
  FPageLabel = new QLabel(characters);
  FPage = new TMvSpinEditFloat(characters);
  FPage->SetDigits(0);
  FPage->SetMaxValue(kLastPage);
  // The symbol's StartChar picks the opening page, clamped to 0 … kLastPage so the spin box never
  // starts outside its own range.
  FPage->SetAsInteger(std::clamp(symbol.StartChar(), 0, kLastPage));
  // Room for the highest page beside the buttons.
  FPage->setMinimumWidth(FPage->fontMetrics().horizontalAdvance(QString::number(kLastPage * 10)) +
                         FPage->sizeHint().width());
  auto* pageRow = new QHBoxLayout;
  pageRow->addWidget(FPageLabel);
  pageRow->addWidget(FPage);
  pageRow->addStretch();
  auto* charLayout = new QVBoxLayout(characters);
  charLayout->addLayout(pageRow);
  charLayout->addWidget(FChars);
  FPages->addTab(characters, FTexts.Text(TMVLangText::MvEPCharacter));

  // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
  FSymbols = new TSymbolGrid(symbol, markColor);
  FScroller = new QScrollArea(FPages);
  FScroller->setWidget(FSymbols);
  FScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Two rows and a half in view, and the full width of the rows.
  FScroller->setMinimumSize(FSymbols->sizeHint().width() + FScroller->verticalScrollBar()->sizeHint().width() + 4,
                            FChars->sizeHint().height());
  FPages->addTab(FScroller, FTexts.Text(TMVLangText::MvEPPredefined));
  // A number other than 0 means a predefined symbol is in use, so the dialog opens on that tab;
  // ShowPage uses the same test for the character case.
  if (symbol.Number() != 0) FPages->setCurrentIndex(1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FPages);
  AddButtons(layout);
  // SetFixedSize makes the dialog take its layout's size and stops the user from resizing it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(FPage, &TMvSpinEditFloat::Changed, this, &TPropSym::ShowPage);
  connect(FChars, &TMvCharGrid::PageStep, this,
          [this](int step) { FPage->SetAsInteger(std::clamp(FPage->AsInteger() + step, 0, kLastPage)); });
  connect(FChars, &TMvCharGrid::Picked, this, [this](int code) {
    // The picked code becomes the symbol's character as a single UTF-16 unit.
    Change([&] { FSymbol.SetCharacter(QChar(static_cast<char16_t>(code))); });
    // The predefined grid frames the cell equal to FSymbol.Number(), so it is repainted after
    // every pick.
    FSymbols->update();
  });
  connect(FSymbols, &TSymbolGrid::Picked, this, [this](int number) {
    Change([&] { FSymbol.SetNumber(number); });
    FSymbols->update();
  });
  connect(FSymbols, &TSymbolGrid::CurrentMoved, this, [this](const QRect& cell) {
    // The vertical margin of one cell height around the centre keeps the whole cell, and some room
    // beyond it, in view after a keyboard move.
    FScroller->ensureVisible(cell.center().x(), cell.center().y(), 0, cell.height());
  });
  // The spin box got its value before the connect above, so the first page is shown by this direct
  // call.
  ShowPage();
  // Scrolls the predefined grid so that the keyboard's starting cell is visible when the dialog
  // opens.
  FScroller->ensureVisible(0, FSymbols->CellRect(FSymbols->Current()).bottom());
}

void TPropSym::ShowPage() {
  const int page = std::clamp(FPage->AsInteger(), 0, kLastPage);
  // Page p starts at p × CodesPerPage. For example, page 3 starts at 3 × CodesPerPage, and the
  // label shows that code and the one CodesPerPage further on.
  const int first = page * FChars->CodesPerPage();
  FChars->SetFirstCode(first);
  FPageLabel->setText(QStringLiteral("[%1-%2]   %3: ")
                          .arg(first)
                          .arg(first + FChars->CodesPerPage())
                          .arg(FTexts.Text(TMVLangText::MvEPPage)));
  // The keyboard starts on the symbol's character when it is on this page.
  const int cell = FSymbol.Number() == 0 ? FSymbol.Character().unicode() - first : -1;
  // cell is the character's offset from the page's first code, or -1 for a predefined symbol. An
  // offset outside 0 … CodesPerPage − 1 means the character is on another page, and the keyboard
  // position is then left as it is.
  if (cell >= 0 && cell < FChars->CodesPerPage()) FChars->SetCurrent(cell);
}
