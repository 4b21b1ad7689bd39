/*
 * Creates the About action and, when it is triggered, runs a modal about box on the stack whose
 * feedback address is read from the program's ini file and checked before use.
 */
#include "app/about/about_commands.h"

#include "app/about/about_box.h"
#include "app/command.h"
#include "platform/ini_file.h"

namespace {
constexpr TMVCommandInfo kAbout{"About", TMVLangText::MVTmnabout};
}  // namespace

TAboutCommands::TAboutCommands(const TMVCommandContext& context) : QObject(context.Window), FContext(context) {
  About = MakeCommand(kAbout, context.Languages(), context.Window);
  connect(About, &QAction::triggered, this, &TAboutCommands::ShowAbout);
}

QUrl TAboutCommands::FeedbackEndpoint() const {
  const TIniFile ini(FContext.Session.Environment().Folders().ProgramIni);
  const QUrl named(ini.ReadString(QStringLiteral("feedback"), QStringLiteral("Endpoint"), QString()).trimmed());
  const bool usable = named.isValid() && !named.host().isEmpty() &&
                      (named.scheme() == QLatin1String("https") || named.scheme() == QLatin1String("http"));
  return usable ? named : QUrl(TFeedbackClient::DefaultEndpoint);
}

void TAboutCommands::ShowAbout() {
  TAboutBox(FContext.Languages(), FContext.FrontEnd, FeedbackEndpoint(), FContext.Window).exec();
}
