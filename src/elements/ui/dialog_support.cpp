/*
 * Helpers the property dialogs share. They load the translated texts, offer a font list with a
 * fallback, and run an element change inside a set undo state. They also let TDialogChoices
 * replace the input box, and send notices through the front end when there is one.
 */
#include "elements/ui/dialog_support.h"

#include <QFontDatabase>
#include <QInputDialog>
#include <QMessageBox>

#include "model/custom_lab.h"
#include "model/front_end.h"
#include "surface/mv_exception.h"

TMVLanguageFile DialogTexts(const TMVCustomLab* lab) {
  TMVLanguageFile texts;
  // No document or no language file name leaves the default texts.
  if (lab && !lab->IniTranslate.isEmpty()) texts.Load(lab->IniTranslate);
  return texts;
}

QStringList FontNames(TMVCustomLab* lab) {
  QStringList fonts;
  if (lab && lab->OnGetFontListEvent) lab->OnGetFontListEvent(lab, fonts);
  // A hook that adds no fonts falls back to the installed families.
  if (fonts.isEmpty()) fonts = QFontDatabase::families();
  return fonts;
}

bool ApplyChange(TMVCustomLab& lab, const std::function<void()>& change, bool record) {
  lab.SetUnReState(record ? 1 : 0, 1);
  bool done = true;
  try {
    // Only EMvException is caught and reported; the undo state is set back to (1, 1) after a
    // change that succeeds or raises it.
    change();
  } catch (const EMvException& e) {
    if (TMVFrontEnd* frontEnd = lab.FrontEnd()) frontEnd->ShowError(e.Message());
    done = false;
  }
  lab.SetUnReState(1, 1);
  return done;
}

std::optional<QString> AskText(const TDialogChoices& choices, QWidget* parent, const QString& caption,
                               const QString& prompt, const QString& text) {
  // A supplied AskText replaces the input box entirely, cancel included.
  if (choices.AskText) return choices.AskText(caption, prompt, text);
  bool ok = false;
  const QString answer = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, text, &ok);
  if (!ok) return std::nullopt;
  return answer;
}

void Notify(TMVCustomLab& lab, QWidget* parent, const QString& text) {
  if (TMVFrontEnd* frontEnd = lab.FrontEnd())
    frontEnd->ShowMessage(text);
  else
    QMessageBox::information(parent, QString(), text);
}
