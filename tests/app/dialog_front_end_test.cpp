// The designer's front end as the user meets it: message boxes, the input
// box, and what the document and the data raise shown over the main window.

#include "app/dialog_front_end.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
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
  // The path returned for every file choice, in place of a dialog.
  QString Chosen;
  // The kind of choice, the folder and the filters are all ignored, so any open or save dialog
  // gets Chosen.
  QString ChooseFile(TMVFileChoice, const QString&, const QString&) override { return Chosen; }
};

// The texts of the message boxes that open while run runs; each is
// answered by respond, as a user would.
QStringList MessageBoxesDuring(const std::function<void()>& run, const std::function<void(QMessageBox*)>& respond) {
  QStringList texts;
  // A 5 ms repeating timer keeps firing inside each modal box's own loop. It polls for the active
  // QMessageBox, records its text and hands it to respond. The timer stops when watch goes out of
  // scope at return.
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texts << box->text();
      // respond must close the box; otherwise the next tick would record the same text again.
      respond(box);
    }
  });
  watch.start();
  run();
  return texts;
}

// Presses whichever button the box lists first. It is used where any dismissal will do.
void ClickFirstButton(QMessageBox* box) { box->buttons().first()->click(); }

TEST(DialogFrontEnd, QuestionsAnswerWithTheButtonPressed) {
  // Line holds __LINE__ so that a failed expectation names the case that produced it.
  struct TCase {
    int Line;
    TMVQuestion Buttons;
    std::function<void(QMessageBox*)> Press;
    TMVAnswer Expected;
  };
  const auto click = [](QMessageBox::StandardButton button) {
    return [button](QMessageBox* box) { box->button(button)->click(); };
  };
  // Escape does not pick a button directly. The expected answers show it maps to No for Yes/No and
  // to Cancel for Yes/No/Cancel.
  const auto escape = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); };
  const TCase cases[] = {
      {__LINE__, TMVQuestion::qsYesNo, click(QMessageBox::Yes), TMVAnswer::anYes},
      {__LINE__, TMVQuestion::qsYesNo, click(QMessageBox::No), TMVAnswer::anNo},
      {__LINE__, TMVQuestion::qsYesNo, escape, TMVAnswer::anNo},
      {__LINE__, TMVQuestion::qsYesNoCancel, click(QMessageBox::No), TMVAnswer::anNo},
      {__LINE__, TMVQuestion::qsYesNoCancel, escape, TMVAnswer::anCancel},
  };
  TDialogFrontEnd frontEnd(nullptr);
  for (const TCase& c : cases) {
    // Starting at anYes means a case expecting No or Cancel cannot pass unless Ask actually
    // returned that answer.
    TMVAnswer answer = TMVAnswer::anYes;
    const QStringList shown =
        MessageBoxesDuring([&] { answer = frontEnd.Ask(QStringLiteral("Go on?"), c.Buttons); }, c.Press);
    // Each Ask must show exactly one box, with the question text unchanged.
    EXPECT_EQ(shown, QStringList{QStringLiteral("Go on?")}) << "line " << c.Line;
    EXPECT_EQ(answer, c.Expected) << "line " << c.Line;
  }
}

TEST(DialogFrontEnd, ASaveNameTypedWithoutExtensionTakesTheTypeChosenInTheDialog) {
  QTemporaryDir dir;
  TDialogFrontEnd frontEnd(nullptr);
  struct TCase {
    int Line;
    const char* Typed;
    int TypesDown;  // presses of the down key in the file type box
    const char* Chosen;
  };
  // "page" with no presses takes the first type and becomes page.pdf. With two presses it takes
  // the third type, PNG. "page.jpg" keeps its own extension even with SVG selected.
  for (const TCase& c : {TCase{__LINE__, "page", 0, "page.pdf"}, TCase{__LINE__, "page", 2, "page.png"},
                         TCase{__LINE__, "page.jpg", 1, "page.jpg"}}) {
    QTimer::singleShot(0, [&c] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog) << "line " << c.Line;
      // These object names are those of the widgets inside Qt's own file dialog, which the lambda
      // reaches through findChild.
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_TRUE(types && name) << "line " << c.Line;
      // The type is changed before the name is typed, so the selected filter is already set when
      // Return accepts the dialog.
      for (int i = 0; i < c.TypesDown; ++i) QTest::keyClick(types, Qt::Key_Down);
      QTest::keyClicks(name, QLatin1String(c.Typed));
      QTest::keyClick(name, Qt::Key_Return);
    });
    const QString chosen =
        frontEnd.ChooseFile(TMVFileChoice::fcSave, dir.path(), QStringLiteral("PDF (*.pdf);;SVG (*.svg);;PNG (*.png)"));
    EXPECT_EQ(chosen, dir.filePath(QLatin1String(c.Chosen))) << "line " << c.Line;
  }
}

TEST(DialogFrontEnd, AQuestionTextIsAnsweredInAnInputBox) {
  TDialogFrontEnd frontEnd(nullptr);
  for (const bool accept : {true, false}) {
    QTimer watch;
    watch.setInterval(5);
    QString label;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!box) return;
      // The title, label and starting value are joined with '|' so that one comparison checks all
      // three. They are read before the value is replaced.
      label = box->windowTitle() + QLatin1Char('|') + box->labelText() + QLatin1Char('|') + box->textValue();
      // Lisbon replaces the offered Paris. It must come back only when the box is accepted.
      box->setTextValue(QStringLiteral("Lisbon"));
      accept ? box->accept() : box->reject();
    });
    watch.start();
    const std::optional<QString> reply =
        frontEnd.AnswerQuestion(QStringLiteral("AskText1"), QStringLiteral("WRITE ANSWER TO QUESTION"),
                                QStringLiteral("City?"), QStringLiteral("Paris"));
    // The expectation shows that the second argument becomes the title, the third the label and
    // the fourth the starting text.
    EXPECT_EQ(label, QStringLiteral("WRITE ANSWER TO QUESTION|City?|Paris"));
    // Rejecting the box yields nullopt, not the starting text or the typed one.
    EXPECT_EQ(reply, accept ? std::optional<QString>(QStringLiteral("Lisbon")) : std::nullopt);
  }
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
  // TChosenFile answers the open dialog with the saved label's path.
  auto frontEnd = std::make_unique<TChosenFile>(nullptr);
  frontEnd->Chosen = file;
  TFMain window(QString(), dir.path(), std::move(frontEnd));
  window.show();
  // Opening the file raises exactly one box, which is dismissed with its first button.
  const QStringList shown = MessageBoxesDuring([&] { window.FileCommands().FileOpen->trigger(); }, ClickFirstButton);
  EXPECT_EQ(shown, QStringList{QStringLiteral("CAN'T OPEN DATASET")});
  // The label itself is open, without its data.
  EXPECT_EQ(window.FileName(), file);
  EXPECT_EQ(window.MVLab().ElementCount(), 1);
  // No dataset is attached, but the file name and the single rectangle show that the label still
  // opened.
  EXPECT_EQ(window.MVLab().DataSet(), nullptr);
}
}  // namespace
