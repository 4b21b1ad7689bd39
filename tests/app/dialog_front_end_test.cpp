// The designer's front end as the user meets it: what the document and the
// data raise shows in a message box over the main window.

#include "app/dialog_front_end.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/file_commands.h"
#include "app/main_window.h"
#include "elements/element_kinds.h"
#include "model/custom_lab.h"

namespace {
// Message boxes as the designer shows them; only the open dialog is
// answered in the user's place.
class TChosenFile : public TDialogFrontEnd {
 public:
  using TDialogFrontEnd::TDialogFrontEnd;
  QString Chosen;
  QString ChooseFile(TMVFileChoice, const QString&, const QString&) override { return Chosen; }
};

// The texts of the message boxes that open while run runs; each is
// dismissed with its first button as a user would.
QStringList MessageBoxesDuring(const std::function<void()>& run) {
  QStringList texts;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texts << box->text();
      box->buttons().first()->click();
    }
  });
  watch.start();
  run();
  return texts;
}

TEST(DialogFrontEnd, ALabelWhoseDataSetIsMissingOpensAndSaysCantOpenDataset) {
  RegisterElementKinds();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("orders.eti"));
  {
    TMVCustomLab lab;
    lab.DataAccessType = TMVDataAccessType::daDataSet;
    lab.ExtractData = true;
    lab.DatasetName = QStringLiteral("ORDERS");  // the fresh catalogue has no such table
    lab.CreateElement(TMVEle::deRect);
    lab.SaveLabel(file);
  }
  auto frontEnd = std::make_unique<TChosenFile>(nullptr);
  frontEnd->Chosen = file;
  TFMain window(QString(), dir.path(), std::move(frontEnd));
  window.show();
  const QStringList shown = MessageBoxesDuring([&] { window.FileCommands().FileOpen->trigger(); });
  EXPECT_EQ(shown, QStringList{QStringLiteral("CAN'T OPEN DATASET")});
  // The label itself is open, without its data.
  EXPECT_EQ(window.FileName(), file);
  EXPECT_EQ(window.MVLab().ElementCount(), 1);
  EXPECT_EQ(window.MVLab().DataSet(), nullptr);
}
}  // namespace
