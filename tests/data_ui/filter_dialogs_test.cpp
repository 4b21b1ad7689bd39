/*
 * Tests the filter editor and the filter chooser on the fixture's filter Cheap. Each editor row is
 * a set of controls placed directly in the rows area. The helpers tell a row's controls apart by
 * their positions: the field list sits at x 10, and every other control of the row shares its y.
 * The editor works on a working copy that accept writes to DEF_FILTROS_LIN and reject drops. The
 * chooser lists the table's filters below "Not filtered".
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include "data/ui/filter_chooser.h"
#include "data/ui/filter_editor.h"
#include "data_ui_fixture.h"
#include "model/binding/date_time.h"
#include "model/binding/field_type.h"

namespace {
class FilterEditor : public ::testing::Test, public TDataUiFixture {
 protected:
  void Open() {
    editor.Iniciar(Products, Cheap, QStringLiteral("Cheap"));
    editor.show();
  }
  // The field lists of the rows, top to bottom.
  std::vector<QComboBox*> FieldLists() {
    std::vector<QComboBox*> lists;
    for (QComboBox* box : editor.Rows()->findChildren<QComboBox*>())
      if (box->isVisible() && box->x() == 10) lists.push_back(box);
    std::sort(lists.begin(), lists.end(), [](QComboBox* a, QComboBox* b) { return a->y() < b->y(); });
    return lists;
  }
  std::vector<int> RowTops() {
    std::vector<int> tops;
    for (QComboBox* box : FieldLists()) tops.push_back(box->y());
    return tops;
  }
  // A control of the row whose field list is fieldList: the one named, or
  // the only one of its kind.
  template <class T>
  T* InRow(QComboBox* fieldList, const char* name = nullptr) {
    // Only direct children are searched, so the combo boxes and line edits that live inside the
    // date and time editors do not match.
    for (T* widget : editor.Rows()->findChildren<T*>(Qt::FindDirectChildrenOnly))
      if (widget->isVisible() && widget->y() == fieldList->y() &&
          (!name || widget->objectName() == QLatin1String(name)))
        return widget;
    return nullptr;
  }
  // Takes the first visible tool button on the row's line.
  QToolButton* DeleteButton(QComboBox* fieldList) {
    for (QToolButton* button : editor.Rows()->findChildren<QToolButton*>())
      if (button->isVisible() && button->y() == fieldList->y()) return button;
    return nullptr;
  }
  QStringList Stored() {
    // Each condition is flattened into one string: field id, operator, join and value, in the
    // order they were stored.
    return Query(
        QStringLiteral("SELECT ID_FIELD || ' ' || OPERADOR || ' ' || TIPO || ' ' || VALOR FROM "
                       "DEF_FILTROS_LIN ORDER BY ID_LINFILTRO"));
  }

  TFEdFiltro editor{Dm, User, Languages};
};

TEST_F(FilterEditor, RowsCloseTheGapOfADeletedRowAndNewRowsGoUnderTheLast) {
  Open();
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Cheap"));
  // The filter has one stored condition, so there is one row at y 10.
  ASSERT_EQ(RowTops(), std::vector<int>{10});
  QComboBox* first = FieldLists()[0];
  EXPECT_EQ(first->currentText(), QStringLiteral("PRECIO (€)"));
  // The field list offers the four fields of PRODUCTS.
  EXPECT_EQ(first->count(), 4);
  EXPECT_EQ(InRow<QComboBox>(first, "Operator")->currentText(), QStringLiteral("<"));
  EXPECT_EQ(InRow<QLineEdit>(first)->text(), QStringLiteral("5"));

  auto* add = editor.findChild<QPushButton*>(QStringLiteral("AddCondition"));
  QTest::mouseClick(add, Qt::LeftButton);
  QTest::mouseClick(add, Qt::LeftButton);
  // Rows are spaced 28 apart.
  EXPECT_EQ(RowTops(), (std::vector<int>{10, 38, 66}));
  SaveShot(editor, QStringLiteral("filter_editor"));
  QTest::mouseClick(DeleteButton(FieldLists()[1]), Qt::LeftButton);
  // Lets the work queued by the click run before the positions are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(RowTops(), (std::vector<int>{10, 38}));
  QTest::mouseClick(add, Qt::LeftButton);
  // The new row goes under the last row, at 66, and does not fill the gap left at 38.
  EXPECT_EQ(RowTops(), (std::vector<int>{10, 38, 66}));
  EXPECT_EQ(editor.WorkingCopy().size(), 3u);
}

TEST_F(FilterEditor, OkWritesTheWorkingCopyAndCancelDropsIt) {
  Open();
  // Deleting the stored condition and cancelling leaves it stored.
  QTest::mouseClick(DeleteButton(FieldLists()[0]), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_TRUE(FieldLists().empty());
  editor.reject();
  // The operator stored as 2 is the one the editor shows as "<", and the join is still 0.
  EXPECT_EQ(Stored(), QStringList{QStringLiteral("%1 2 0 5").arg(Precio)});

  TFEdFiltro again(Dm, User, Languages);
  again.Iniciar(Products, Cheap, QStringLiteral("Cheap"));
  again.show();
  QComboBox* first = nullptr;
  for (QComboBox* box : again.Rows()->findChildren<QComboBox*>())
    if (box->x() == 10) first = box;
  ASSERT_TRUE(first);
  auto* value = again.Rows()->findChild<QLineEdit*>(QStringLiteral("Value"));
  value->selectAll();
  // The value text is stored as typed, quote included.
  QTest::keyClicks(value, QStringLiteral("O'Brien"));
  again.Rows()->findChild<QComboBox*>(QStringLiteral("Join"))->setCurrentIndex(1);  // OR
  QTest::mouseClick(again.findChild<QPushButton*>(QStringLiteral("AddCondition")), Qt::LeftButton);
  again.accept();
  // The join chosen on the first row is stored as 1. The added row starts on the first field,
  // CODE, with 0 for the operator and join and an empty value.
  EXPECT_EQ(Stored(), (QStringList{QStringLiteral("%1 2 1 O'Brien").arg(Precio), QStringLiteral("%1 0 0 ").arg(Code)}));
}

TEST_F(FilterEditor, ValueControlsFollowTheFieldType) {
  const int packed = Definition().AddField(Products, QStringLiteral("Packed"), tcDateTime);
  Open();
  QComboBox* row = FieldLists()[0];
  auto* value = InRow<QLineEdit>(row);
  QTest::keyClicks(value, QStringLiteral("1"));
  // Switching the field rebuilds the value control, so it is looked up again.
  row->setCurrentIndex(row->findData(Stock));  // INTEGER NUMBER: digits only, "0" to start
  value = InRow<QLineEdit>(row);
  EXPECT_EQ(value->text(), QStringLiteral("0"));
  QTest::keyClicks(value, QStringLiteral("x7"));
  // The letter is refused and the digit goes after the starting "0".
  EXPECT_EQ(value->text(), QStringLiteral("07"));

  row->setCurrentIndex(row->findData(Organic));
  auto* yesNo = InRow<QComboBox>(row, "YesNo");
  ASSERT_TRUE(yesNo);
  EXPECT_EQ(yesNo->currentText(), QStringLiteral("Yes"));
  // For a YES/NO field the operator is fixed at "=" and cannot be changed. The yes/no list stands
  // in for the value, and its row 1 stores "0".
  EXPECT_FALSE(InRow<QComboBox>(row, "Operator")->isEnabled());
  EXPECT_EQ(InRow<QComboBox>(row, "Operator")->currentText(), QStringLiteral("="));
  yesNo->setCurrentIndex(1);
  EXPECT_EQ(editor.WorkingCopy()[0].Valor, QStringLiteral("0"));

  row->setCurrentIndex(row->findData(packed));
  auto* date = InRow<QDateEdit>(row);
  auto* time = InRow<QTimeEdit>(row);
  ASSERT_TRUE(date && time);
  EXPECT_EQ(InRow<QLineEdit>(row)->width(), 21);
  EXPECT_GT(InRow<QLineEdit>(row)->x(), time->geometry().right());
  date->setDate(QDate(2024, 2, 29));
  time->setTime(QTime(6, 30, 15));
  // The stored value reads back through the database's locale to the same date and time.
  const std::optional<double> days = ParseDateTimeText(editor.WorkingCopy()[0].Valor, Dm.Locale());
  ASSERT_TRUE(days);
  EXPECT_EQ(DayCountToDateTime(*days), QDateTime(QDate(2024, 2, 29), QTime(6, 30, 15)));
  // The widest day and month of the year shown whole, four-digit year and all.
  date->setDate(QDate(2024, 12, 28));
  for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{date, time}) {
    const QLineEdit* text = box->findChild<QLineEdit*>();
    ASSERT_TRUE(text);
    EXPECT_LE(text->fontMetrics().horizontalAdvance(text->text()), text->contentsRect().width())
        << text->text().toStdString();
  }
  EXPECT_TRUE(date->text().contains(QStringLiteral("2024")));
  SaveShot(editor, QStringLiteral("filter_editor_types"));
}

TEST(FilterChooser, ListsTheTablesFiltersAndShowsTheChoiceInGreen) {
  TDataUiFixture data;
  const int other = data.Definition().AddFilter(data.Products, QStringLiteral("Organic"));
  TFSelFiltro chooser(data.Dm, data.User, data.Languages);
  chooser.Iniciar(data.Products, other);
  chooser.show();
  QListWidget* list = chooser.List();
  // Three rows: "Not filtered", Cheap and Organic.
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("Not filtered"));
  EXPECT_EQ(chooser.GetId_Filtro(), other);
  EXPECT_EQ(chooser.GetNom_Filtro(), QStringLiteral("Organic"));
  // The list turns green when a filter is chosen. Row 0 chooses no filter, gives id 0 and clears
  // the colour.
  EXPECT_EQ(list->palette().color(QPalette::Base), QColor(0, 255, 0));
  SaveShot(chooser, QStringLiteral("filter_chooser"));
  list->setCurrentRow(0);
  EXPECT_EQ(chooser.GetId_Filtro(), 0);
  EXPECT_NE(list->palette().color(QPalette::Base), QColor(0, 255, 0));

  chooser.Iniciar(data.Products, 12345);  // a filter that is gone: "not filtered"
  // An unknown id falls back to 0.
  EXPECT_EQ(chooser.GetId_Filtro(), 0);
}
}  // namespace
