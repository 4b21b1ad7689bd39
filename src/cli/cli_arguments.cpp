#include "cli_arguments.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <limits>

namespace {
enum TCommand : unsigned { cmPrint = 1, cmRender = 2, cmBarcode = 4, cmInfo = 8, cmImportCsv = 16, cmExportCsv = 32 };
constexpr unsigned kJob = cmPrint | cmRender;
constexpr unsigned kCsv = cmImportCsv | cmExportCsv;

struct TOption {
  const char* Name;
  const char* Value;  // what --help calls its value; nullptr for a switch
  unsigned Commands;
  const char* Help;
};

// Which command takes which option; --help lists them from here.
constexpr std::array kOptions = {
    TOption{"-o", "FILE", cmPrint | cmRender | cmBarcode | cmExportCsv,
            "The PDF (print), PNG (render, barcode) or CSV (export-csv) to write; - for standard output."},
    TOption{"--png-dir", "DIR", cmPrint, "Write one PNG per page: DIR/page-0001.png, DIR/page-0002.png, ..."},
    TOption{"--printer", "NAME", cmPrint, "Print on this CUPS queue (lpstat -p lists them)."},
    TOption{"--dpi", "N", cmPrint | cmRender | cmBarcode, "Resolution of PNG images, 1 to 1200 (default 300)."},
    TOption{"--page", "N", cmRender, "The page of the job to draw (default 1)."},
    TOption{"--label", nullptr, cmRender, "Draw only the first label of the page."},
    TOption{"--type", "NAME", cmBarcode, "The symbology (see barcode types below)."},
    TOption{"--text", "TEXT", cmBarcode, "The text to encode."},
    TOption{"--module", "MM", cmBarcode, "Module (narrow bar) width in millimetres, above 0 and up to 100."},
    TOption{"--checksum", nullptr, cmBarcode, "Add the check digit of a linear symbology."},
    TOption{"--no-text", nullptr, cmBarcode, "Leave out the human-readable text under a linear symbol."},
    TOption{"--data-root", "DIR", kJob | cmInfo | kCsv, "The data folder to use instead of the user's."},
    TOption{"--filter", "NAME", kJob | cmExportCsv, "A saved filter of the label's table (or of the exported table)."},
    TOption{"--table", "NAME", kCsv, "The table to import into or export from."},
    TOption{"--append", nullptr, cmImportCsv, "Append to the existing table instead of creating it."},
    TOption{"--answer", "ID=TEXT", kJob, "The answer to the question text with this ID; repeatable."},
    TOption{"--first-row", "R", kJob, "The row of the first sheet where printing starts (from 1)."},
    TOption{"--first-col", "C", kJob, "The column of the first sheet where printing starts (from 1)."},
    TOption{"--first", "N", kJob, "The first record to print (from 1)."},
    TOption{"--last", "N", kJob, "The last record to print; 0 for the last of the table."},
    TOption{"--labels", "N", kJob, "How many labels a label without data prints."},
    TOption{"--repetition", "N", kJob, "How many labels each record or counter value fills."},
    // A rendered page is one image: copies have nowhere to go.
    TOption{"--copies", "N", cmPrint, "Copies of each page for PNG pages and printers, 1 to 9999."},
};

// Lines of --help stay within a terminal's width.
constexpr qsizetype kHelpWidth = 78;

// Highest resolution of an image: an A4 page at 1200 dpi already takes over
// half a gigabyte.
constexpr int kMaxDpi = 1200;

struct TCommandName {
  TCommand Bit;
  const char* Name;
};
constexpr std::array kCommands = {TCommandName{cmPrint, "print"}, TCommandName{cmRender, "render"},
                                  TCommandName{cmBarcode, "barcode"}, TCommandName{cmInfo, "info"},
                                  TCommandName{cmImportCsv, "import-csv"}, TCommandName{cmExportCsv, "export-csv"}};

unsigned CommandBit(const QString& command) {
  for (const TCommandName& c : kCommands)
    if (command == QLatin1String(c.Name)) return c.Bit;
  return 0;
}

int Integer(const QString& option, const QString& text, int least, int most) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < least || value > most)
    throw TUsageError(
        QStringLiteral("%1 needs a whole number from %2 to %3, not \"%4\"").arg(option).arg(least).arg(most).arg(text));
  return value;
}

class TOptionValues {
 public:
  void Add(const QString& name, const QString& value) { FValues[name] << value; }
  bool Has(const char* name) const { return FValues.contains(QLatin1String(name)); }
  QString Text(const char* name) const { return Has(name) ? FValues.value(QLatin1String(name)).last() : QString(); }
  QStringList All(const char* name) const { return FValues.value(QLatin1String(name)); }
  std::optional<int> Int(const char* name, int least, int most = std::numeric_limits<int>::max()) const {
    if (!Has(name)) return std::nullopt;
    return Integer(QLatin1String(name), Text(name), least, most);
  }

