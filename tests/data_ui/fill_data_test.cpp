/*
 * Tests the fill-data dialog, which shows one tab page per table: PRODUCTS as the master page and
 * LOTS as its detail. Each page lays out one control per field, using TFillLayout, and holds a
 * grid of the records. The tests check where controls are placed and how wide they are, how a
 * picture is stored, deleting a master record together with its lots, linking new lots to the
 * master record on show, narrowing with a filter, and a data folder with no tables at all.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include "data/ui/fill_data_dialog.h"
#include "data/ui/fill_layout.h"
#include "data_ui_fixture.h"
#include "model/binding/date_time.h"
#include "model/binding/field_type.h"
#include "support/test_support.h"

namespace {
class FillData : public ::testing::Test, public TDataUiFixture {
 protected:
  FillData() {
    // Adds three lots: two for product 1 and one for product 2. Product 3 has none.
    for (int parent : {1, 1, 2})
      Dm.ZConnect().Exec(QStringLiteral("INSERT INTO LOTS (ID_PARENT,LOT) VALUES (?,?)"),
                         {qint64{parent}, QStringLiteral("L%1").arg(parent)});
  }
  // The dialog is shown before it is returned, so its controls have their real sizes and positions
  // when the tests read them.
  std::unique_ptr<TFFillData> Open() {
    auto dialog = std::make_unique<TFFillData>(Dm, User, Languages, TFillFormats{}, Dir.path());
    dialog->show();
    return dialog;
  }
  int Rows(TFillPage* page) { return page->Grid()->model()->rowCount(); }
};

TEST(FillLayout, ColumnsBreakWhereAControlWouldEndTooLow) {
  struct TCase {
    int Line;
    std::vector<int> Types;
    std::vector<QPoint> Tops;  // of each field's label (its check box for YES/NO)
  };
  // Text fields stack 48 apart, a 19-pixel label plus a 29-pixel control. The eighth would start
  // at 344 and so begins a new column at x 344. A note needs 19+95=114: from 248 it would end at
  // 362, lower than the text at 296 that ends at 344, so it moves to a new column.
  const std::vector<TCase> cases{
      {__LINE__,
       std::vector<int>(8, tcText),
       {{8, 8}, {8, 56}, {8, 104}, {8, 152}, {8, 200}, {8, 248}, {8, 296}, {344, 8}}},
      // The note does not fit below the fifth line: a new column before its label.
      {__LINE__,
       {tcText, tcText, tcText, tcText, tcText, tcNote},
       {{8, 8}, {8, 56}, {8, 104}, {8, 152}, {8, 200}, {344, 8}}},
      {__LINE__, {tcYesNo, tcImage, tcDateTime}, {{8, 8}, {8, 27}, {8, 172}}},
  };
  for (const TCase& c : cases) {
    TFillLayout layout;
    for (size_t i = 0; i < c.Types.size(); ++i) {
      EXPECT_EQ(layout.Place(FillFitHeight(c.Types[i])), c.Tops[i]) << "row at line " << c.Line << ", field " << i;
      const int type = c.Types[i];
      layout.Advance(type == tcYesNo ? 19 : 19 + (type == tcNote ? 95 : type == tcImage ? 126 : 29));
    }
  }
}

TEST_F(FillData, BuildsAControlPerFieldAndAGridOfTheRecords) {
  const int photo = Definition().AddField(Products, QStringLiteral("Photo"), tcImage);
  Q_UNUSED(photo);
  Definition().AddField(Products, QStringLiteral("Notes"), tcNote);
  auto dialog = Open();
  TFillPage* master = dialog->MasterPage();
  ASSERT_TRUE(master && dialog->DetailPage());
  EXPECT_EQ(dialog->Pages()->tabText(0), QStringLiteral("PRODUCTS"));
  EXPECT_EQ(dialog->Pages()->tabText(1), QStringLiteral("LOTS"));
  EXPECT_EQ(master->Caption(QStringLiteral("CODE"))->pos(), QPoint(8, 8));
  EXPECT_EQ(master->Control(QStringLiteral("CODE"))->geometry().topLeft(), QPoint(8, 27));
  // Room for its 13 characters: 13 of 7.4 pixels at least, and every digit
  // in view even with the cursor after the last.
  auto* code = qobject_cast<QLineEdit*>(master->Control(QStringLiteral("CODE")));
  EXPECT_GE(code->width(), 96);
  code->setText(QStringLiteral("8412345000010"));
  code->end(false);
  code->grab();
  // With the cursor after the last digit, the first character is still at the left edge, so the
  // text has not scrolled.
  EXPECT_EQ(code->cursorPositionAt(QPoint(4, code->height() / 2)), 0);
  EXPECT_EQ(master->Caption(QStringLiteral("ORGANIC")), nullptr);  // the check box carries the name
  EXPECT_EQ(qobject_cast<QCheckBox*>(master->Control(QStringLiteral("ORGANIC")))->text(), QStringLiteral("ORGANIC"));
  EXPECT_EQ(master->Control(QStringLiteral("NOTES"))->size(), QSize(330, 89));
  // Product 1's price of 2.5 is shown with three decimals and the currency sign.
  EXPECT_EQ(qobject_cast<QLineEdit*>(master->Control(QStringLiteral("PRECIO")))->text(), QStringLiteral("2.500 €"));
  EXPECT_EQ(master->Grid()->model()->columnCount(), 4);  // no note, no picture
  EXPECT_EQ(Rows(master), 3);
  // Product 1 is shown first, and it owns two of the three lots.
  EXPECT_EQ(Rows(dialog->DetailPage()), 2);  // the lots of the first product
  SaveShot(*dialog, QStringLiteral("fill_data"));

  // A picture chosen for the record is stored byte for byte.
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QString file = Dir.filePath(QStringLiteral("red.png"));
  image.save(file);
  User.OpenName = file;
  // User.OpenName is the file the scripted user picks when a file is asked for. A click on the
  // picture control loads it into record 1.
  QTest::mouseClick(master->Control(QStringLiteral("PHOTO")), Qt::LeftButton);
  EXPECT_EQ(Query(QStringLiteral("SELECT hex(PHOTO) FROM PRODUCTS WHERE ID_TABLE = 1")).value(0).toLatin1(),
            ReadFileBytes(file).toHex().toUpper());
  EXPECT_FALSE(qobject_cast<QLabel*>(master->Control(QStringLiteral("PHOTO")))->pixmap().isNull());
}

TEST_F(FillData, ADateAndItsTimeShowWholeSideBySide) {
  Definition().AddField(Products, QStringLiteral("Packed"), tcDateTime);
  auto dialog = Open();
  auto* date = qobject_cast<QDateEdit*>(dialog->MasterPage()->Control(QStringLiteral("PACKED")));
  ASSERT_NE(date, nullptr);
  date->setDate(QDate(2026, 12, 13));
  auto* time = dialog->MasterPage()->findChild<QTimeEdit*>();
  ASSERT_NE(time, nullptr);
  EXPECT_GE(date->width(), date->sizeHint().width());
  EXPECT_GE(time->width(), time->sizeHint().width());
  // The time editor sits to the right of the date editor and does not overlap it.
  EXPECT_GT(time->x(), date->geometry().right());
  // The grid's column shows the date and time whole.
  QTableView* grid = dialog->MasterPage()->Grid();
  const int column = grid->model()->columnCount() - 1;
  const QString shown = FormatDateTimeText(46384.957627, QLocale());  // 28 Dec 2026 22:58:58
  EXPECT_GT(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(shown)) << shown.toStdString();
}

TEST_F(FillData, DeletingAMasterRecordAsksOnceAndTakesItsLots) {
  auto dialog = Open();
  QTableView* grid = dialog->MasterPage()->Grid();
  // Delete in a field edits the text, never the record.
  auto* code = qobject_cast<QLineEdit*>(dialog->MasterPage()->Control(QStringLiteral("CODE")));
  code->setFocus();
  // The key goes to the line edit, so no delete question is asked.
  QTest::keyClick(code, Qt::Key_Delete);
  EXPECT_TRUE(User.Questions.isEmpty());

  User.Answers = {TMVAnswer::anNo};
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(User.Questions, QStringList{"DELETE RECORD?"});
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM PRODUCTS")), QStringList{"3"});
  User.Answers = {TMVAnswer::anYes};
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(User.Questions.size(), 2);
  // Product 1, the record shown, is deleted, and so are both of its lots. The lot of product 2
  // remains, and it is the only row left in the detail grid.
  EXPECT_EQ(Query(QStringLiteral("SELECT ID_TABLE FROM PRODUCTS")), (QStringList{"2", "3"}));
  EXPECT_EQ(Query(QStringLiteral("SELECT ID_PARENT FROM LOTS")), QStringList{"2"});
  EXPECT_EQ(Rows(dialog->DetailPage()), 1);
}

TEST_F(FillData, LinkedRecordsBelongToTheMasterRecordShown) {
  auto dialog = Open();
  dialog->Navigator()[3]->click();  // last product, which has no lots
  EXPECT_EQ(Rows(dialog->DetailPage()), 0);
  dialog->Pages()->setCurrentIndex(1);
  QTest::keyClick(dialog->DetailPage()->Grid(), Qt::Key_Insert);
  auto* lot = qobject_cast<QLineEdit*>(dialog->DetailPage()->Control(QStringLiteral("LOT")));
  EXPECT_TRUE(lot->hasFocus() || !dialog->isActiveWindow());
  QTest::keyClicks(lot, QStringLiteral("NEW"));
  dialog->Navigator()[7]->click();  // post
  // The posted lot takes product 3 as its parent, because product 3 was the master record on show
  // when it was inserted.
  EXPECT_EQ(Query(QStringLiteral("SELECT ID_PARENT FROM LOTS WHERE LOT = 'NEW'")), QStringList{"3"});
  EXPECT_EQ(Rows(dialog->DetailPage()), 1);
  dialog->Pages()->setCurrentIndex(0);
  dialog->Navigator()[0]->click();  // first product
  // Going back to product 1 reloads the detail grid with its two lots, and the control shows the
  // first of them.
  EXPECT_EQ(Rows(dialog->DetailPage()), 2);
  EXPECT_EQ(qobject_cast<QLineEdit*>(dialog->DetailPage()->Control(QStringLiteral("LOT")))->text(),
            QStringLiteral("L1"));
}

TEST_F(FillData, TheFilterListNarrowsTheMasterRecords) {
  auto dialog = Open();
  QComboBox* filters = dialog->Filters();
  ASSERT_EQ(filters->count(), 2);
  EXPECT_EQ(filters->itemText(0), QStringLiteral("Not filtered"));
  filters->setCurrentIndex(1);  // PRECIO < 5
  // The prices are 2.5, 5 and 7.5, so only product 1 is below 5.
  EXPECT_EQ(Rows(dialog->MasterPage()), 1);
  // A green background marks that a filter is in force, and going back to row 0 clears it.
  EXPECT_EQ(filters->palette().color(QPalette::Base), QColor(0, 255, 0));
  filters->setCurrentIndex(0);
  EXPECT_EQ(Rows(dialog->MasterPage()), 3);
  EXPECT_NE(filters->palette().color(QPalette::Base), QColor(0, 255, 0));

  // Sorting by a grid title.
  dialog->MasterPage()->Grid()->horizontalHeader()->sectionClicked(2);  // STOCK
  EXPECT_EQ(dialog->MasterPage()->Cursor().SortField(), QStringLiteral("STOCK"));
}

TEST(FillDataEmpty, SaysThereAreNoTables) {
  QTemporaryDir dir;
  TScriptedFrontEnd user;
  TDM dm(dir.path(), &user);
  ASSERT_TRUE(dm.ConectaDatosSqlite());
  TMVLanguages languages;
  TFFillData dialog(dm, user, languages, TFillFormats{}, dir.path());
  EXPECT_EQ(user.Errors, QStringList{"NO TABLES DEFINED. YOU NEED ADD ALMOST ONE."});
  EXPECT_EQ(dialog.Pages()->count(), 0);
  // With no pages, Insert and Delete must simply return.
  dialog.Insert();
  dialog.Delete();
}
}  // namespace
