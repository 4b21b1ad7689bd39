#pragma once

// The commands of marvik-cli. Each returns the exit code; errors are raised
// (EMvException for label, data and printer errors, TUsageError,
// std::runtime_error for output that cannot be written, TReportedFailure).

#include <functional>
#include <stdexcept>

#include "cli_arguments.h"

// A failure whose message is already on stderr.
class TReportedFailure : public std::runtime_error {
 public:
  TReportedFailure() : std::runtime_error("reported") {}
};

int RunPrint(const TCliArguments& args);
int RunRender(const TCliArguments& args);
int RunInfo(const TCliArguments& args);
int RunBarcode(const TCliArguments& args);
int RunImportCsv(const TCliArguments& args);
int RunExportCsv(const TCliArguments& args);

// Page progress on stderr, when a person is watching it.
std::function<void(int page, int pages)> TerminalProgress();
