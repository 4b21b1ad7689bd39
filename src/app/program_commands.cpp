/*
 * Puts the language submenu and the options command in the application menu and the help command
 * in the bar's corner. Help requested from dialogs is routed to ShowHelp through a topic callback.
 * A language choice goes through the session; only when the session accepts it are the menu ticks
 * recomputed and LanguageChanged emitted. Accepted option values are copied into the program
 * options and into the label's format settings. Help pages are located from the program folder and
 * the current language's help file name, then handed to OpenPage.
 */
#include "app/program_commands.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>

#include "app/command.h"
#include "app/command_bar.h"
#include "app/dialog_help.h"
#include "app/help_page.h"
#include "app/program_options_dialog.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "platform/environment.h"

namespace {
using T = TMVLangText;
constexpr TMVCommandInfo kConfOptions{"ConfOptions", T::MVTcfoptions};
constexpr TMVCommandInfo kHelp{"Help", T::MVTHelp, nullptr, QKeySequence::HelpContents};
}  // namespace

TProgramCommands::TProgramCommands(const TMVCommandContext& context)
    : QObject(context.Window), OpenPage(&QDesktopServices::openUrl), FContext(context) {
  FLanguageMenu = new QMenu(context.Languages().Text(T::MVTlanguage), context.Window);
  FLanguageMenu->menuAction()->setObjectName(QStringLiteral("Language"));
  KeepTranslated(FLanguageMenu->menuAction(), T::MVTlanguage);
  // The menu is filled before its action is added to the application menu.
  BuildLanguageMenu();
  context.Bar.AddToAppMenu(TAppMenuSection::Program, FLanguageMenu->menuAction());
  QAction* options = MakeCommand(kConfOptions, context.Languages(), context.Window);
  context.Bar.AddToAppMenu(TAppMenuSection::Program, options);
  connect(options, &QAction::triggered, this, &TProgramCommands::ShowOptions);
  QAction* help = MakeCommand(kHelp, context.Languages(), context.Window);
  context.Bar.AddCorner(help);
  connect(help, &QAction::triggered, this, [this] { ShowHelp(); });
  // Parented to this, so Qt deletes it together with the commands. It is given a callback that
  // opens the help at a topic number.
  new TDialogHelp([this](int topic) { ShowHelp(topic); }, this);
}

void TProgramCommands::BuildLanguageMenu() {
  auto* group = new QActionGroup(this);
  group->setObjectName(QStringLiteral("SelectLanguge"));
  const TMVLanguages& languages = FContext.Languages();
  for (const TMVLanguageEntry& entry : languages.List()) {
    QAction* action = FLanguageMenu->addAction(entry.Name);
    action->setCheckable(true);
    action->setToolTip(entry.FileName);
    action->setData(entry.FileName);
    // Exactly the entry whose file matches the current language file, ignoring case, starts
    // ticked. The exclusive group keeps at most one entry ticked.
    action->setChecked(entry.FileName.compare(languages.CurrentFile(), Qt::CaseInsensitive) == 0);
    group->addAction(action);
    // A copy of the file name is taken so the lambda owns its own string and does not depend on
    // the language list's entry after the loop.
    const QString fileName = entry.FileName;
    connect(action, &QAction::triggered, this, [this, fileName] { SelectLanguage(fileName); });
    FLanguages.push_back(action);
  }
}

void TProgramCommands::SelectLanguage(const QString& fileName) {
  // When the session refuses the file, no ticks are recomputed and no signal is emitted.
  if (!FContext.Session.SelectLanguage(fileName)) return;
  // Ticks follow the stored file name, compared without case, so the menu matches the language
  // that was actually selected.
  for (QAction* action : FLanguages)
    action->setChecked(action->data().toString().compare(fileName, Qt::CaseInsensitive) == 0);
  emit LanguageChanged();
}

void TProgramCommands::ShowOptions() {
  TMVEnvironment& environment = FContext.Session.Environment();
  TMVProgramOptions& options = environment.Options();
  TFOpProgram dialog(FContext.Languages(), options, environment.Folders().BackupDir, FContext.Session.Data(),
                     FContext.FrontEnd, FContext.Window);
  // A cancelled dialog leaves the options and the label's settings unchanged.
  if (dialog.exec() != QDialog::Accepted) return;
  options.SimCurrency = dialog.CurrencySymbol();
  options.DecimCurrency = dialog.CurrencyDecimals();
  options.DecimFloat = dialog.NumberDecimals();
  // An empty backup field falls back to the default backup folder, so the option is never stored
  // empty.
  options.UserBackupData = dialog.GetBackupDir().isEmpty() ? environment.Folders().BackupDir : dialog.GetBackupDir();
  // The currency symbol and currency decimals are copied into the label's format settings, so the
  // label formats its fields with them.
  FContext.Lab.FormatSettings.CurrencyString = options.SimCurrency;
  FContext.Lab.FormatSettings.CurrencyDecimals = options.DecimCurrency;
  // Emitted only after an accept, and accept returns early if saving the fonts failed.
  if (dialog.FontsChanged()) emit FontsChanged();
}

void TProgramCommands::ShowHelp(int topic) {
  const TMVLanguages& languages = FContext.Languages();
  const QString helpFile = languages.Text(T::LanguageHelpFile);
  const QUrl page = HelpPage(FContext.Session.Environment().Folders().ProgramDir, helpFile, topic);
  // An empty page, or a page whose file is missing, is reported with the help file name or the
  // local path. The desktop is never asked to open it.
  if (page.isEmpty() || !QFileInfo::exists(page.toLocalFile())) {
    FContext.FrontEnd.ShowError(languages.Text(T::MVEfiledontexists) + QStringLiteral(": ") +
                                (page.isEmpty() ? helpFile : page.toLocalFile()));
    return;
  }
  // Without a viewer the platform only writes to the console: the user
  // learns where the help is instead.
  if (!OpenPage(page)) FContext.FrontEnd.ShowError(languages.Text(T::MVENoViewer) + page.toLocalFile());
}
