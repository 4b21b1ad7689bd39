#pragma once

// The main window of the designer.

#include <QMainWindow>

class TMVEnvironment;
class QLabel;

class TFMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFMain(TMVEnvironment& environment, QWidget* parent = nullptr);

 private:
  void ShowStartupProblems();

  TMVEnvironment& FEnvironment;
  QLabel* FVersionPanel = nullptr;
};
