#pragma once

// What the element property dialogs share: their texts, the user's choices
// that tests answer in the user's place, and the one way a dialog changes
// an element.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "editor/color_swatch.h"
#include "platform/language_file.h"

class QWidget;
class TMVCustomLab;

// The questions a dialog puts to the user; empty members use the platform's
// dialogs.
struct TDialogChoices {
  TColorSwatch::TChooser ChooseColor;
  // An input box: caption, prompt and the proposed text; nullopt when cancelled.
  std::function<std::optional<QString>(const QString& caption, const QString& prompt, const QString& text)> AskText;
};

// The texts of the document's language file (English without one).
TMVLanguageFile DialogTexts(const TMVCustomLab* lab);

// The fonts a dialog offers: the document's list, else the installed ones.
QStringList FontNames(TMVCustomLab* lab);

// Runs one change of an element as one undo step, or unrecorded when it
// joins the step before it. A value the element refuses is reported through
// the document's front end; false then.
bool ApplyChange(TMVCustomLab& lab, const std::function<void()>& change, bool record = true);

// A notice to the user: through the document's front end, else a message box.
void Notify(TMVCustomLab& lab, QWidget* parent, const QString& text);

std::optional<QString> AskText(const TDialogChoices& choices, QWidget* parent, const QString& caption,
                               const QString& prompt, const QString& text);
