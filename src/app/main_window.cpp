/*
 * Builds the designer's main window. The constructor creates the label, starts the session on it,
 * and lays out the command bar above a splitter holding the editor and the inspector. It then
 * creates the command handlers, restores saved options and translates. The handlers share one
 * command context that calls back into the window for the file name and for status updates.
 * Closing, drops and filters are routed to the file, data and print handlers. The destructor
 * stores layout options before shutting the session down.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/about/about_commands.h"
#include "app/command.h"
#include "app/command_bar.h"
#include "app/data_commands.h"
#include "app/design_commands.h"
#include "app/dialog_front_end.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/float_limits.h"
#include "app/font_commands.h"
#include "app/label_commands.h"
#include "app/maintenance_commands.h"
#include "app/print_commands.h"
#include "app/program_commands.h"
#include "app/status_panels.h"
#include "app/templates/template_commands.h"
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

// The label file a drag brings, or empty.
QString DroppedLabel(const QMimeData* data) {
  // Only a single URL is taken; a drag of several files, or of none, gives an empty result.
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QString path = data->urls().front().toLocalFile();
  // The suffix check ignores case, so "A.ETI" is accepted too. A non-local URL gives an empty
  // path, whose suffix never matches.
  return QFileInfo(path).suffix().compare(QStringLiteral("eti"), Qt::CaseInsensitive) == 0 ? path : QString();
}
}  // namespace

// Members are built in declaration order, so FLab exists before the session is given it. With no
// front end passed in, dialogs parented to this window answer.
TFMain::TFMain(const QString& programDir, const QString& dataRoot, std::unique_ptr<TMVFrontEnd> frontEnd)
    : FFrontEnd(frontEnd ? std::move(frontEnd) : std::make_unique<TDialogFrontEnd>(this)),
      FLab(std::make_unique<TMVCustomLab>()),
      FSession(std::make_unique<TMVSession>(*FLab)) {
  // A first start fills most of the screen; later ones come back as left.
  if (const QScreen* shown = screen()) resize(shown->availableGeometry().size() * 9 / 10);
  setAcceptDrops(true);
  // The session starts before any widget is made, because the bar, the status text and
  // ApplyOptions all read its languages or options.
  FSession->Start(programDir, dataRoot, FFrontEnd.get());

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  FBar = new TCommandBar(FSession->Languages(), this);
  column->addWidget(FBar);
  FSplitter = new QSplitter(Qt::Horizontal, central);
  column->addWidget(FSplitter, 1);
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
  // Needs FEditor and FSplitter; it adds the inspector as the splitter's second pane.
  CreateInspector();
  setCentralWidget(central);

  FStatus = new TStatusPanels(statusBar());
  // Shown until a listed language is current.
  FStatus->SetLanguage(FSession->Languages().Text(TMVLangText::LanguageName));
  connect(FStatus, &TStatusPanels::FilterClicked, this, &TFMain::ChooseFilter);
  FEditor->OnLabelMouseMove = [this](TMVCustomEditor*, int, int, float x, float y) {
    FStatus->ShowPointer(x, y, FLab->Units());
  };
  // This order matters. Commands need the status and the editor; ApplyOptions needs the inspector;
  // Translate, SetFilter and SetFileName use the zoom, print, design and font handlers.
  CreateCommands();
  ApplyOptions();
  Translate();
  SetFilter(0, QString());
  SetFileName(QString());
  // Queued so the problems appear once the event loop runs and the window is built, joined one per
  // line.
  if (!FSession->Errors().isEmpty()) QTimer::singleShot(0, this, &TFMain::ShowStartupProblems);
}

void TFMain::CreateCommands() {
  const TMVCommandContext context{*FLab,
                                  *FEditor,
                                  *FSession,
                                  *FFrontEnd,
                                  this,
                                  *FBar,
                                  [this] { return FFileName; },
                                  [this](const QString& fileName) { SetFileName(fileName); },
                                  [this] { ShowLabelStatus(); }};
  FFileCommands = new TFileCommands(context);
  FEditCommands = new TEditCommands(context);
  FFontCommands = new TFontCommands(context);
  FToolCommands = new TToolCommands(context);
  FDesignCommands = new TDesignCommands(context);
  FZoomCommands = new TZoomCommands(context);
  // No pointer is kept, because the handler is made with the window as its parent.
  new TLabelCommands(context);
  FDataCommands = new TDataCommands(
      context, [this](const QString& name) { SetFilter(FDataCommands ? FDataCommands->ActiveFilter() : 0, name); });
  FPrintCommands = new TPrintCommands(context);
  for (QAction* action : (new TMaintenanceCommands(context))->Actions()) FBar->Add(TBar::Data, TBar::Database, action);
  FBar->AddToAppMenu(TAppMenuSection::About, (new TAboutCommands(context))->About);
  FBar->AddToAppMenu(
      TAppMenuSection::File,
      (new TTemplateCommands(context, [this] { return FFileCommands->SaveChangesCheck(); }))->MenuTemplates);
  FProgramCommands = new TProgramCommands(context);
  connect(FProgramCommands, &TProgramCommands::LanguageChanged, this, &TFMain::Translate);
  connect(FProgramCommands, &TProgramCommands::FontsChanged, FFontCommands, &TFontCommands::FillFonts);

  // Every command may change the label; the title's mark follows after it.
  // Handlers are created above this line, so that their commands are met.
  for (QAction* action : findChildren<QAction*>()) connect(action, &QAction::triggered, this, &TFMain::ShowTitle);
  // Any undo/redo handler already set on the label is kept and called first, then the title is
  // refreshed.
  auto undoRedo = std::move(FLab->OnUndoRedoEvent);
  FLab->OnUndoRedoEvent = [this, undoRedo](TMVCustomLab* sender, bool undoEmpty, bool redoEmpty) {
    if (undoRedo) undoRedo(sender, undoEmpty, redoEmpty);
    ShowTitle();
  };
}

TFMain::~TFMain() {
  // The rulers' size display is kept in the options.
  TMVProgramOptions& options = Environment().Options();
  options.InspectWidth = FInspector->width();
  options.InspectSplit = FInspector->SplitPos();
  options.ShowObjectSize = FEditor->Rulers().ShowSize();
  options.ShowObjectColor = FEditor->Rulers().SizeColor();
  options.WindowGeometry = saveGeometry();
  // Only the errors that Shutdown adds are written with qWarning; those known before it are
  // skipped.
  const qsizetype known = FSession->Errors().size();
  FSession->Shutdown();
  for (const QString& problem : FSession->Errors().mid(known)) qWarning("%s", qPrintable(problem));
  // Members are destroyed before the base class deletes the child widgets, so the editor would
  // outlive the label. The links between them are cut here.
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
  FSplitter->addWidget(FInspector);
  // Only the editor stretches, so resizing the window keeps the inspector's width.
  FSplitter->setStretchFactor(0, 1);
  FSplitter->setStretchFactor(1, 0);
  FEditor->SetInspector(FInspector);
  // Every selection change re-inspects, so the inspector always shows the editor's current
  // selection.
  FEditor->OnSelectChange = [this](TMVCustomEditor*) { FInspector->Inspect(); };
  new TElementDialogs(*FEditor, *FInspector, this);
  FInspector->Inspect();
}

void TFMain::ApplyOptions() {
  const TMVProgramOptions& options = Environment().Options();
  // Geometry is restored first so that width() below is the restored width.
  if (!options.WindowGeometry.isEmpty()) restoreGeometry(options.WindowGeometry);
  // The inspector keeps the width and split the user left it with.
  FSplitter->setSizes({std::max(1, width() - options.InspectWidth), options.InspectWidth});
  FInspector->resize(options.InspectWidth, FInspector->height());
  FInspector->SetSplitPos(options.InspectSplit);
  FEditor->Rulers().SetShowSize(options.ShowObjectSize);
  FEditor->Rulers().SetSizeColor(options.ShowObjectColor);
}

void TFMain::Translate() {
  const TMVLanguages& languages = FSession->Languages();
  TranslateCommands(*this, languages);
  FBar->Translate();
  FZoomCommands->ShowZoom();
  FPrintCommands->ShowPrinter();
  const int language = languages.CurrentIndex();
  // A negative index means no listed language is current, so the startup text stays.
  if (language >= 0) FStatus->SetLanguage(languages.List()[static_cast<size_t>(language)].Name);
  FInspector->SetIniTranslate(FLab->IniTranslate);
  // With no filter active, the "no filter" text is shown again in the new language.
  if (FCurFilter == 0) SetFilter(0, QString());
  ShowTitle();
}

QString TFMain::FileName() const {
  return FFileName.isEmpty() ? FSession->Languages().Text(TMVLangText::MVTfountitled) : FFileName;
}

void TFMain::SetFileName(const QString& fileName) {
  FFileName = fileName;
  ShowLabelStatus();
}

void TFMain::ShowTitle() {
  // Qt shows the modified mark at "[*]" following setWindowModified. Only the file part of the
  // path is shown, e.g. "/labels/a.eti" becomes "a.eti".
  setWindowTitle(QStringLiteral("%1[*] \u2014 %2").arg(QFileInfo(FileName()).fileName(), QLatin1String(kProgramName)));
  setWindowModified(FLab->Modified());
}

void TFMain::ShowLabelStatus() {
  FStatus->ShowLabel(*FLab);
  // A label opened or resized: the inspector shows the new settings.
  if (FInspector) FInspector->Inspect();
  FDesignCommands->ShowUnits();
  FFontCommands->FillSizes();
  ShowTitle();
}

void TFMain::SetFilter(int key, const QString& name) {
  FCurFilter = key;
  // Printing and the preview print the records the chosen filter lets through.
  if (FPrintCommands) FPrintCommands->SetFilter(key);
  FStatus->SetFilter(key != 0, key != 0 ? name : Languages().Text(TMVLangText::MVTNoFilter));
}

void TFMain::ChooseFilter() {
  // The filter chooser works on the master data set; without one there is
  // nothing to filter.
  if (!FLab->ExtractData || !FLab->DataSet()) return;
  // The choice goes through the "SelFiltro" action, so a disabled action also makes the status bar
  // click do nothing.
  if (auto* choose = findChild<QAction*>(QStringLiteral("SelFiltro")); choose && choose->isEnabled()) choose->trigger();
}

void TFMain::closeEvent(QCloseEvent* event) {
  // A false result from SaveChangesCheck keeps the window open.
  if (FFileCommands->SaveChangesCheck())
    event->accept();
  else
    event->ignore();
}

void TFMain::dragEnterEvent(QDragEnterEvent* event) {
  // Only a single .eti file gets the drop cursor; anything else is refused.
  if (!DroppedLabel(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TFMain::dropEvent(QDropEvent* event) {
  const QString path = DroppedLabel(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // The drag's source waits for the drop to end: the questions come after.
  QTimer::singleShot(0, this, [this, path] { FFileCommands->OpenDropped(path); });
}

// All startup problems are shown in one error message, one per line.
void TFMain::ShowStartupProblems() { FFrontEnd->ShowError(FSession->Errors().join(QLatin1Char('\n'))); }