 private:
  QHash<QString, QStringList> FValues;
};

TJobOptions JobOptions(const TOptionValues& v) {
  TJobOptions job;
  job.DataRoot = v.Text("--data-root");
  job.Filter = v.Text("--filter");
  for (const QString& answer : v.All("--answer")) {
    const qsizetype eq = answer.indexOf(QLatin1Char('='));
    if (eq <= 0) throw TUsageError(QStringLiteral("--answer needs ID=TEXT, not \"%1\"").arg(answer));
    job.Answers.append({answer.left(eq), answer.mid(eq + 1)});
  }
  job.FirstRow = v.Int("--first-row", 1);
  job.FirstCol = v.Int("--first-col", 1);
  job.First = v.Int("--first", 1);
  job.Last = v.Int("--last", 0);
  job.Labels = v.Int("--labels", 1);
  job.Repetition = v.Int("--repetition", 1);
  job.Copies = v.Int("--copies", 1, 9999).value_or(1);
  if (job.First && job.Last && *job.Last != 0 && *job.Last < *job.First)
    throw TUsageError(QStringLiteral("--last must not be below --first"));
  return job;
}
}  // namespace

QString UsageText() {
  return QStringLiteral(
      "usage: marvik-cli print LABEL.eti (-o OUT.pdf | --png-dir DIR [--dpi N] | --printer NAME) [--copies N]\n"
      "                        [JOB OPTIONS]\n"
      "       marvik-cli render LABEL.eti -o OUT.png [--dpi N] [--page N | --label] [JOB OPTIONS]\n"
      "       marvik-cli barcode --type NAME --text TEXT -o OUT.png [--dpi N] [--module MM] [--checksum] "
      "[--no-text]\n"
      "       marvik-cli info LABEL.eti [--data-root DIR]\n"
      "       marvik-cli import-csv FILE.csv --table NAME [--append] [--data-root DIR]\n"
      "       marvik-cli export-csv --table NAME [--filter NAME] -o FILE.csv [--data-root DIR]\n"
      "       marvik-cli --version | --help\n"
      "job options: --data-root DIR  --filter NAME  --answer ID=TEXT (repeatable)  --first-row R  --first-col C\n"
      "             --first N  --last N  --labels N  --repetition N\n"
      "-o - writes the PDF or PNG to standard output.\n");
}

QString HelpText() {
  QString text = QStringLiteral("marvik-cli prints and renders MARVIK labels (.eti files) without a display.\n\n");
  text += UsageText();
  text += QStringLiteral(
      "\ncommands:\n"
      "  print LABEL.eti   Print every page of the label's job to a PDF, to PNG pages\n"
      "                    or to a printer.\n"
      "  render LABEL.eti  Draw one page of the job, as the print preview shows it,\n"
      "                    to a PNG image.\n"
      "  barcode           Draw one barcode symbol to a PNG image.\n"
      "  info LABEL.eti    Write the label as JSON: its settings (lengths in 1/100 mm),\n"
      "                    data source, counters and every element with its properties.\n"
      "  --version         Show the program's name and version.\n"
      "  --help, -h        Show this help.\n"
      "\noptions:\n");
  for (const TOption& option : kOptions) {
    QStringList commands;
    for (const TCommandName& c : kCommands)
      if (option.Commands & c.Bit) commands << QLatin1String(c.Name);
    text +=
        QStringLiteral("  %1%2  (%3)\n      %4\n")
            .arg(QLatin1String(option.Name), option.Value ? QLatin1Char(' ') + QLatin1String(option.Value) : QString(),
                 commands.join(QStringLiteral(", ")), QLatin1String(option.Help));
  }
  text += QStringLiteral("\nbarcode types (--type):\n");
  QString line;
  for (const QString& name : BarcodeTypeNames()) {
    if (line.size() + 1 + name.size() > kHelpWidth) {
      text += line + QLatin1Char('\n');
      line.clear();
    }
    line += (line.isEmpty() ? QStringLiteral("  ") : QStringLiteral(" ")) + name;
  }
  text += line + QLatin1Char('\n');
  text += QStringLiteral(
      "\ndata folder (labels, images, the database, program.ini): --data-root when given,\n"
      "else $MARVIK_PATHDATA, else the PathData key of ~/.config/marvik/marvik.conf,\n"
      "else ~/.local/share/marvik/.\n"
      "\nexit status: 0 done; 1 the label, its data or the output failed (the message on\n"
      "stderr); 2 the command line was wrong (with the usage).\n");
  return text;
}

