#pragma once

// F1 inside any of the program's dialogs: a modal dialog keeps the main
// window's help key from firing, so the key is caught on its way to the
// dialog and answered with the dialog's help topic.

#include <QObject>
#include <functional>

class TDialogHelp : public QObject {
  Q_OBJECT

 public:
  // showHelp gets the dialog's topic, 0 for the contents. Watches the whole
  // application while it lives.
  TDialogHelp(std::function<void(int)> showHelp, QObject* parent);
  ~TDialogHelp() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(int)> FShowHelp;
};
