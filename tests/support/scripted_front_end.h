#pragma once

// Answers in the user's place and notes everything shown and asked: one
// front end for the document, the data module and the main window's
// commands.

#include <QStringList>
#include <deque>
#include <functional>

#include "model/front_end.h"

class TScriptedFrontEnd : public TMVFrontEnd {
 public:
  // Confirmations, in order; when none is left, Cancel where offered, else No.
  std::deque<TMVAnswer> Answers;
  // The reply to a question text and its current answer; nullopt (and no
  // Reply at all) keeps the answer.
  std::function<std::optional<QString>(const QString& question, const QString& answer)> Reply;
  // What the file dialogs return; empty: cancelled.
  QString OpenName;
  QString SaveName;

  QStringList Messages;
  QStringList Errors;
  QStringList Questions;  // confirmation texts
  QStringList Asked;      // question texts as "caption|question|answer"
  QStringList Filters;    // of every file dialog
  QStringList Folders;    // where every file dialog opens

  void ShowMessage(const QString& text) override { Messages << text; }
  void ShowError(const QString& text) override { Errors << text; }
  TMVAnswer Ask(const QString& text, TMVQuestion buttons) override {
    Questions << text;
    if (Answers.empty()) return buttons == TMVQuestion::qsYesNoCancel ? TMVAnswer::anCancel : TMVAnswer::anNo;
    const TMVAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  std::optional<QString> AnswerQuestion(const QString&, const QString& caption, const QString& question,
                                        const QString& answer) override {
    Asked << caption + QLatin1Char('|') + question + QLatin1Char('|') + answer;
    return Reply ? Reply(question, answer) : std::nullopt;
  }
  QString ChooseFile(TMVFileChoice choice, const QString& folder, const QString& filter) override {
    Filters << filter;
    Folders << folder;
    return choice == TMVFileChoice::fcSave ? SaveName : OpenName;
  }
};
