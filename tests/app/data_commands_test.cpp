// The data commands of the main window: the filter chooser from the status
// bar and spreadsheet export of the label's table through its filter.

#include "app/data_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/main_window.h"
#include "app/status_panels.h"
#include "data/data_definition.h"
#include "data/dm.h"
#include "data/ui/add_data_dialog.h"
#include "data/ui/filter_chooser.h"
#include "elements/element_kinds.h"
#include "model/binding/field_type.h"
#include "model/custom_lab.h"
#include "support/scripted_front_end.h"
#include "support/test_support.h"

namespace {
// Runs act on the modal dialog of class TDialog the next event loop shows.
template <class TDialog>
void WhenShown(std::function<void(TDialog&)> act) {
  // A zero-delay single shot fires once the event loop runs again, which is inside the modal loop
  // of the dialog the next trigger opens, so WhenShown must be called before that trigger.
  QTimer::singleShot(0, [act] {
    // When the active modal widget is missing or is not a TDialog, act never runs and the test
    // records a failure instead.
    if (auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget())) return act(*dialog);
    ADD_FAILURE() << "no dialog showing";
  });
}

TEST(DataCommands, TheChosenFilterShowsInTheStatusBarAndNarrowsTheExport) {
  RegisterElementKinds();
  QTemporaryDir dir;
  auto prompts = std::make_unique<TScriptedFrontEnd>();
  TScriptedFrontEnd& user = *prompts;
  TFMain window(QString(), dir.path(), std::move(prompts));
  TDM& data = *window.Session().Data();
  TDataDefinition def(data.ZConnect());
  // The table, its integer field and the filter are defined here, and their ids are kept so that
  // ActiveFilter can be checked against the filter id later.
  const int table = def.AddTable(QStringLiteral("Items"));
  const int qty = def.AddField(table, QStringLiteral("Qty"), tcInteger);
  const int big = def.AddFilter(table, QStringLiteral("Big"));
  def.SaveFilterConditions(big, {{0, qty, 0, 0, 1, QStringLiteral("5")}});
  // Eight rows with Qty 1 to 8. The export below expects only 6, 7 and 8, so the Big condition
  // keeps three of the eight rows.
  for (int i = 1; i <= 8; ++i) data.ZConnect().Exec(QStringLiteral("INSERT INTO ITEMS (QTY) VALUES (?)"), {qint64{i}});
  // The data is loaded into the label's datasets, so ITEMS can be found by name before anything is
  // chosen or exported.
  data.CargaDatos(window.MVLab().Datasets());
  ASSERT_TRUE(window.MVLab().FindDataset(QStringLiteral("ITEMS"), false, false));

  window.MVLab().ExtractData = true;
  TStatusPanels& status = window.Status();
  // Before any choice is made, the panel reads "Not filtered".
  EXPECT_EQ(status.FilterName(), QStringLiteral("Not filtered"));
  window.show();
  // The window must be exposed so that the status bar has its real width when the click position
  // is worked out from it.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  WhenShown<TFSelFiltro>([](TFSelFiltro& chooser) {
    // Row 1 is the entry the test expects to be Big, as the checks after the click confirm.
    chooser.List()->setCurrentRow(1);
    chooser.accept();
  });
  // A click on the filter panel, right of the pointer's.
  QStatusBar* bar = window.statusBar();
  // A point 20 pixels in from the right edge, at half the bar's height, lands on the filter panel,
  // and clicking it opens the chooser answered above.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 20, bar->height() / 2));
  EXPECT_EQ(status.FilterName(), QStringLiteral("Big"));
  // The commands object is found as a child of the window, and its ActiveFilter must equal the id
  // that AddFilter returned.
  auto* commands = window.findChild<TDataCommands*>();
  ASSERT_TRUE(commands);
  EXPECT_EQ(commands->ActiveFilter(), big);

  // The scripted front end answers the save dialog with this path.
  user.SaveName = dir.filePath(QStringLiteral("big.csv"));
  // The table chooser is accepted as offered, so the export uses the label's table.
  WhenShown<QInputDialog>([](QInputDialog& tables) { tables.accept(); });
  window.findChild<QAction*>(QStringLiteral("ExportCsv"))->trigger();
  // The header line QTY followed by the three rows that pass the filter.
  EXPECT_EQ(ReadFileBytes(user.SaveName), "QTY\n6\n7\n8\n");
  EXPECT_EQ(user.Messages.back(), QStringLiteral("3 records exported to ") + user.SaveName);
  // Exporting over an existing file asks first; No keeps the file.
  QFile file(user.SaveName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("kept");
  file.close();
  // The first pass answers No, which must keep "kept". The second answers Yes, which overwrites
  // the file with the same export as before.
  for (const TMVAnswer answer : {TMVAnswer::anNo, TMVAnswer::anYes}) {
    // Each pass scripts exactly one answer, for the overwrite question.
    user.Answers = {answer};
    WhenShown<QInputDialog>([](QInputDialog& tables) { tables.accept(); });
    window.findChild<QAction*>(QStringLiteral("ExportCsv"))->trigger();
    ASSERT_FALSE(user.Questions.isEmpty());
    EXPECT_EQ(user.Questions.back(), QStringLiteral("Overwrite %1 ?").arg(user.SaveName));
    EXPECT_EQ(ReadFileBytes(user.SaveName), answer == TMVAnswer::anNo ? "kept" : "QTY\n6\n7\n8\n");
  }

  // Deleting the active filter in the data definition leaves nothing filtered.
  user.Answers = {TMVAnswer::anYes};
  WhenShown<TFAddData>([](TFAddData& definition) {
    // The filter is found by name anywhere in the tree. value(0) yields null if it is absent,
    // which would leave no current item.
    definition.Tree()->setCurrentItem(definition.Tree()->findItems(QStringLiteral("Big"), Qt::MatchRecursive).value(0));
    definition.DeleteFilter();
    definition.accept();
  });
  window.findChild<QAction*>(QStringLiteral("DataDef"))->trigger();
  // An ActiveFilter of 0 stands for no filter, the state the status panel shows as "Not filtered".
  EXPECT_EQ(commands->ActiveFilter(), 0);
  EXPECT_EQ(status.FilterName(), QStringLiteral("Not filtered"));
  EXPECT_EQ(window.MVLab().DataSet()->Name(), QStringLiteral("ITEMS"));  // found again after the reload
}
}  // namespace

TEST(DataCommands, ChoosingAFilterWithoutATableSaysSo) {
  RegisterElementKinds();
  QTemporaryDir dir;
  auto prompts = std::make_unique<TScriptedFrontEnd>();
  TScriptedFrontEnd& user = *prompts;
  TFMain window(QString(), dir.path(), std::move(prompts));
  // With no table defined, choosing a filter shows one message and no chooser.
  window.findChild<QAction*>(QStringLiteral("SelFiltro"))->trigger();
  ASSERT_EQ(user.Messages.size(), 1);
  // The message text comes from the window's language table, so it follows the chosen language.
  EXPECT_EQ(user.Messages[0], window.Languages().Text(TMVLangText::MVMselectable));
}
