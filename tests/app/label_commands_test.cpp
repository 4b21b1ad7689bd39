// The label settings commands open the label properties on the page each
// asks for, and the sheet list over the data folder's "labels.dls"; what
// the dialogs change shows in the window afterwards.

#include "app/label_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "app/main_window.h"
#include "model/custom_lab.h"
#include "model/ui/label_defs.h"
#include "model/ui/prop_lab.h"
#include "support/scripted_front_end.h"
#include "support/test_support.h"

namespace {
// Runs once the command's dialog is up, then closes it.
template <class F>
void WhenModal(F look) {
  QTimer::singleShot(0, [look] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    look(dialog);
    qobject_cast<QDialog*>(dialog)->accept();
  });
}

TEST(LabelCommands, EachOpensItsDialogOnItsPage) {
  QTemporaryDir dir;
  TFMain window(QString(), dir.path(), std::make_unique<TScriptedFrontEnd>());
  TMVCustomLab& lab = window.MVLab();
  lab.DataAccessType = TMVDataAccessType::daDataSet;
  struct Case {
    int line;
    const char* command;
    const char* page;
  };
  const Case cases[] = {
      {__LINE__, "ConfSize", "SizesPage"},
      {__LINE__, "ConfPrint", "PrintPage"},
      {__LINE__, "ConfBack", "BackPage"},
      {__LINE__, "ConfData", "DataPage"},
  };
  for (const Case& c : cases) {
    QString shown;
    WhenModal(
        [&shown](QWidget* dialog) { shown = qobject_cast<TFPropLab*>(dialog)->Tabs()->currentWidget()->objectName(); });
    auto* action = window.findChild<QAction*>(QLatin1String(c.command));
    ASSERT_NE(action, nullptr) << c.command;
    action->trigger();
    EXPECT_EQ(shown, QLatin1String(c.page)) << "line " << c.line;
  }

  WriteFileBytes(lab.LabelDefs, "^CD^|0|A4|1|210|297|117|117|0|10|46,5|21|1|2\r\n");
  WhenModal([](QWidget* dialog) {
    auto* defs = qobject_cast<TFLabelDefs*>(dialog);
    ASSERT_NE(defs, nullptr);
    EXPECT_EQ(defs->Definitions().Count(), 1);
    defs->findChild<QPushButton*>(QStringLiteral("Assign"))->click();
  });
  window.findChild<QAction*>(QStringLiteral("ConfLista"))->trigger();
  EXPECT_EQ(lab.Measure().LabelType(), TMVLabelType::ltCircle);
  EXPECT_EQ(lab.Measure().WidthRaw(), 11700);
}
}  // namespace
