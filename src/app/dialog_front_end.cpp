#include "app/dialog_front_end.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include "app/preview/open_dialog.h"
#include "platform/version.h"
#include "print/ui/questions_dialog.h"

void TDialogFrontEnd::ShowMessage(const QString& text) {
  QMessageBox::information(FParent, QLatin1String(kProgramTitle), text);
}

void TDialogFrontEnd::ShowError(const QString& text) {
  QMessageBox::critical(FParent, QLatin1String(kProgramTitle), text);
}

TMVAnswer TDialogFrontEnd::Ask(const QString& text, TMVQuestion buttons) {
  QMessageBox::StandardButtons offered = QMessageBox::Yes | QMessageBox::No;
  if (buttons == TMVQuestion::qsYesNoCancel) offered |= QMessageBox::Cancel;
  switch (QMessageBox::question(FParent, QLatin1String(kProgramTitle), text, offered, QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return TMVAnswer::anYes;
    case QMessageBox::No:
      return TMVAnswer::anNo;
    default:
      // Escape or closing the box: No where Cancel is not offered.
      return buttons == TMVQuestion::qsYesNoCancel ? TMVAnswer::anCancel : TMVAnswer::anNo;
  }
}

std::optional<QString> TDialogFrontEnd::AnswerQuestion(const QString&, const QString& caption, const QString& question,
                                                       const QString& answer) {
  bool ok = false;
  const QString reply = QInputDialog::getText(FParent, caption, question, QLineEdit::Normal, answer, &ok);
  if (!ok) return std::nullopt;
  return reply;
}

void TDialogFrontEnd::AnswerQuestions(const QString& caption, std::vector<TMVQuestionText>& questions) {
  TFQuestions dialog(caption, questions, FParent);
  dialog.exec();
  dialog.TakeAnswers(questions);
}

QString TDialogFrontEnd::ChooseFile(TMVFileChoice choice, const QString& folder, const QString& filter) {
  if (choice == TMVFileChoice::fcOpenLabel) return TMVOpenDialog::GetLabelFile(FParent, folder);
  if (choice == TMVFileChoice::fcOpen) return QFileDialog::getOpenFileName(FParent, QString(), folder, filter);
  // The commands ask about overwriting themselves, with their own text.
  QString type;
  QString fileName =
      QFileDialog::getSaveFileName(FParent, QString(), folder, filter, &type, QFileDialog::DontConfirmOverwrite);
  // A name typed without extension takes the one of the type chosen in the
  // dialog, so that the file is written in the format the user picked.
  static const QRegularExpression firstExtension(QStringLiteral("\\*(\\.\\w+)"));
  if (const QRegularExpressionMatch match = firstExtension.match(type);
      match.hasMatch() && !fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
    fileName += match.captured(1);
  return fileName;
}
