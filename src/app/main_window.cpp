#include "app/main_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/design_commands.h"
#include "app/file_commands.h"
#include "app/main_prompts.h"
#include "app/status_panels.h"
#include "app/zoom_commands.h"
#include "editor/custom_editor.h"
#include "model/custom_lab.h"
#include "platform/environment.h"
#include "platform/version.h"

namespace {
// Start values of the main window's editor.
constexpr double kGridStep = 10.0;
constexpr uint16_t kRulerSize = 22;
}  // namespace

TFMain::TFMain(TMVEnvironment& environment, QWidget* parent, std::unique_ptr<TFMainPrompts> prompts)
    : QMainWindow(parent),
      FEnvironment(environment),
      FPrompts(prompts ? std::move(prompts) : std::make_unique<TDialogPrompts>(this)),
      FLab(std::make_unique<TMVCustomLab>()) {
  resize(1024, 720);
  const TMVDataFolders& folders = environment.Folders();
  FLanguages.Open(folders.LanguagesDir, environment.Options().Language);
  FLab->ImagesDir = folders.ImagesDir;
  FLab->LabelDefs = folders.LabelDefs;
  FLab->IniTranslate = FLanguages.Current().Path();
  FLab->MarkEmptyImage = false;
  FLab->UseUnicodeEditor = false;

  FSplitter = new QSplitter(Qt::Horizontal, this);
  FEditor = new TMVEditor(FSplitter);
  FEditor->setObjectName(QStringLiteral("MVEditor"));
  FEditor->SetMarvik(FLab.get());
  FEditor->SetColor(clSilver);
  FEditor->Grid().SetColor(clRed);
  FEditor->Grid().SetIncX(kGridStep);
  FEditor->Grid().SetIncY(kGridStep);
  FEditor->Rulers().SetSize(kRulerSize);
  FEditor->Rulers().SetStyle(TMVRulerStyle::rsStyle02);
  FSplitter->addWidget(FEditor);
  setCentralWidget(FSplitter);

  FStatus = std::make_unique<TStatusPanels>(statusBar());
  const int language = FLanguages.CurrentIndex();
  FStatus->SetLanguage(language >= 0 ? FLanguages.List()[static_cast<size_t>(language)].Name
                                     : FLanguages.Text(TMVText::LanguageName));
  FStatus->SetFilterName(FLanguages.Text(TMVText::MVTNoFilter));
  FEditor->OnLabelMouseMove = [this](TMVCustomEditor*, int, int, float x, float y) {
    FStatus->ShowPointer(x, y, FLab->Units());
  };

  QMenu* fileMenu = menuBar()->addMenu(QLatin1String(kProgramTitle));
  QMenu* viewMenu = menuBar()->addMenu(FLanguages.Text(TMVText::MVAView));
  QMenu* designMenu = menuBar()->addMenu(FLanguages.Text(TMVText::MVADesign));
  FFileCommands = new TFileCommands(*this, fileMenu);
  FZoomCommands = new TZoomCommands(*this, viewMenu);
  FDesignCommands = new TDesignCommands(*this, designMenu);
  QToolBar* ribbon = addToolBar(FLanguages.Text(TMVText::MVAInsert));
  ribbon->setObjectName(QStringLiteral("Ribbon"));
  ribbon->setMovable(false);
  ribbon->addActions({FFileCommands->FileNew, FFileCommands->FileOpen, FFileCommands->FileSave});
  ribbon->addSeparator();
  ribbon->addWidget(FZoomCommands->ZoomAction());

  ApplyOptions();
  SetFileName(UntitledName());
  if (!FEnvironment.Errors().isEmpty()) QTimer::singleShot(0, this, &TFMain::ShowStartupProblems);
}

TFMain::~TFMain() {
  // The rulers' size display is kept in the options.
  TMVProgramOptions& options = FEnvironment.Options();
  options.ShowObjectSize = FEditor->Rulers().ShowSize();
  options.ShowObjectColor = FEditor->Rulers().SizeColor();
  FEditor->ForgetMarvik();
  FLab->SetEditor(nullptr);
}

void TFMain::ApplyOptions() {
  const TMVProgramOptions& options = FEnvironment.Options();
  FEditor->Rulers().SetShowSize(options.ShowObjectSize);
  FEditor->Rulers().SetSizeColor(options.ShowObjectColor);
}

QString TFMain::UntitledName() const { return FLanguages.Text(TMVText::MVTfountitled); }

void TFMain::SetFileName(const QString& fileName) {
  FFileName = fileName;
  setWindowTitle(QStringLiteral("%1 - %2").arg(QLatin1String(kProgramTitle), QFileInfo(fileName).fileName()));
  ShowLabelStatus();
}

void TFMain::ShowLabelStatus() {
  FStatus->ShowLabel(*FLab);
  FDesignCommands->ShowUnits();
}

void TFMain::closeEvent(QCloseEvent* event) {
  if (FFileCommands->SaveChangesCheck())
    event->accept();
  else
    event->ignore();
}

void TFMain::ShowStartupProblems() { FPrompts->ShowError(FEnvironment.Errors().join(QLatin1Char('\n'))); }
