// The data tab over the sample database: choosing the table binds it, the
// data flag makes its record count the number of labels, the grid shows
// the fields the user sees, and quick filters narrow the records.

#include "model/ui/prop_lab_data.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

#include "data/dm.h"
#include "data/sample_database.h"
#include "editor/float_edit.h"
#include "model/binding/date_time.h"
#include "model/custom_lab.h"
#include "model/ui/prop_lab.h"
#include "model/ui/record_grid_model.h"
#include "support/scripted_front_end.h"

namespace {
class PropLabDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(BuildSampleDatabase(QStringLiteral(MARVIK_EXAMPLES_DIR "/database/products.sql"),
                                  Dir.filePath(QStringLiteral("marvik_data.db"))),
              QString());
    ASSERT_TRUE(Data.ConectaDatosSqlite());
    Data.CargaDatos(Lab.Datasets());
    Lab.SetCursorSource(&Data);
    Lab.SetFrontEnd(&Prompts);
    Lab.DataAccessType = TMVDataAccessType::daDataSet;
    Lab.OpenCloseData = true;
  }
  template <class W = QWidget>
  static W* Find(const QWidget& dialog, const char* name) {
    auto* w = dialog.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static int Column(const TMVRecordGridModel& model, const QString& field) {
    for (int c = 0; c < model.columnCount(); ++c)
      if (model.Field(c)->FieldName() == field) return c;
    return -1;
  }

  QTemporaryDir Dir;
  TDM Data{Dir.path()};
  TMVCustomLab Lab;
  TScriptedFrontEnd Prompts;
};

