#pragma once

// What both programs do before they touch a label and when they end:
// folders and options, the language, the data catalogue, the sheet list and
// the document's starting settings.

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/environment.h"
#include "platform/language_file.h"

class TDM;
class TMVCustomLab;
class TMVFrontEnd;

class TMVSession {
 public:
  explicit TMVSession(TMVCustomLab& lab);
  ~TMVSession();
  TMVSession(const TMVSession&) = delete;
  TMVSession& operator=(const TMVSession&) = delete;

  // dataRoot empty: the per-user "PathData". frontEnd becomes the document's
  // and the catalogue's way to the user (may be nullptr). Problems of the
  // start go to Errors(); the program still starts, without data when the
  // catalogue cannot be opened.
  void Start(const QString& programDir, const QString& dataRoot = QString(), TMVFrontEnd* frontEnd = nullptr);
  // Writes "program.ini" back and closes the catalogue.
  void Shutdown();

  TMVEnvironment& Environment() { return FEnvironment; }
  const TMVEnvironment& Environment() const { return FEnvironment; }
  TMVLanguages& Languages() { return FLanguages; }
  // nullptr when the catalogue could not be opened.
  TDM* Data() const { return FConnected ? FData.get() : nullptr; }
  const QStringList& Errors() const { return FErrors; }
  // Makes another language current and gives the document its path.
  bool SelectLanguage(const QString& fileName);

 private:
  void ConnectCatalogue(TMVFrontEnd* frontEnd);
  void ProvideSheetList();
  // Copies the templates shipped beside the program into the templates folder.
  void ProvideTemplates();
  void PrepareDocument();

  TMVCustomLab& FLab;
  TMVEnvironment FEnvironment;
  TMVLanguages FLanguages;
  std::unique_ptr<TDM> FData;
  bool FConnected = false;
  QStringList FErrors;
};
