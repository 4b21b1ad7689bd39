// The table dialog: title, columns and their pages, through the table's
// setters, with the limit of ten columns.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "elements/sample_data.h"
#include "elements/table/table.h"
#include "elements/ui/font_box.h"
#include "elements/ui/order_list.h"
#include "elements/ui/prop_table.h"
#include "elements_ui/dialog_fixture.h"

namespace {
class TableDialogTest : public DialogTest {
 protected:
  // Each test starts from a table placed on the label with an empty undo list, so later UndoCount
  // checks count only what the dialog did.
  TableDialogTest() {
    table = Add<TMVTable>(TMVEle::deTable);
    table->SetFromRect({1000, 1000}, {9000, 6000}, false);
    Lab.ClearUndoRedo();
  }
  // Chooses a field of the list with the keyboard, as the user does.
  static void ChooseField(QComboBox* box, const QString& field) {
    box->setFocus();
    // ASSERT_GE returns only from this helper when the field is not listed. The caller keeps
    // running, and its own checks then fail.
    const int target = box->findText(field);
    ASSERT_GE(target, 0) << qPrintable(field);
    // The loop presses Down or Up one item at a time, so each step goes through the box's keyboard
    // handling just as a user's key would.
    while (box->currentIndex() != target)
      QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
  }
  TMVTable* table = nullptr;
};

TEST_F(TableDialogTest, AddTakesTheChosenFieldAsCaptionAndStopsAtTenColumns) {
  TSampleBinding data;
  // The bound sample data supplies the field names the combo box offers, such as LOT and QUANTITY.
  data.Bind(Lab, 1);
  TPropTable dialog(*table, TMVLanguageFile(), {});
  dialog.show();
  dialog.Pages()->setCurrentIndex(1);
  ChooseField(dialog.Field(), QStringLiteral("LOT"));
  // Choosing a field while the table has no column only sets what Add will use; it makes no
  // column.
  EXPECT_EQ(table->ColumnCount(), 0);  // choosing with no column changes nothing
  // Add makes a column that takes the chosen field both as its field and as its title, in one undo
  // step.
  QTest::mouseClick(dialog.ColumnList()->Add(), Qt::LeftButton);
  ASSERT_EQ(table->ColumnCount(), 1);
  EXPECT_EQ(table->Column(0)->FieldName(), QStringLiteral("LOT"));
  EXPECT_EQ(table->Column(0)->Title(), QStringLiteral("LOT"));
  EXPECT_EQ(Lab.UndoCount(), 1);
  // Another field for the selected column becomes its caption too, one step.
  ChooseField(dialog.Field(), QStringLiteral("QUANTITY"));
  EXPECT_EQ(table->Column(0)->FieldName(), QStringLiteral("QUANTITY"));
  EXPECT_EQ(table->Column(0)->Title(), QStringLiteral("QUANTITY"));
  EXPECT_EQ(dialog.ColumnList()->List()->item(0)->text(), QStringLiteral("QUANTITY"));
  EXPECT_EQ(Lab.UndoCount(), 2);
  Lab.Undo();
  EXPECT_EQ(table->Column(0)->Title(), QStringLiteral("LOT"));

  // Twelve more clicks would give 13 columns, but the count stops at kMaxColumns and the selection
  // rests on the last column.
  for (int i = 0; i < 12; ++i) QTest::mouseClick(dialog.ColumnList()->Add(), Qt::LeftButton);
  EXPECT_EQ(table->ColumnCount(), TPropTable::kMaxColumns);
  EXPECT_EQ(dialog.ColumnList()->List()->count(), TPropTable::kMaxColumns);
  EXPECT_EQ(dialog.ColumnList()->Current(), TPropTable::kMaxColumns - 1);
}

TEST_F(TableDialogTest, ColumnPagesMoveAndDeleteActOnTheSelectedColumn) {
  for (const char* title : {"A", "B", "C"}) {
    // AddColumn takes ownership of the new column and returns a plain pointer to it.
    TMVColumn* c = table->AddColumn(std::make_unique<TMVColumn>(table));
    c->SetTitle(QLatin1String(title));
  }
  // Clearing the undo list after the setup keeps these three columns out of the count of 4 below.
  Lab.ClearUndoRedo();
  TPropTable dialog(*table, TMVLanguageFile(), {});
  dialog.show();
  dialog.Pages()->setCurrentIndex(1);
  QListWidget* list = dialog.ColumnList()->List();
  list->setCurrentRow(1);
  // Header page: bold caption and a new text; footer page: shown, as a sum.
  dialog.ColumnPages()->setCurrentIndex(1);
  QTest::mouseClick(dialog.HeaderFont()->Style(TFontPart::Bold), Qt::LeftButton);
  EXPECT_TRUE(table->Column(1)->TitleBold());
  dialog.HeaderText()->selectAll();
  QTest::keyClicks(dialog.HeaderText(), QStringLiteral("Qty"));
  EXPECT_EQ(table->Column(1)->Title(), QStringLiteral("Qty"));
  EXPECT_EQ(list->item(1)->text(), QStringLiteral("Qty"));
  dialog.ColumnPages()->setCurrentIndex(2);
  // The click lands near the left edge at mid-height, on the check box's indicator.
  QTest::mouseClick(dialog.FooterVisible(), Qt::LeftButton, {}, QPoint(8, dialog.FooterVisible()->height() / 2));
  EXPECT_TRUE(table->Column(1)->ShowFooter());
  dialog.Summary()->setFocus();
  // Home moves the summary box to its first entry, which the test expects to be a sum.
  QTest::keyClick(dialog.Summary(), Qt::Key_Home);
  EXPECT_EQ(table->Column(1)->FooterType(), TMVFooterType::ftSum);
  // One step each: bold, the typed caption, the footer, the summary.
  EXPECT_EQ(Lab.UndoCount(), 4);
  Lab.Undo();
  // One undo reverts only the last of the four steps, so the footer type goes back to its earlier
  // value, a count, while the bold caption stays.
  EXPECT_EQ(table->Column(1)->FooterType(), TMVFooterType::ftCount);

  // Down swaps it with the column after it and keeps it selected.
  QTest::mouseClick(dialog.ColumnList()->Down(), Qt::LeftButton);
  EXPECT_EQ(table->Column(2)->Title(), QStringLiteral("Qty"));
  EXPECT_EQ(dialog.ColumnList()->Current(), 2);
  // The selected column is now the last one, so Down has nowhere to go.
  EXPECT_FALSE(dialog.ColumnList()->Down()->isEnabled());
  // Delete removes the selected column, Qty, and leaves A and C.
  QTest::mouseClick(dialog.ColumnList()->Delete(), Qt::LeftButton);
  ASSERT_EQ(table->ColumnCount(), 2);
  EXPECT_EQ(table->Column(0)->Title(), QStringLiteral("A"));
  EXPECT_EQ(table->Column(1)->Title(), QStringLiteral("C"));
}

TEST_F(TableDialogTest, TheTitleFollowsTheGeneralPage) {
  Expect<TPropTable>([&](TPropTable& d) {
    // The style click and the alignment click each make their own undo step, which is why two are
    // counted below.
    d.TitleFont()->Style(TFontPart::Italic)->click();
    d.TitleFont()->AlignButton(TTextFormat::tfRight)->click();
  });
  Editor.LabelDblClick();
  EXPECT_TRUE(table->Title().Italic);
  EXPECT_EQ(table->Title().Alignment, TTextFormat::tfRight);
  EXPECT_EQ(Lab.UndoCount(), 2);
}

TEST_F(TableDialogTest, TheTextsComeFromTheDocumentsLanguageFile) {
  // The document names a Spanish language file, found through an environment variable. The
  // dialog's window title, tab and button texts are expected to be read from it.
  Lab.IniTranslate = qEnvironmentVariable("MARVIK_LANGUAGES") + QStringLiteral("/marvik-es.ini");
  QStringList seen;
  QStringList buttons;
  Expect<TPropTable>([&](TPropTable& d) {
    seen << d.windowTitle() << d.Pages()->tabText(1);
    for (const QPushButton* b : d.findChildren<QPushButton*>()) buttons << b->text();
  });
  Editor.LabelDblClick();
  EXPECT_EQ(seen, (QStringList{QStringLiteral("Propiedades de la tabla"), QStringLiteral("Columnas")}));
  EXPECT_TRUE(buttons.contains(QStringLiteral("Aceptar")));
  EXPECT_TRUE(buttons.contains(QStringLiteral("Subir")));
}
}  // namespace
