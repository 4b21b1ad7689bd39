/*
 * Tests the CSV import dialog on files written into the fixture's temporary folder. Load reads a
 * file and fills the preview grid and a grid of columns, one row per CSV column, whose cells hold
 * combo boxes: a guessed type in cell 1 and, when appending, a target field in cell 2. accept then
 * either creates a new table or appends to an existing one. The tests check the rows that end up
 * in SQLite and the errors the scripted user receives.
 */
#include "data/ui/csv_import_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>

#include "data_ui_fixture.h"
#include "model/binding/field_type.h"
#include "support/test_support.h"

namespace {
class ImportDialog : public ::testing::Test, public TDataUiFixture {
 protected:
  // Every call writes to the same file name, and the dialog proposes that base name, "new items",
  // as the name of the new table.
  QString File(const QByteArray& bytes) {
    const QString path = Dir.filePath(QStringLiteral("new items.csv"));
    WriteFileBytes(path, bytes);
    return path;
  }
  // Returns null when the cell holds no combo box.
  QComboBox* Cell(int row, int column) { return qobject_cast<QComboBox*>(dialog.Columns()->cellWidget(row, column)); }

  TFImportCsv dialog{Dm, User, Languages};
};

TEST_F(ImportDialog, PreviewsGuessesTypesAndImportsIntoANewTable) {
  // The separator is a semicolon, and the quoted "Oil; extra" stays a single value.
  ASSERT_TRUE(
      dialog.Load(File("\xEF\xBB\xBF"
                       "Code;Name;Price;Packed\n"
                       "001;\"Oil; extra\";3,5;2024-05-01\n"
                       "002;Salt;0,9;2024-05-02\n")));
  dialog.show();
  SaveShot(dialog, QStringLiteral("csv_import_new"));
  EXPECT_EQ(dialog.TableName()->text(), QStringLiteral("new items"));
  // The header line names the columns, so only the two data lines appear in the preview.
  EXPECT_EQ(dialog.Preview()->rowCount(), 2);
  EXPECT_EQ(dialog.Preview()->item(0, 1)->text(), QStringLiteral("Oil; extra"));
  std::vector<int> types;
  for (int r = 0; r < 4; ++r) types.push_back(Cell(r, 1)->currentData().toInt());
  // Codes keep their leading zeros as text.
  EXPECT_EQ(types, (std::vector<int>{tcText, tcText, tcDecimal, tcDateTime}));
  Cell(1, 1)->setCurrentIndex(tcNote);
  // The user names a field and leaves a column out.
  dialog.Columns()->item(2, 0)->setText(QStringLiteral("Cost (€)"));
  // The last entry of the type list leaves the column out, so no PACKED column is created.
  Cell(3, 1)->setCurrentIndex(Cell(3, 1)->count() - 1);
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Result().Rows, 2);
  EXPECT_EQ(dialog.Progress()->value(), dialog.Progress()->maximum());
  // The table name loses its space and becomes NEWITEMS. The renamed column is stored as COST, and
  // "3,5" is stored as 3.5.
  EXPECT_EQ(Query(QStringLiteral("SELECT CODE || '|' || NAME || '|' || COST FROM NEWITEMS")),
            (QStringList{"001|Oil; extra|3.5", "002|Salt|0.9"}));
  // The field keeps the typed caption in upper case as its user name, while the column name drops
  // the space and the symbols.
  EXPECT_EQ(Query(QStringLiteral("SELECT USR_NAME FROM DEF_FIELDS WHERE NAME = 'COST'")), QStringList{"COST (€)"});
  EXPECT_TRUE(Query(QStringLiteral("SELECT name FROM pragma_table_info('NEWITEMS') WHERE name = 'PACKED'")).isEmpty());
}

TEST_F(ImportDialog, AppendsThroughTheChosenFieldsAndABrokenRowKeepsTheDialogOpen) {
  // Here the separator is a comma. Headers match the PRODUCTS fields regardless of case, so stock
  // maps to STOCK and code to CODE, while remark matches nothing and is left out.
  ASSERT_TRUE(dialog.Load(File("stock,code,remark\n4,C9,fine\nmany,C10,bad\n")));
  dialog.SetAppend(true);
  dialog.show();
  SaveShot(dialog, QStringLiteral("csv_import_append"));
  EXPECT_EQ(dialog.Tables()->currentText(), QStringLiteral("PRODUCTS"));
  EXPECT_EQ(Cell(0, 2)->currentData().toString(), QStringLiteral("STOCK"));
  EXPECT_EQ(Cell(1, 2)->currentData().toString(), QStringLiteral("CODE"));
  EXPECT_EQ(Cell(2, 2)->currentText(), QStringLiteral("(left out)"));
  dialog.accept();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(User.Errors, QStringList{"Line 3, column 1: \"many\" is no value for the field STOCK"});
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM PRODUCTS")), QStringList{"3"});

  // The user leaves the column out and tries again.
  Cell(0, 2)->setCurrentIndex(0);
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Both lines are appended after the fixture's three records, which hold ids 1 to 3.
  EXPECT_EQ(Query(QStringLiteral("SELECT CODE FROM PRODUCTS WHERE ID_TABLE > 3")), (QStringList{"C9", "C10"}));
}

TEST_F(ImportDialog, AFileThatCannotBeReadIsReported) {
  EXPECT_FALSE(dialog.Load(Dir.filePath(QStringLiteral("missing.csv"))));
  EXPECT_EQ(User.Errors.size(), 1);
  EXPECT_FALSE(dialog.Load(File("a,b\n\"open,1\n")));
  EXPECT_EQ(User.Errors.back(), QStringLiteral("Line 2: a quoted field is not closed"));
}
}  // namespace