TCliArguments ParseArguments(const QStringList& args) {
  TCliArguments a;
  if (args.isEmpty()) throw TUsageError(QStringLiteral("no command given"));
  a.Command = args.front();
  if (a.Command == QLatin1String("--version") || a.Command == QLatin1String("--help") ||
      a.Command == QLatin1String("-h")) {
    if (args.size() > 1) throw TUsageError(QStringLiteral("%1 takes nothing after it").arg(a.Command));
    a.Command = a.Command == QLatin1String("--version") ? QStringLiteral("version") : QStringLiteral("help");
    return a;
  }
  const unsigned command = CommandBit(a.Command);
  if (command == 0) throw TUsageError(QStringLiteral("unknown command \"%1\"").arg(a.Command));

  TOptionValues v;
  QStringList positional;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
      positional << arg;
      continue;
    }
    const auto option =
        std::find_if(kOptions.begin(), kOptions.end(), [&](const TOption& o) { return arg == QLatin1String(o.Name); });
    if (option == kOptions.end() || !(option->Commands & command))
      throw TUsageError(QStringLiteral("%1 does not take %2").arg(a.Command, arg));
    if (!option->Value) {
      v.Add(arg, QString());
    } else if (i + 1 < args.size()) {
      v.Add(arg, args[++i]);
    } else {
      throw TUsageError(QStringLiteral("%1 needs a value").arg(arg));
    }
  }

  // A path that is empty names nothing: never a default in its place.
  for (const char* path : {"-o", "--png-dir", "--printer", "--data-root", "--table"})
    if (v.Has(path) && v.Text(path).isEmpty())
      throw TUsageError(QStringLiteral("%1 needs a name").arg(QLatin1String(path)));

  const qsizetype files = command == cmBarcode || command == cmExportCsv ? 0 : 1;
  if (positional.size() != files)
    throw TUsageError(files ? QStringLiteral("%1 needs one %2 file")
                                  .arg(a.Command, QLatin1String(command == cmImportCsv ? "CSV" : "label"))
                            : QStringLiteral("%1 takes no file").arg(a.Command));
  if (command == cmImportCsv)
    a.CsvFile = positional.front();
  else if (files)
    a.LabelFile = positional.front();
  a.Table = v.Text("--table");
  a.Append = v.Has("--append");
  a.Output = v.Text("-o");
  a.PngDir = v.Text("--png-dir");
  a.PrinterName = v.Text("--printer");
  a.Dpi = v.Int("--dpi", 1, kMaxDpi);
  a.Page = v.Int("--page", 1).value_or(1);
  a.LabelOnly = v.Has("--label");
  a.BarType = v.Text("--type");
  a.BarText = v.Text("--text");
  if (v.Has("--module")) {
    bool ok = false;
    a.Module = v.Text("--module").toDouble(&ok);
    if (!ok || !(*a.Module > 0 && *a.Module <= 100))
      throw TUsageError(QStringLiteral("--module needs millimetres above 0, not \"%1\"").arg(v.Text("--module")));
  }
  a.Checksum = v.Has("--checksum");
  a.NoText = v.Has("--no-text");
  a.Job = JobOptions(v);

  switch (command) {
    case cmPrint: {
      const int outputs = int{v.Has("-o")} + int{v.Has("--png-dir")} + int{v.Has("--printer")};
      if (outputs != 1) throw TUsageError(QStringLiteral("print needs one of -o, --png-dir and --printer"));
      if (a.Dpi && !v.Has("--png-dir")) throw TUsageError(QStringLiteral("--dpi goes with --png-dir"));
      // A PDF holds each page once.
      if (a.Job.Copies > 1 && v.Has("-o"))
        throw TUsageError(QStringLiteral("--copies goes with --png-dir and --printer"));
      break;
    }
    case cmRender:
      if (a.Output.isEmpty()) throw TUsageError(QStringLiteral("render needs -o OUT.png"));
      break;
    case cmImportCsv:
    case cmExportCsv:
      if (a.Table.isEmpty()) throw TUsageError(QStringLiteral("%1 needs --table").arg(a.Command));
      if (command == cmExportCsv && a.Output.isEmpty())
        throw TUsageError(QStringLiteral("export-csv needs -o FILE.csv"));
      break;
    case cmBarcode:
      if (a.BarType.isEmpty() || !v.Has("--text") || a.Output.isEmpty())
        throw TUsageError(QStringLiteral("barcode needs --type, --text and -o"));
      break;
    default:
      break;
  }
  return a;
}
