#pragma once

// The About command: the about box, sending feedback to the service that
// "program.ini" names (section "feedback", key "Endpoint"), else to the
// maker's.

#include <QObject>
#include <QUrl>

#include "app/command_context.h"

class QAction;

class TAboutCommands : public QObject {
  Q_OBJECT

 public:
  explicit TAboutCommands(const TMVCommandContext& context);

  QAction* About = nullptr;

  void ShowAbout();
  // The feedback service's address; only http and https addresses are taken.
  QUrl FeedbackEndpoint() const;

 private:
  const TMVCommandContext FContext;
};
