// marvik-cli: the label engine without windows.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "cli_arguments.h"
#include "cli_commands.h"
#include "elements/element_kinds.h"
#include "platform/version.h"
#include "surface/mv_exception.h"

namespace {
// Exit codes: what went wrong for scripts that call us.
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

int Run(const TCliArguments& args) {
  if (args.Command == QLatin1String("version")) {
    std::printf("%s\n", kProgramTitle);
    return 0;
  }
  if (args.Command == QLatin1String("help")) {
    std::printf("%s", qPrintable(UsageText()));
    return 0;
  }
  if (args.Command == QLatin1String("print")) return RunPrint(args);
  if (args.Command == QLatin1String("render")) return RunRender(args);
  if (args.Command == QLatin1String("barcode")) return RunBarcode(args);
  return RunInfo(args);
}
}  // namespace

int main(int argc, char** argv) {
  // Fonts and painting need a GUI application, never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::unique_ptr<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime = std::make_unique<QTemporaryDir>();
    qputenv("XDG_RUNTIME_DIR", runtime->path().toUtf8());
  }
  QGuiApplication app(argc, argv);
  try {
    RegisterElementKinds();
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return Run(ParseArguments(args));
  } catch (const TUsageError& e) {
    std::fprintf(stderr, "marvik-cli: %s\n%s", e.what(), qPrintable(UsageText()));
    return kBadUsage;
  } catch (const EMvException& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
    return kFailed;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return kFailed;
  }
}
