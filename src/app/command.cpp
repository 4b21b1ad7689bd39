/*
 * Builds QActions from a command table entry and stores language text ids as integer properties on
 * actions and controls. TranslateCommands later walks the object tree and captions each of them
 * again from those properties. Actions carry captionText, controls tipText, and number boxes
 * prefixText.
 */
#include "app/command.h"

#include <QSpinBox>
#include <QWidget>

#include "platform/language_file.h"

namespace {
// The properties that keep the language texts of a command's caption and
// of a control's tip.
constexpr const char* kCaptionText = "captionText";
constexpr const char* kTipText = "tipText";
constexpr const char* kPrefixText = "prefixText";

void SetPrefix(QSpinBox* box, const TMVLanguages& language) {
  const QVariant text = box->property(kPrefixText);
  // The prefix is the translated text followed by ": "; a box without the property keeps the
  // prefix it has.
  if (text.isValid()) box->setPrefix(language.Text(static_cast<TMVLangText>(text.toInt())) + QStringLiteral(": "));
}
}  // namespace

QAction* MakeCommand(const TMVCommandInfo& info, const TMVLanguages& language, QObject* parent) {
  auto* action = new QAction(parent);
  action->setObjectName(QLatin1String(info.Name));
  if (info.Shortcut != QKeySequence::UnknownKey) action->setShortcut(info.Shortcut);
  // Keys is set after Shortcut, so when both are given, Keys wins.
  if (info.Keys) action->setShortcut(QKeySequence(QLatin1String(info.Keys)));
  // A fixed caption gets no captionText property, so TranslateCommands never changes it.
  if (info.Caption == TMVLangText::Count) {
    action->setText(QString::fromUtf8(info.Fixed));
  } else {
    action->setText(language.Text(info.Caption));
    KeepTranslated(action, info.Caption);
  }
  return action;
}

QAction* MakeToggle(const TMVCommandInfo& info, const TMVLanguages& language, QObject* parent) {
  QAction* action = MakeCommand(info, language, parent);
  action->setCheckable(true);
  return action;
}

void KeepTranslated(QAction* action, TMVLangText caption) {
  action->setProperty(kCaptionText, static_cast<int>(caption));
}

void KeepTranslatedTip(QWidget* control, TMVLangText tip) { control->setProperty(kTipText, static_cast<int>(tip)); }

void KeepTranslatedPrefix(QSpinBox* box, TMVLangText prefix, const TMVLanguages& language) {
  box->setProperty(kPrefixText, static_cast<int>(prefix));
  // Applied at once, not only at the next change of language.
  SetPrefix(box, language);
}

void TranslateCommands(const QObject& root, const TMVLanguages& language) {
  // findChildren searches the whole subtree, so commands and controls at any depth are reached.
  for (QAction* action : root.findChildren<QAction*>()) {
    const QVariant text = action->property(kCaptionText);
    if (text.isValid()) action->setText(language.Text(static_cast<TMVLangText>(text.toInt())));
  }
  for (QWidget* control : root.findChildren<QWidget*>()) {
    const QVariant tip = control->property(kTipText);
    if (tip.isValid()) control->setToolTip(language.Text(static_cast<TMVLangText>(tip.toInt())));
    if (auto* box = qobject_cast<QSpinBox*>(control)) SetPrefix(box, language);
  }
}
