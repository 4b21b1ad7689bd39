#include "app/main_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/data_commands.h"
#include "app/design_commands.h"
#include "app/dialog_front_end.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/float_limits.h"
#include "app/label_commands.h"
#include "app/print_commands.h"
#include "app/status_panels.h"
#include "app/tool_commands.h"
#include "app/zoom_commands.h"
#include "editor/custom_editor.h"
#include "editor/inspector.h"
#include "elements/ui/element_dialogs.h"
#include "model/custom_lab.h"
#include "platform/version.h"

namespace {
// Start values of the main window's editor.
constexpr double kGridStep = 10.0;
constexpr uint16_t kRulerSize = 22;
}  // namespace

TFMain::TFMain(const QString& programDir, const QString& dataRoot, std::unique_ptr<TMVFrontEnd> frontEnd)
    : FFrontEnd(frontEnd ? std::move(frontEnd) : std::make_unique<TDialogFrontEnd>(this)),
      FLab(std::make_unique<TMVCustomLab>()),
      FSession(std::make_unique<TMVSession>(*FLab)) {
  resize(1024, 720);
  FSession->Start(programDir, dataRoot, FFrontEnd.get());
  const TMVLanguages& languages = FSession->Languages();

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
  CreateInspector();
  setCentralWidget(FSplitter);

  FStatus = std::make_unique<TStatusPanels>(statusBar());
  const int language = languages.CurrentIndex();
  FStatus->SetLanguage(language >= 0 ? languages.List()[static_cast<size_t>(language)].Name
                                     : languages.Text(TMVLangText::LanguageName));
  FStatus->SetFilterName(languages.Text(TMVLangText::MVTNoFilter));
  FEditor->OnLabelMouseMove = [this](TMVCustomEditor*, int, int, float x, float y) {
    FStatus->ShowPointer(x, y, FLab->Units());
  };

  QMenu* fileMenu = menuBar()->addMenu(QLatin1String(kProgramTitle));
  QMenu* editMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
  QMenu* insertMenu = menuBar()->addMenu(languages.Text(TMVLangText::MVAInsert));
  QMenu* viewMenu = menuBar()->addMenu(languages.Text(TMVLangText::MVAView));
  QMenu* designMenu = menuBar()->addMenu(languages.Text(TMVLangText::MVADesign));
  const TMVCommandContext context{*FLab,
                                  *FEditor,
                                  *FSession,
                                  *FFrontEnd,
                                  this,
                                  [this] { return FFileName; },
                                  [this](const QString& fileName) { SetFileName(fileName); },
                                  [this] { ShowLabelStatus(); }};
  FFileCommands = new TFileCommands(context, fileMenu);
  FZoomCommands = new TZoomCommands(context, viewMenu);
  FDesignCommands = new TDesignCommands(context, designMenu);
  FToolCommands = new TToolCommands(context, insertMenu);
  new TLabelCommands(context, menuBar()->addMenu(languages.Text(TMVLangText::MVTcfsizeGroup)));
  QMenu* alignMenu = editMenu->addMenu(languages.Text(TMVLangText::MVTmnalignse));
  QMenu* sizeMenu = editMenu->addMenu(languages.Text(TMVLangText::MvSizeObjects));
  FEditCommands = new TEditCommands(context, editMenu, alignMenu, sizeMenu);
  new TDataCommands(
      context, menuBar()->addMenu(languages.Text(TMVLangText::MVTcfdata)),
      [this](const QString& name) { FStatus->SetFilterName(name); }, FStatus->Panel(5));
  QToolBar* ribbon = addToolBar(languages.Text(TMVLangText::MVAInsert));
  ribbon->setObjectName(QStringLiteral("Ribbon"));
  ribbon->setMovable(false);
  ribbon->addActions({FFileCommands->FileNew, FFileCommands->FileOpen, FFileCommands->FileSave});
  ribbon->addSeparator();
  ribbon->addWidget(FZoomCommands->ZoomAction());
  ribbon->addActions({FEditCommands->Command("EditUndo"), FEditCommands->Command("EditRedo")});
  ribbon->addSeparator();
  ribbon->addActions(insertMenu->actions());
  (new TPrintCommands(context, menuBar()->addMenu(languages.Text(TMVLangText::MVAPrinting))))->AddTo(ribbon);

  ApplyOptions();
  SetFileName(context.UntitledName());
  if (!FSession->Errors().isEmpty()) QTimer::singleShot(0, this, &TFMain::ShowStartupProblems);
}

TFMain::~TFMain() {
  // The rulers' size display is kept in the options.
  TMVProgramOptions& options = Environment().Options();
  options.InspectWidth = FInspector->width();
  options.InspectSplit = FInspector->SplitPos();
  options.ShowObjectSize = FEditor->Rulers().ShowSize();
  options.ShowObjectColor = FEditor->Rulers().SizeColor();
  const qsizetype known = FSession->Errors().size();
  FSession->Shutdown();
  for (const QString& problem : FSession->Errors().mid(known)) qWarning("%s", qPrintable(problem));
  FEditor->ForgetMarvik();
  FLab->SetEditor(nullptr);
}

void TFMain::CreateInspector() {
  FInspector = new TMVInspector(FSplitter);
  FInspector->setObjectName(QStringLiteral("MVInspector"));
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(12);
  FInspector->setFont(font);
  FInspector->SetNamesColor(7293440);
  FInspector->SetValuesColor(138);
  FInspector->SetDropDownOnSelect(true);
  FInspector->SetInspectMode(TMVInspectMode::imClick);
  FInspector->OnFloatEdit = [](TMVCustomInspector*, const QString& name, double& increment, double& minValue,
                               double& maxValue) { InspectorFloatLimits(name, increment, minValue, maxValue); };
  for (const char* name : {"ID", "Margin", "EleAlign"}) FInspector->AddExcludePropety(QLatin1String(name));
  FInspector->SetIniTranslate(FLab->IniTranslate);
  FSplitter->addWidget(FInspector);
  FSplitter->setStretchFactor(0, 1);
  FSplitter->setStretchFactor(1, 0);
  FEditor->SetInspector(FInspector);
  FEditor->OnSelectChange = [this](TMVCustomEditor*) { FInspector->Inspect(); };
  new TElementDialogs(*FEditor, *FInspector, this);
  FInspector->Inspect();
}

void TFMain::ApplyOptions() {
  const TMVProgramOptions& options = Environment().Options();
  // The inspector keeps the width and split the user left it with.
  FSplitter->setSizes({std::max(1, width() - options.InspectWidth), options.InspectWidth});
  FInspector->resize(options.InspectWidth, FInspector->height());
  FInspector->SetSplitPos(options.InspectSplit);
  FEditor->Rulers().SetShowSize(options.ShowObjectSize);
  FEditor->Rulers().SetSizeColor(options.ShowObjectColor);
}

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

void TFMain::ShowStartupProblems() { FFrontEnd->ShowError(FSession->Errors().join(QLatin1Char('\n'))); }
