#pragma once

// The command line of marvik-cli: a command, a label file and options.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

#include "platform/printer_calibration.h"

// A command line that cannot be obeyed; the message says what is wrong.
class TUsageError : public std::runtime_error {
 public:
  explicit TUsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Options of print and render that change the job.
struct TJobOptions {
  QString DataRoot;
  QString Filter;
  QList<QPair<QString, QString>> Answers;  // question ID, answer
  std::optional<int> FirstRow, FirstCol, First, Last, Labels, Repetition;
  std::optional<QString> QuantityField;  // empty: none, whatever the label says
  int Copies = 1;
};

struct TCliArguments {
  QString Command;  // print, render, barcode, info, check, calibration, import-csv, export-csv, version, help
  QString Action;   // calibration: page, set, show
  QString LabelFile;
  QString CsvFile;  // import-csv
  QString Table;    // import-csv and export-csv
  bool Append = false;
  QString Output;
  QString PngDir;
  QString PrinterName;
  std::optional<int> Dpi;
  std::optional<int> Threads;  // print; the number of cores when not given
  int Page = 1;
  bool LabelOnly = false;
  QString BarType;
  QString BarText;
  std::optional<double> Module;  // millimetres
  bool Checksum = false;
  bool NoText = false;
  bool Json = false;
  // print and calibration page: --calibration; calibration set: --offset and --scale.
  std::optional<TMVCalibration> Calibration;
  bool Outlines = false;  // calibration page: the label outlines alone
  bool Check = false;     // calibration page: with the printer's stored calibration
  TJobOptions Job;
};

// Whether render writes path as vectors (".svg", ".pdf") rather than PNG.
bool IsVectorOutput(const QString& path);
// Parses the arguments after the program name; raises TUsageError.
TCliArguments ParseArguments(const QStringList& args);
// The usage text, shown with a wrong command line.
QString UsageText();
// What --help shows: the usage, every command and option, the barcode types,
// the data folder and the exit codes.
QString HelpText();
// The names --type takes: the linear symbologies, then the 2D codes.
QStringList BarcodeTypeNames();
