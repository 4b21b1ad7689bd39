// The progress dialog of long jobs, and the question texts asked together.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/dialog_front_end.h"
#include "platform/language_file.h"
#include "print/print_fixtures.h"
#include "print/print_job.h"
#include "print/ui/print_progress.h"
#include "print/ui/questions_dialog.h"
#include "print_ui/preview_fixture.h"
#include "support/test_support.h"
#include "surface/pdf_printer.h"

// The same PDF path is used by both cases, and the cancelled case runs first, while no file exists
// yet.
TEST(PrintProgress, CancelStopsTheJobAndLeavesNoPdf) {
  TMVCustomLab lab;
  lab.Create<TInkBox>()->SetP2Raw({6000, 3500});
  // With 21 * 40 labels the job has the 40 pages that the page text reports as "Page 1 of 40".
  lab.PrintInfo().SetNumLabs(21 * 40);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("job.pdf"));
  TMVLanguages languages;
  struct TCase {
    int Line;
    bool Cancel;
  };
  // Each case carries its own source line, so a failed expectation names the case that failed.
  for (const TCase c : {TCase{__LINE__, true}, TCase{__LINE__, false}}) {
    TMVPdfPrinter pdf(file);
    TMVPrintJob job(lab);
    QString shown;
    {
      // The dialog lives only in this block; after it is destroyed, the job's OnCancel and OnPage
      // hooks must be empty again.
      TFPrintProgress progress(job, languages, nullptr, 0);
      if (c.Cancel)
        QTimer::singleShot(0, [&] {
          shown = progress.PageText()->text();
          SaveTestImage(progress.grab().toImage(), QStringLiteral("print-progress"));
          QTest::mouseClick(progress.CancelButton(), Qt::LeftButton);
        });
      // Print returns false when cancelled and true when it runs to the end.
      EXPECT_EQ(job.Print(pdf, -1, 1), !c.Cancel) << "line " << c.Line;
      EXPECT_EQ(progress.Cancelled(), c.Cancel) << "line " << c.Line;
    }
    EXPECT_EQ(QFile::exists(file), !c.Cancel) << "line " << c.Line;
    // Without a cancel no timer is set, so the text stays empty.
    EXPECT_EQ(shown, c.Cancel ? QStringLiteral("Page 1 of 40") : QString()) << "line " << c.Line;
    // The dialog gone, the job runs without it.
    EXPECT_FALSE(job.OnCancel);
    EXPECT_FALSE(job.OnPage);
  }
}

TEST(Questions, EveryQuestionIsAskedInOneDialogWithItsAnswer) {
  TMVCustomLab lab;
  auto* first = lab.Create<TAskText>();
  first->SetQuestion(QStringLiteral("Batch?"));
  first->SetAnswer(QStringLiteral("B1"));
  auto* second = lab.Create<TAskText>();
  second->SetQuestion(QStringLiteral("Operator?"));
  second->SetAnswer(QStringLiteral("Ann"));
  QWidget parent;
  TDialogFrontEnd front(&parent);
  lab.SetFrontEnd(&front);
  std::vector<int> hooked;
  // Records each question's position, to check that the hook runs once per question.
  lab.OnAskText = [&](TMVCustomLab*, int pos, const QString&, QString&) { hooked.push_back(pos); };

  QStringList listed;
  WhenShown<TFQuestions>([&](TFQuestions& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("WRITE ANSWER TO QUESTION"));
    SaveTestImage(dialog.grab().toImage(), QStringLiteral("questions-dialog"));
    for (QLineEdit* edit : dialog.Answers()) listed << edit->text();
    // Answers()[1] edits the first element's answer, because the dialog lists the questions in
    // reverse; Return accepts the dialog.
    dialog.Answers()[1]->setText(QStringLiteral("B2"));
    QTest::keyClick(dialog.Answers()[1], Qt::Key_Return);
  });
  lab.AskQuestions();
  // Asked from the last element to the first.
  EXPECT_EQ(listed, (QStringList{QStringLiteral("Ann"), QStringLiteral("B1")}));
  EXPECT_EQ(first->Answer(), QStringLiteral("B2"));
  EXPECT_EQ(second->Answer(), QStringLiteral("Ann"));
  // Positions 1 and 2, in element order, even though the dialog shows them in reverse.
  EXPECT_EQ(hooked, (std::vector<int>{1, 2}));

  // Cancel keeps every answer as it was.
  WhenShown<TFQuestions>([](TFQuestions& dialog) {
    // Answers()[0] is the second element's editor; the change is thrown away by reject.
    dialog.Answers()[0]->setText(QStringLiteral("changed"));
    dialog.reject();
  });
  lab.AskQuestions();
  EXPECT_EQ(second->Answer(), QStringLiteral("Ann"));
  EXPECT_EQ(first->Answer(), QStringLiteral("B2"));
}
