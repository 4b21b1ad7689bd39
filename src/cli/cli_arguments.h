#pragma once

// The command line of marvik-cli: a command, a label file and options.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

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
  int Copies = 1;
};

struct TCliArguments {
  QString Command;  // print, render, barcode, info, import-csv, export-csv, version, help
  QString LabelFile;
  QString CsvFile;  // import-csv
  QString Table;    // import-csv and export-csv
  bool Append = false;
  QString Output;
  QString PngDir;
  QString PrinterName;
  std::optional<int> Dpi;
  int Page = 1;
  bool LabelOnly = false;
  QString BarType;
  QString BarText;
  std::optional<double> Module;  // millimetres
  bool Checksum = false;
  bool NoText = false;
  TJobOptions Job;
};

// Parses the arguments after the program name; raises TUsageError.
TCliArguments ParseArguments(const QStringList& args);
// The usage text, shown with a wrong command line.
QString UsageText();
// What --help shows: the usage, every command and option, the barcode types,
// the data folder and the exit codes.
QString HelpText();
// The names --type takes: the linear symbologies, then the 2D codes.
QStringList BarcodeTypeNames();
