#pragma once

// The main window of the designer: the command bar, the label document,
// the editor showing it beside the property inspector, and the status bar,
// with the commands grouped by handler classes. It starts the session
// (folders, options, language, catalogue) when it is created and shuts it
// down when it goes.

#include <QMainWindow>
#include <memory>

#include "model/front_end.h"
#include "session/session.h"

class QSplitter;
class TCommandBar;
class TDataCommands;
class TDesignCommands;
class TEditCommands;
class TFileCommands;
class TFontCommands;
class TMVCustomLab;
class TMVEditor;
class TMVInspector;
class TPrintCommands;
class TProgramCommands;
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
  TCommandBar& Bar() { return *FBar; }
  TStatusPanels& Status() { return *FStatus; }
  TFileCommands& FileCommands() { return *FFileCommands; }
  TEditCommands& EditCommands() { return *FEditCommands; }
  TDataCommands& DataCommands() { return *FDataCommands; }
  TFontCommands& FontCommands() { return *FFontCommands; }
  TProgramCommands& ProgramCommands() { return *FProgramCommands; }
  TPrintCommands& PrintCommands() { return *FPrintCommands; }
  const TMVLanguages& Languages() const { return FSession->Languages(); }

  // The current label file, or the untitled name for a label never saved.
  QString FileName() const;
  // Empty: the label has never been saved.
  void SetFileName(const QString& fileName);
  // Status bar panels of the label's name and size, the unit commands and
  // the size list, and the title's modified mark.
  void ShowLabelStatus();
  // The active filter for printing: key 0 means none.
  void SetFilter(int key, const QString& name);
  int CurFilter() const { return FCurFilter; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ShowStartupProblems();
  void ApplyOptions();
  void CreateInspector();
  void CreateCommands();
  void Translate();
  void ShowTitle();
  void ChooseFilter();

  std::unique_ptr<TMVFrontEnd> FFrontEnd;
  std::unique_ptr<TMVCustomLab> FLab;
  std::unique_ptr<TMVSession> FSession;
  TStatusPanels* FStatus = nullptr;
  TCommandBar* FBar = nullptr;
  TMVEditor* FEditor = nullptr;
  TMVInspector* FInspector = nullptr;
  QSplitter* FSplitter = nullptr;
  TFileCommands* FFileCommands = nullptr;
  TZoomCommands* FZoomCommands = nullptr;
  TDesignCommands* FDesignCommands = nullptr;
  TToolCommands* FToolCommands = nullptr;
  TEditCommands* FEditCommands = nullptr;
  TDataCommands* FDataCommands = nullptr;
  TFontCommands* FFontCommands = nullptr;
  TProgramCommands* FProgramCommands = nullptr;
  TPrintCommands* FPrintCommands = nullptr;
  QString FFileName;
  int FCurFilter = 0;
};
