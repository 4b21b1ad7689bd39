// marvik-cli: the label engine without windows.

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHashFunctions>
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

// A closed standard descriptor would go to the next file opened (the
// catalogue, say), and output meant for a pipe would land in it. /dev/null
// holds each closed one, read-only, so that writing there still fails.
void HoldClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
    if (::fcntl(fd, F_GETFD) < 0) ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

int Run(const TCliArguments& args) {
  if (args.Command == QLatin1String("version")) {
    std::printf("%s\n", kProgramTitle);
    return 0;
  }
  if (args.Command == QLatin1String("help")) {
    std::printf("%s", qPrintable(HelpText()));
    return 0;
  }
  if (args.Command == QLatin1String("print")) return RunPrint(args);
  if (args.Command == QLatin1String("render")) return RunRender(args);
  if (args.Command == QLatin1String("barcode")) return RunBarcode(args);
  if (args.Command == QLatin1String("check")) return RunCheck(args);
  if (args.Command == QLatin1String("calibration")) return RunCalibration(args);
  if (args.Command == QLatin1String("import-csv")) return RunImportCsv(args);
  if (args.Command == QLatin1String("export-csv")) return RunExportCsv(args);
  return RunInfo(args);
}
}  // namespace

int main(int argc, char** argv) {
  HoldClosedStandardDescriptors();
  // Fonts and painting need a GUI application, never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::unique_ptr<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime = std::make_unique<QTemporaryDir>();
    qputenv("XDG_RUNTIME_DIR", runtime->path().toUtf8());
  }
  // Qt orders a PDF's embedded fonts by hash; hashing alike on every run
  // makes the same job give the same file.
  QHashSeed::setDeterministicGlobalSeed();
  QGuiApplication app(argc, argv);
  try {
    RegisterElementKinds();
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const int exit = Run(ParseArguments(args));
    // What went through stdio (--help, --version) is checked like every output.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      std::fprintf(stderr, "Cannot write the output\n");
      return kFailed;
    }
    return exit;
  } catch (const TUsageError& e) {
    std::fprintf(stderr, "marvik-cli: %s\n%s", e.what(), qPrintable(UsageText()));
    return kBadUsage;
  } catch (const TReportedFailure&) {
    return kFailed;
  } catch (const EMvException& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
    return kFailed;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return kFailed;
  }
}
