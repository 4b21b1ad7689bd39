#pragma once

// The main window of the designer: the label document, the editor showing
// it and the status bar, with the commands grouped by handler classes. The
// ribbon's tabs take the place of the menus, and the property inspector
// joins the editor in the central splitter.

#include <QMainWindow>
#include <memory>

#include "app/main_prompts.h"
#include "platform/language_file.h"

class QSplitter;
class TDesignCommands;
class TFileCommands;
class TMVCustomLab;
class TMVEditor;
class TMVEnvironment;
class TStatusPanels;
class TZoomCommands;

class TFMain : public QMainWindow {
  Q_OBJECT

 public:
  // prompts: who answers the commands' questions; dialogs when none is given.
  explicit TFMain(TMVEnvironment& environment, QWidget* parent = nullptr,
                  std::unique_ptr<TFMainPrompts> prompts = nullptr);
  ~TFMain() override;

  TMVCustomLab& MVLab() { return *FLab; }
  TMVEditor& MVEditor() { return *FEditor; }
  TMVEnvironment& Environment() { return FEnvironment; }
  TFMainPrompts& Prompts() { return *FPrompts; }
  TStatusPanels& Status() { return *FStatus; }
  TFileCommands& FileCommands() { return *FFileCommands; }
  const TMVLanguages& Languages() const { return FLanguages; }

  // The current label file, or the untitled name for a label never saved.
  const QString& FileName() const { return FFileName; }
  void SetFileName(const QString& fileName);
  QString UntitledName() const;
  // Status bar panels of the label's name and size, and the unit commands.
  void ShowLabelStatus();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowStartupProblems();
  void ApplyOptions();

  TMVEnvironment& FEnvironment;
  std::unique_ptr<TFMainPrompts> FPrompts;
  TMVLanguages FLanguages;
  std::unique_ptr<TMVCustomLab> FLab;
  std::unique_ptr<TStatusPanels> FStatus;
  TMVEditor* FEditor = nullptr;
  QSplitter* FSplitter = nullptr;
  TFileCommands* FFileCommands = nullptr;
  TZoomCommands* FZoomCommands = nullptr;
  TDesignCommands* FDesignCommands = nullptr;
  QString FFileName;
};