TEST_F(PropLabDataTest, BindingCountsRecordsAndQuickFiltersNarrowThem) {
  TFPropLab dialog(Lab, 3);
  TPropLabData& page = *dialog.Data();
  auto* table = Find<QComboBox>(dialog, "Table");
  ASSERT_GE(table->findText(QStringLiteral("PRODUCTS")), 0);
  page.ChooseTable(QStringLiteral("PRODUCTS"));
  ASSERT_NE(Lab.DataSet(), nullptr);
  EXPECT_EQ(Lab.DatasetName, QStringLiteral("PRODUCTS"));

  Find<QCheckBox>(dialog, "DataBase")->setChecked(true);
  EXPECT_TRUE(Lab.ExtractData);
  EXPECT_EQ(Lab.PrintInfo().NumLabs(), 12);
  EXPECT_EQ(Find<QLabel>(dialog, "Records")->text(), QStringLiteral("12"));
  // Bound to data: the number of labels comes from the records; from and to
  // choose among them.
  EXPECT_FALSE(Find(dialog, "NumLabs")->isEnabled());
  EXPECT_TRUE(Find(dialog, "FirstLab")->isEnabled());
  EXPECT_EQ(Find<TMvSpinEditFloat>(dialog, "LastLab")->MaxValue(), 12);

  auto& model = *static_cast<TMVRecordGridModel*>(Find<QTableView>(dialog, "Grid")->model());
  EXPECT_EQ(model.rowCount(), 12);
  EXPECT_EQ(model.columnCount(), 7);  // the picture and the note are left out
  EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("WEIGHT (KG)"));
  const int name = Column(model, QStringLiteral("NAME"));
  ASSERT_GE(name, 0);
  EXPECT_EQ(model.data(model.index(2, name), Qt::DisplayRole).toString(), QStringLiteral("BAKER'S LOAF"));
  // Dates read as dates, as the record entry shows them, not as day numbers.
  const int packed = Column(model, QStringLiteral("PACKEDON"));
  ASSERT_GE(packed, 0);
  Lab.DataSet()->First();
  EXPECT_EQ(model.data(model.index(0, packed), Qt::DisplayRole).toString(),
            FormatDateTimeText(Lab.DataSet()->FieldByName(QStringLiteral("PACKEDON")).AsDateTime(), QLocale()));
  EXPECT_TRUE(model.data(model.index(0, packed), Qt::DisplayRole).toString().contains(QStringLiteral("2024")));

  page.AddQuickFilter(2, name, QStringLiteral("="));
  EXPECT_EQ(Lab.DataSet()->Filter(), QStringLiteral("([NAME] = 'BAKER''S LOAF')"));
  EXPECT_TRUE(Lab.DataSet()->Filtered());
  EXPECT_EQ(Lab.PrintInfo().NumLabs(), 1);
  EXPECT_EQ(model.rowCount(), 1);
  const int stock = Column(model, QStringLiteral("STOCK"));
  page.AddQuickFilter(0, stock, QStringLiteral(">"));
  EXPECT_EQ(Lab.DataSet()->Filter(), QStringLiteral("([NAME] = 'BAKER''S LOAF') AND ([STOCK] > 25)"));
  EXPECT_EQ(model.rowCount(), 0);

  // A date compares as the day number it is stored as.
  page.DeleteFilter();
  page.AddQuickFilter(0, packed, QStringLiteral("="));
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.data(model.index(0, name), Qt::DisplayRole).toString(), QStringLiteral("OLIVE OIL"));

  // A condition the data set refuses (a missing number) is reported and the
  // filter stays as it was.
  page.DeleteFilter();
  page.AddQuickFilter(0, stock, QStringLiteral(">"));  // more than the olive oil's 120
  ASSERT_EQ(model.rowCount(), 4);
  EXPECT_EQ(model.data(model.index(3, name), Qt::DisplayRole).toString(), QStringLiteral("DARK CHOCOLATE"));
  page.AddQuickFilter(3, Column(model, QStringLiteral("ORGANIC")), QStringLiteral("="));  // NULL
  EXPECT_EQ(Prompts.Errors.size(), 1);
  EXPECT_EQ(Lab.DataSet()->Filter(), QStringLiteral("([STOCK] > 120)"));
  EXPECT_TRUE(Lab.DataSet()->Filtered());
  EXPECT_EQ(model.rowCount(), 4);
  Prompts.Errors.clear();

  page.DeleteFilter();
  EXPECT_TRUE(Lab.DataSet()->Filter().isEmpty());
  EXPECT_EQ(Lab.PrintInfo().NumLabs(), 12);
  EXPECT_TRUE(Prompts.Errors.isEmpty()) << Prompts.Errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PropLabDataTest, TheQuantityFieldIsChosenAmongTheNumericFieldsOnceBound) {
  Lab.PrintInfo().SetQuantityField(QStringLiteral("GONE"));
  TFPropLab dialog(Lab, 3);
  auto* quantity = Find<QComboBox>(dialog, "QuantityField");
  // Unbound: only the stored name, kept as it is.
  EXPECT_FALSE(quantity->isEnabled());
  EXPECT_EQ(quantity->currentText(), QStringLiteral("GONE"));

  dialog.Data()->ChooseTable(QStringLiteral("PRODUCTS"));
  Find<QCheckBox>(dialog, "DataBase")->setChecked(true);
  ASSERT_TRUE(quantity->isEnabled());
  QStringList offered;
  for (int i = 0; i < quantity->count(); ++i) offered << quantity->itemText(i);
  EXPECT_EQ(offered, (QStringList{"", "ID_TABLE", "STOCK", "WEIGHTKG", "PRICE", "GONE"}));
  EXPECT_EQ(Lab.PrintInfo().QuantityField(), QStringLiteral("GONE"));

  quantity->setCurrentIndex(quantity->findText(QStringLiteral("STOCK")));
  EXPECT_EQ(Lab.PrintInfo().QuantityField(), QStringLiteral("STOCK"));
  EXPECT_TRUE(Lab.Modified());
  quantity->setCurrentIndex(0);
  EXPECT_TRUE(Lab.PrintInfo().QuantityField().isEmpty());
}

TEST_F(PropLabDataTest, ATableThatIsNotThereUnbindsTheLabel) {
  TFPropLab dialog(Lab, 3);
  dialog.Data()->ChooseTable(QStringLiteral("PRODUCTS"));
  ASSERT_NE(Lab.DataSet(), nullptr);
  dialog.Data()->ChooseTable(QStringLiteral("NO SUCH TABLE"));
  EXPECT_EQ(Lab.DataSet(), nullptr);
  EXPECT_EQ(Find<QTableView>(dialog, "Grid")->model()->rowCount(), 0);
}
}  // namespace
