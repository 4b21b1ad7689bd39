#pragma once

// The topics of the help page. A dialog names its topic; F1 inside it opens
// that topic, or the contents when it names none.

#include <QObject>
#include <QVariant>

enum class THelpTopic : int {
  Window = 1,
  Inserting,
  Changing,
  Files,
  UnitsAndZoom,
  ProgramOptions,
  LabelSettings,
  Barcodes,
  DefiningData,
  Filters,
  Printing,
  CommandLine,
};

inline constexpr const char* kHelpTopicProperty = "helpTopic";

inline void SetHelpTopic(QObject* dialog, THelpTopic topic) {
  dialog->setProperty(kHelpTopicProperty, static_cast<int>(topic));
}

// 0 when the dialog names no topic.
inline int HelpTopicOf(const QObject* dialog) { return dialog->property(kHelpTopicProperty).toInt(); }
