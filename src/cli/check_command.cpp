// check: the label's job walked as print walks it, every label looked at,
// the problems listed for a person or, with --json, for a script.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "cli_commands.h"
#include "cli_session.h"
#include "print/preflight/preflight.h"
#include "print/print_job.h"

namespace {
// Symbols are read back at the resolution of the common label printers'
// better heads unless the printer's is given.
constexpr int kDefaultCheckDpi = 300;

// One JSON object per problem; record and label are widened to qint64 for QJsonValue.
QByteArray JsonReport(const TMVPreflight& preflight) {
  QJsonArray problems;
  for (const TMVPreflightProblem& p : preflight.Problems())
    problems.append(QJsonObject{{QStringLiteral("record"), static_cast<qint64>(p.Record)},
                                {QStringLiteral("label"), static_cast<qint64>(p.Label)},
                                {QStringLiteral("page"), p.Page},
                                {QStringLiteral("element"), p.Element},
                                {QStringLiteral("kind"), p.ElementKind},
                                {QStringLiteral("problem"), ProblemName(p.Kind)},
                                {QStringLiteral("detail"), p.Detail}});
  // The top level holds the label count and the problem array, indented for reading.
  return QJsonDocument(QJsonObject{{QStringLiteral("labels"), static_cast<qint64>(preflight.Labels())},
                                   {QStringLiteral("problems"), problems}})
      .toJson(QJsonDocument::Indented);
}

QByteArray TextReport(const TMVPreflight& preflight) {
  const auto count = static_cast<int64_t>(preflight.Problems().size());
  // Chooses the singular only for exactly 1, so 0 gives "0 problems" and 1 gives "1 label".
  const auto plural = [](int64_t n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
  };
  QString text = QStringLiteral("%1 checked, %2\n")
                     .arg(plural(preflight.Labels(), "label", "labels"), plural(count, "problem", "problems"));
  // One line per problem after the summary line.
  for (const TMVPreflightProblem& p : preflight.Problems())
    text += QStringLiteral("record %1, label %2, %3: %4: %5\n")
                .arg(p.Record)
                .arg(p.Label)
                .arg(p.Element, ProblemName(p.Kind), p.Detail);
  return text.toUtf8();
}
}  // namespace

int RunCheck(const TCliArguments& args) {
  TCliSession session(args.Job);
  session.Load(args.LabelFile);
  TMVPrintJob job(session.Lab());
  // The job is prepared as print prepares it, with progress shown on the terminal.
  session.PrepareJob(job);
  job.OnPage = TerminalProgress();
  // The printer's resolution replaces the 300 dpi default when given.
  TMVPreflight preflight(job, args.Dpi.value_or(kDefaultCheckDpi));
  preflight.Run();
  const QByteArray report = args.Json ? JsonReport(preflight) : TextReport(preflight);
  // The report bytes go to stdout unchanged, with their exact count.
  std::fwrite(report.constData(), 1, static_cast<size_t>(report.size()), stdout);
  // Exits 0 when nothing was found and kProblemsFound otherwise, so scripts can branch on the
  // result.
  return preflight.Problems().empty() ? 0 : kProblemsFound;
}
