#pragma once

// The main window of the designer: the label document, the editor showing
// it and the status bar, with the commands grouped by handler classes. It
// starts the session (folders, options, language, catalogue) when it is
// created and shuts it down when it goes. The ribbon's tabs take the place
// of the menus, and the property inspector joins the editor in the central
// splitter.

#include <QMainWindow>
#include <memory>

#include "model/front_end.h"
#include "session/session.h"

class QSplitter;
class TDesignCommands;
class TEditCommands;
class TFileCommands;
class TMVCustomLab;
class TMVEditor;
class TMVInspector;
class TStatusPanels;
class TToolCommands;
class TZoomCommands;

class TFMain : public QMainWindow {
  Q_OBJECT

 public:
  // dataRoot empty: the per-user data folder. frontEnd: who shows the
  // messages and answers the questions of the document, the data and the
  // commands; message boxes and dialogs when none is given.
  explicit TFMain(const QString& programDir, const QString& dataRoot = QString(),
                  std::unique_ptr<TMVFrontEnd> frontEnd = nullptr);
  ~TFMain() override;

  TMVCustomLab& MVLab() { return *FLab; }
  TMVEditor& MVEditor() { return *FEditor; }
  TMVInspector& MVInspector() { return *FInspector; }
  TMVSession& Session() { return *FSession; }
  TMVEnvironment& Environment() { return FSession->Environment(); }
  TMVFrontEnd& FrontEnd() { return *FFrontEnd; }
  TStatusPanels& Status() { return *FStatus; }
  TFileCommands& FileCommands() { return *FFileCommands; }
  TEditCommands& EditCommands() { return *FEditCommands; }
  const TMVLanguages& Languages() const { return FSession->Languages(); }

  // The current label file, or the untitled name for a label never saved.
  const QString& FileName() const { return FFileName; }
  void SetFileName(const QString& fileName);
  // Status bar panels of the label's name and size, and the unit commands.
  void ShowLabelStatus();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowStartupProblems();
  void ApplyOptions();
  void CreateInspector();

  std::unique_ptr<TMVFrontEnd> FFrontEnd;
  std::unique_ptr<TMVCustomLab> FLab;
  std::unique_ptr<TMVSession> FSession;
  std::unique_ptr<TStatusPanels> FStatus;
  TMVEditor* FEditor = nullptr;
  TMVInspector* FInspector = nullptr;
  QSplitter* FSplitter = nullptr;
  TFileCommands* FFileCommands = nullptr;
  TZoomCommands* FZoomCommands = nullptr;
  TDesignCommands* FDesignCommands = nullptr;
  TToolCommands* FToolCommands = nullptr;
  TEditCommands* FEditCommands = nullptr;
  QString FFileName;
};
