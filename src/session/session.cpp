/*
 * Prepares a document for work: it starts the environment and opens the language. Only when the
 * data folder is usable does it connect the data catalogue, supply the sheet list and, on a first
 * start, the templates; it then gives the document its starting settings. Each step adds its
 * problems to FErrors instead of stopping the start. Shutdown writes the options back and detaches
 * the document from the catalogue before closing it. The destructor detaches the document once
 * more, front end included, because the document outlives the session.
 */
#include "session/session.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "data/dm.h"
#include "model/custom_lab.h"
#include "platform/atomic_file.h"

TMVSession::TMVSession(TMVCustomLab& lab) : FLab(lab) {}

TMVSession::~TMVSession() {
  // The document must not keep pointing at cursors that are about to go,
  // nor at a front end its owner may destroy first.
  FLab.SetFrontEnd(nullptr);
  FLab.SetCursorSource(nullptr);
  FLab.SetDataSet(nullptr);
  FLab.SetDetail(nullptr);
}

void TMVSession::Start(const QString& programDir, const QString& dataRoot, TMVFrontEnd* frontEnd) {
  FLab.SetFrontEnd(frontEnd);
  FEnvironment.Start(programDir, dataRoot);
  // At this point FErrors holds exactly the environment's errors, which the shutdown step below
  // relies on.
  FErrors = FEnvironment.Errors();
  const TMVDataFolders& folders = FEnvironment.Folders();
  FLanguages.Open(folders.LanguagesDir, FEnvironment.Options().Language);
  // Nothing is created in a data folder that is not there.
  if (FEnvironment.Usable()) {
    const bool firstStart = !QFileInfo::exists(folders.ProgramIni);
    // A first start leaves a complete "program.ini" behind, as every later one does.
    if (firstStart && !FEnvironment.Shutdown()) FErrors << FEnvironment.Errors().mid(FErrors.size());
    ConnectCatalogue(frontEnd);
    ProvideSheetList();
    // Only a first start brings the shipped templates: ones the user deleted stay deleted.
    if (firstStart) ProvideTemplates();
  }
  PrepareDocument();
}

void TMVSession::ConnectCatalogue(TMVFrontEnd* frontEnd) {
  FData = std::make_unique<TDM>(FEnvironment.Folders().DataDir, frontEnd);
  FData->Texts().ErrorOpenTable = FLanguages.Text(TMVLangText::MVEerroropentable);
  // On failure the program goes on without data: Data() returns nullptr and the document never
  // gets a cursor source.
  FConnected = FData->ConectaDatosSqlite();
  if (!FConnected) {
    FErrors << FLanguages.Text(TMVLangText::ndata);
    return;
  }
  // The datasets are loaded before the document can read cursors from the catalogue.
  FData->CargaDatos(FLab.Datasets());
  FLab.SetCursorSource(FData.get());
}

void TMVSession::ProvideSheetList() {
  const TMVDataFolders& folders = FEnvironment.Folders();
  FLab.LabelDefs = folders.LabelDefs;
  const QString shipped = folders.ProgramDir + QStringLiteral("labels.dls");
  // An existing sheet list is never overwritten, and without a shipped copy nothing happens; a
  // failed read passes silently, while a failed write is reported.
  if (QFileInfo::exists(folders.LabelDefs) || !QFileInfo::exists(shipped)) return;
  QFile source(shipped);
  if (!source.open(QIODevice::ReadOnly)) return;
  const QString why = WriteFileAtomically(folders.LabelDefs, source.readAll());
  if (!why.isEmpty())
    FErrors << QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(folders.LabelDefs), why);
}

void TMVSession::ProvideTemplates() {
  const QDir shipped(FEnvironment.Folders().ProgramDir + QStringLiteral("Templates"));
  const QDir templates(FEnvironment.Folders().TemplatesDir);
  QDirIterator it(shipped.path(), {QStringLiteral("*.eti")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    // The path is kept relative to the shipped folder, so subfolders are mirrored; existing files
    // are skipped, so edited templates are not replaced.
    const QString target = templates.filePath(shipped.relativeFilePath(source));
    if (QFileInfo::exists(target)) continue;
    if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
      FErrors << QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(target));
  }
}

void TMVSession::PrepareDocument() {
  const TMVProgramOptions& options = FEnvironment.Options();
  FLab.ImagesDir = FEnvironment.Folders().ImagesDir;
  FLab.IniTranslate = FLanguages.Current().Path();
  FLab.DataAccessType = TMVDataAccessType::daDataSet;
  FLab.MarkEmptyImage = false;
  FLab.UseUnicodeEditor = false;
  FLab.FormatSettings.CurrencyString = options.SimCurrency;
  FLab.FormatSettings.CurrencyDecimals = options.DecimCurrency;
}

bool TMVSession::SelectLanguage(const QString& fileName) {
  // When the language cannot be selected, the options and the document keep the previous one.
  if (!FLanguages.Select(fileName)) return false;
  FEnvironment.Options().Language = fileName;
  FLab.IniTranslate = FLanguages.Current().Path();
  return true;
}

void TMVSession::Shutdown() {
  // Only the environment's last error is reported.
  if (!FEnvironment.Shutdown()) FErrors << FEnvironment.Errors().last();
  FLab.SetCursorSource(nullptr);
  FLab.SetDataSet(nullptr);
  FLab.SetDetail(nullptr);
  // Closed last, once the document no longer reads from the catalogue.
  if (FData) FData->ParaConexion();
}
