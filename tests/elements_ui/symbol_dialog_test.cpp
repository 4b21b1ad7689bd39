// The symbol dialog: character pages and the predefined symbols.

#include <QLabel>
#include <QTabWidget>

#include "editor/float_edit.h"
#include "elements/symbol/symbol.h"
#include "elements/ui/char_grid.h"
#include "elements/ui/prop_sym.h"
#include "elements/ui/symbol_grid.h"
#include "elements_ui/dialog_fixture.h"

namespace {
using SymbolDialogTest = DialogTest;

// The checks inside run on the dialog that the row double-click below opens, and they expect it to
// open on page 1, the page of predefined symbols.
TEST_F(SymbolDialogTest, APredefinedSymbolClickSetsTheNumberAndOneUndoRestoresIt) {
  auto* symbol = Add<TMVSymbol>(TMVEle::deSymbol);
  symbol->SetNumber(3);
  Lab.ClearUndoRedo();
  Inspector.Inspect();
  Expect<TPropSym>([](TPropSym& d) {
    EXPECT_EQ(d.Pages()->currentIndex(), 1);
    TSymbolGrid& grid = *d.Symbols();
    // Clicking cell 17 of the grid picks predefined symbol 17, which replaces the number 3 set
    // above.
    Click(&grid, grid.CellRect(17).center());
  });
  DoubleClickRow("Character");
  EXPECT_EQ(symbol->Number(), 17);
  // Clearing the undo list before the dialog opens means this count holds only the dialog's
  // change, so a single undo brings back 3.
  EXPECT_EQ(Lab.UndoCount(), 1);
  Lab.Undo();
  EXPECT_EQ(symbol->Number(), 3);
  // The current symbol is framed in the mark colour, the others in silver.
  TPropSym dialog(*symbol, clRed, TMVLanguageFile(), {});
  dialog.show();
  TSymbolGrid& grid = *dialog.Symbols();
  const QImage picture = grid.grab().toImage();
  // The test samples a point 20 pixels below each cell's top-left corner. Cell 3 is the current
  // symbol and cell 4 is not, so the two samples compare the mark colour with silver.
  const QPoint current = grid.CellRect(3).topLeft() + QPoint(0, 20);
  const QPoint other = grid.CellRect(4).topLeft() + QPoint(0, 20);
  // The grabbed image is in device pixels, so the logical point is scaled by devicePixelRatio
  // before it is read.
  EXPECT_EQ(picture.pixelColor(current * picture.devicePixelRatio()), QColor(Qt::red));
  EXPECT_EQ(picture.pixelColor(other * picture.devicePixelRatio()), QColor(192, 192, 192));
  // The keyboard walks the cells and Enter picks.
  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_Down);
  QTest::keyClick(&grid, Qt::Key_Right);
  QTest::keyClick(&grid, Qt::Key_Enter);
  // From cell 3, Down moves one row, which is kColumns cells, and Right moves one more. Were
  // kColumns 10, Enter would pick 14.
  EXPECT_EQ(symbol->Number(), 3 + TSymbolGrid::kColumns + 1);
}

TEST_F(SymbolDialogTest, TheCharacterPageShowsItsCodesAndAClickSetsTheCharacter) {
  auto* symbol = Add<TMVSymbol>(TMVEle::deSymbol);
  symbol->SetNumber(5);
  Lab.ClearUndoRedo();
  TPropSym dialog(*symbol, clRed, TMVLanguageFile(), {});
  dialog.show();
  dialog.Pages()->setCurrentIndex(0);
  TMvSpinEditFloat* page = dialog.Page();
  page->SetAsInteger(1);
  // Page 1 starts at code 240 because each page holds 240 codes, 16 columns by 15 rows.
  EXPECT_EQ(dialog.PageLabel()->text(), QStringLiteral("[240-480]   PAGE: "));
  TMvCharGrid& grid = *dialog.Characters();
  EXPECT_EQ(grid.CodeAt(0, 0), 240);
  // The last cell, column 15 and row 14, holds 240 + 14*16 + 15 = 479.
  EXPECT_EQ(grid.CodeAt(15, 14), 479);
  Click(&grid, grid.CellRect(2, 1).center());
  // Column 2 of row 1 holds 240 + 16 + 2 = 258. Picking a character sets the number to 0, and
  // together they make one undo step.
  EXPECT_EQ(symbol->Character(), QChar(240 + 16 + 2));
  EXPECT_EQ(symbol->Number(), 0);
  EXPECT_EQ(Lab.UndoCount(), 1);
  // Pages past the 16-bit characters show nothing to pick.
  page->SetAsInteger(TPropSym::kLastPage);
  // A code of -1 marks an empty cell, and clicking it adds no undo step.
  EXPECT_EQ(grid.CodeAt(0, 0), -1);
  Click(&grid, grid.CellRect(0, 0).center());
  EXPECT_EQ(Lab.UndoCount(), 1);
}
}  // namespace
