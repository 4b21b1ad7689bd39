/*
 * Turns the arguments after the program name into a TCliArguments and raises TUsageError for
 * anything the chosen command cannot take. ParseArguments maps the first argument to a command bit
 * through kCommands. It then walks the rest: words without a leading '-' (and "-" itself) are
 * positional, while every other word must appear in kOptions with that bit in its mask and, if it
 * has a Value, takes the next argument into a TOptionValues. The collected values are converted
 * and cross-checked afterwards, with calibration handed to CalibrationArguments and the job
 * settings to JobOptions. HelpText lists options from the same kOptions table, so one entry both
 * allows an option and documents it.
 */
#include "cli_arguments.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <limits>

#include "surface/picture_export.h"

namespace {
// Each command is its own bit, so an option's Commands field can be a mask of every command that
// accepts it.
enum TCommand : unsigned {
  cmPrint = 1,
  cmRender = 2,
  cmBarcode = 4,
  cmInfo = 8,
  cmImportCsv = 16,
  cmExportCsv = 32,
  cmCheck = 64,
  cmCalibration = 128
};
// The commands that run a label's print job share these options.
constexpr unsigned kJob = cmPrint | cmRender | cmCheck;
constexpr unsigned kCsv = cmImportCsv | cmExportCsv;

struct TOption {
  const char* Name;
  const char* Value;  // what --help calls its value; nullptr for a switch
  // Mask of TCommand bits; ParseArguments rejects the option for any command whose bit is missing
  // here.
  unsigned Commands;
  const char* Help;
};

// Which command takes which option; --help lists them from here.
constexpr std::array kOptions = {
    TOption{"-o", "FILE", cmPrint | cmRender | cmBarcode | cmExportCsv | cmCalibration,
            "The PDF (print, calibration), PNG, SVG or PDF (render, by its extension), PNG (barcode) or CSV "
            "(export-csv) to write; - for standard output."},
    TOption{"--png-dir", "DIR", cmPrint | cmCalibration,
            "Write one PNG per page: DIR/page-0001.png, DIR/page-0002.png, ..."},
    TOption{"--printer", "NAME", cmPrint | cmCalibration, "Print on this CUPS queue (lpstat -p lists them)."},
    TOption{"--dpi", "N", cmPrint | cmRender | cmBarcode | cmCheck | cmCalibration,
            "Resolution of PNG images, or the printer's for check, 1 to 1200 (default 300)."},
    TOption{"--json", nullptr, cmCheck, "Write the problems as JSON."},
    TOption{"--page", "N", cmRender, "The page of the job to draw (default 1)."},
    TOption{"--label", nullptr, cmRender, "Draw only the first label of the page."},
    TOption{"--type", "NAME", cmBarcode, "The symbology (see barcode types below)."},
    TOption{"--text", "TEXT", cmBarcode, "The text to encode."},
    TOption{"--module", "MM", cmBarcode, "Module (narrow bar) width in millimetres, above 0 and up to 100."},
    TOption{"--checksum", nullptr, cmBarcode, "Add the check digit of a linear symbology."},
    TOption{"--no-text", nullptr, cmBarcode, "Leave out the human-readable text under a linear symbol."},
    TOption{"--data-root", "DIR", kJob | cmInfo | kCsv | cmCalibration,
            "The data folder to use instead of the user's."},
    TOption{"--calibration", "X,Y[,SX,SY]", cmPrint | cmCalibration,
            "Correct the pages by this offset (mm) and scale (%), whatever the output."},
    TOption{"--offset", "X,Y", cmCalibration, "calibration set: how far to move the printer's pages, in mm."},
    TOption{"--scale", "SX,SY", cmCalibration, "calibration set: how much to scale them, 90 to 110 % (default 100)."},
    TOption{"--outlines", nullptr, cmCalibration, "calibration page: only the outlines of the sheet's labels."},
    TOption{"--check", nullptr, cmCalibration, "calibration page: with the calibration kept for --printer."},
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
    TOption{"--quantity-field", "NAME", kJob,
            "A numeric field giving each record's number of labels (times --repetition); \"\" for none."},
    // A rendered page is one image: copies have nowhere to go.
    TOption{"--copies", "N", cmPrint, "Copies of each page for PNG pages and printers, 1 to 9999."},
    TOption{"--threads", "N", cmPrint,
            "1: one thread does all; more: the next pages are prepared on a second thread while one is written "
            "(default: the number of cores)."},
};

// Lines of --help stay within a terminal's width.
constexpr qsizetype kHelpWidth = 78;

// Highest resolution of an image: an A4 page at 1200 dpi already takes over
// half a gigabyte.
constexpr int kMaxDpi = 1200;
// A job uses two threads at most; a larger count is allowed for scripts
// that pass the number of cores.
constexpr int kMaxThreads = 1024;

struct TCommandName {
  TCommand Bit;
  const char* Name;
};
// This order is the order in which HelpText names the commands after each option.
constexpr std::array kCommands = {TCommandName{cmPrint, "print"},          TCommandName{cmRender, "render"},
                                  TCommandName{cmBarcode, "barcode"},      TCommandName{cmInfo, "info"},
                                  TCommandName{cmImportCsv, "import-csv"}, TCommandName{cmExportCsv, "export-csv"},
                                  TCommandName{cmCheck, "check"},          TCommandName{cmCalibration, "calibration"}};

// Every TCommand is non-zero, so a result of 0 tells the caller the name is unknown.
unsigned CommandBit(const QString& command) {
  for (const TCommandName& c : kCommands)
    if (command == QLatin1String(c.Name)) return c.Bit;
  return 0;
}

// toInt fails on empty text, on non-digits and on numbers beyond int, and all of these become a
// TUsageError, as do values outside least..most. For example, "--dpi 0" with least 1 and most 1200
// gives: --dpi needs a whole number from 1 to 1200, not "0".
int Integer(const QString& option, const QString& text, int least, int most) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < least || value > most)
    throw TUsageError(
        QStringLiteral("%1 needs a whole number from %2 to %3, not \"%4\"").arg(option).arg(least).arg(most).arg(text));
  return value;
}

// Keeps every value of each option in the order typed, so a repeated option loses nothing.
class TOptionValues {
 public:
  void Add(const QString& name, const QString& value) { FValues[name] << value; }
  bool Has(const char* name) const { return FValues.contains(QLatin1String(name)); }
  // The last value wins, so "--dpi 150 --dpi 300" gives 300; an absent option gives an empty
  // string.
  QString Text(const char* name) const { return Has(name) ? FValues.value(QLatin1String(name)).last() : QString(); }
  QStringList All(const char* name) const { return FValues.value(QLatin1String(name)); }
  // Gives nullopt for an absent option, so callers can tell "not given" from a default; a value
  // that is given but invalid throws instead.
  std::optional<int> Int(const char* name, int least, int most = std::numeric_limits<int>::max()) const {
    if (!Has(name)) return std::nullopt;
    return Integer(QLatin1String(name), Text(name), least, most);
  }

 private:
  QHash<QString, QStringList> FValues;
};

// One of the outputs that take a page.
int Outputs(const TOptionValues& v) { return int{v.Has("-o")} + int{v.Has("--png-dir")} + int{v.Has("--printer")}; }

// Two numbers of an X,Y pair, as the user typed them.
QString Pair(const TOptionValues& v, const char* name, const char* fallback) {
  // The fallback text counts only when the option is absent.
  const QString text = v.Has(name) ? v.Text(name) : QLatin1String(fallback);
  // Only the comma count is checked here ("1,2" passes, "1" and "1,2,3" do not); ParseCalibration
  // judges the numbers.
  if (text.split(QLatin1Char(',')).size() != 2)
    throw TUsageError(QStringLiteral("%1 needs two numbers X,Y, not \"%2\"").arg(QLatin1String(name), text));
  return text;
}

// positional[0] is the action and the remaining words are its operands.
void CalibrationArguments(TCliArguments& a, const TOptionValues& v, const QStringList& positional) {
  a.Action = positional.value(0);
  const QStringList rest = positional.mid(1);
  a.Job.DataRoot = v.Text("--data-root");
  const bool page = a.Action == QLatin1String("page");
  const bool set = a.Action == QLatin1String("set");
  if (!page && !set && a.Action != QLatin1String("show"))
    throw TUsageError(QStringLiteral("calibration needs page, set or show"));
  // Only the page action writes anything, so set and show reject every output option.
  if (!page && (Outputs(v) > 0 || v.Has("--dpi") || v.Has("--outlines") || v.Has("--check") || v.Has("--calibration")))
    throw TUsageError(QStringLiteral("calibration %1 takes no output options").arg(a.Action));
  if (!set && (v.Has("--offset") || v.Has("--scale")))
    throw TUsageError(QStringLiteral("--offset and --scale go with calibration set"));
  if (page) {
    // The label file is optional here; with none, rest.value(0) leaves LabelFile empty.
    if (rest.size() > 1) throw TUsageError(QStringLiteral("calibration page takes at most one label file"));
    a.LabelFile = rest.value(0);
    // Exactly one destination is allowed: zero or two of -o, --png-dir and --printer are both
    // refused.
    if (Outputs(v) != 1) throw TUsageError(QStringLiteral("calibration page needs one of -o, --png-dir and --printer"));
    if (v.Has("--dpi") && !v.Has("--png-dir")) throw TUsageError(QStringLiteral("--dpi goes with --png-dir"));
    // --check prints with the calibration stored for the printer, so it needs --printer and cannot
    // be combined with an explicit --calibration.
    if (v.Has("--check") && (!v.Has("--printer") || v.Has("--calibration")))
      throw TUsageError(QStringLiteral("--check goes with --printer, without --calibration"));
    a.Output = v.Text("-o");
    a.PngDir = v.Text("--png-dir");
    a.PrinterName = v.Text("--printer");
    a.Dpi = v.Int("--dpi", 1, kMaxDpi);
    a.Outlines = v.Has("--outlines");
    a.Check = v.Has("--check");
    if (v.Has("--calibration")) a.Calibration = ParseCalibration(v.Text("--calibration"));
    return;
  }
  // set needs exactly one printer name; show takes none (all printers) or one.
  if (set ? rest.size() != 1 : rest.size() > 1)
    throw TUsageError(set ? QStringLiteral("calibration set needs one printer name")
                          : QStringLiteral("calibration show takes at most one printer name"));
  a.PrinterName = rest.value(0);
  if (!set) return;
  if (!v.Has("--offset")) throw TUsageError(QStringLiteral("calibration set needs --offset X,Y"));
  // Joins the two pairs into the X,Y,SX,SY form ParseCalibration reads. For example, "--offset
  // 1.5,-2" without --scale becomes "1.5,-2,100,100". The empty fallback for --offset is never
  // used because of the check just above.
  a.Calibration = ParseCalibration(Pair(v, "--offset", "") + QLatin1Char(',') + Pair(v, "--scale", "100,100"));
}

TJobOptions JobOptions(const TOptionValues& v) {
  TJobOptions job;
  job.DataRoot = v.Text("--data-root");
  job.Filter = v.Text("--filter");
  for (const QString& answer : v.All("--answer")) {
    const qsizetype eq = answer.indexOf(QLatin1Char('='));
    // Splits at the first '=', so the answer text may itself contain '='. A result of -1 (no '=')
    // or 0 (empty ID) is refused, while "ID=" gives an empty answer.
    if (eq <= 0) throw TUsageError(QStringLiteral("--answer needs ID=TEXT, not \"%1\"").arg(answer));
    job.Answers.append({answer.left(eq), answer.mid(eq + 1)});
  }
  job.FirstRow = v.Int("--first-row", 1);
  job.FirstCol = v.Int("--first-col", 1);
  job.First = v.Int("--first", 1);
  // --last accepts 0, which stands for the last record of the table.
  job.Last = v.Int("--last", 0);
  job.Labels = v.Int("--labels", 1);
  job.Repetition = v.Int("--repetition", 1);
  // Set even when empty, so --quantity-field "" overrides the field the label names.
  if (v.Has("--quantity-field")) job.QuantityField = v.Text("--quantity-field");
  job.Copies = v.Int("--copies", 1, 9999).value_or(1);
  // Compared only when both are given and --last is not 0. "--first 5 --last 3" fails, while
  // "--first 5 --last 0" passes.
  if (job.First && job.Last && *job.Last != 0 && *job.Last < *job.First)
    throw TUsageError(QStringLiteral("--last must not be below --first"));
  return job;
}
}  // namespace

// Depends on PageFormatOf's reading of the path; an unknown format (nullopt) counts as not vector.
bool IsVectorOutput(const QString& path) {
  const std::optional<TMVPageFormat> format = PageFormatOf(path);
  return format == TMVPageFormat::pfSvg || format == TMVPageFormat::pfPdf;
}

QString UsageText() {
  return QStringLiteral(
      "usage: marvik-cli print LABEL.eti (-o OUT.pdf | --png-dir DIR [--dpi N] | --printer NAME) [--copies N]\n"
      "                        [--calibration X,Y[,SX,SY]] [--threads N] [JOB OPTIONS]\n"
      "       marvik-cli render LABEL.eti -o OUT.png [--dpi N] [--page N | --label] [JOB OPTIONS]\n"
      "       marvik-cli render LABEL.eti -o OUT.svg|OUT.pdf [--page N | --label] [JOB OPTIONS]\n"
      "       marvik-cli barcode --type NAME --text TEXT -o OUT.png [--dpi N] [--module MM] [--checksum] "
      "[--no-text]\n"
      "       marvik-cli info LABEL.eti [--data-root DIR]\n"
      "       marvik-cli check LABEL.eti [--dpi N] [--json] [JOB OPTIONS]\n"
      "       marvik-cli import-csv FILE.csv --table NAME [--append] [--data-root DIR]\n"
      "       marvik-cli export-csv --table NAME [--filter NAME] -o FILE.csv [--data-root DIR]\n"
      "       marvik-cli calibration page [LABEL.eti] (-o OUT.pdf | --png-dir DIR [--dpi N] | --printer NAME "
      "[--check])\n"
      "                        [--outlines] [--calibration X,Y[,SX,SY]]\n"
      "       marvik-cli calibration set NAME --offset X,Y [--scale SX,SY]\n"
      "       marvik-cli calibration show [NAME]\n"
      "       marvik-cli --version | --help\n"
      "job options: --data-root DIR  --filter NAME  --answer ID=TEXT (repeatable)  --first-row R  --first-col C\n"
      "             --first N  --last N  --labels N  --repetition N  --quantity-field NAME\n"
      "-o - writes the PDF or PNG to standard output. A calibration is an offset in millimetres and a scale in\n"
      "percent; print --printer NAME applies the one kept for that printer.\n");
}

QString HelpText() {
  QString text = QStringLiteral("marvik-cli prints and renders MARVIK labels (.eti files) without a display.\n\n");
  text += UsageText();
  text += QStringLiteral(
      "\ncommands:\n"
      "  print LABEL.eti   Print every page of the label's job to a PDF, to PNG pages\n"
      "                    or to a printer.\n"
      "  render LABEL.eti  Draw one page of the job, as the print preview shows it,\n"
      "                    to a PNG image, or as vectors to an SVG or PDF file.\n"
      "  barcode           Draw one barcode symbol to a PNG image.\n"
      "  info LABEL.eti    Write the label as JSON: its settings (lengths in 1/100 mm),\n"
      "                    data source, counters and every element with its properties.\n"
      "  check LABEL.eti   Look at every label of the job before it is printed: symbols\n"
      "                    that do not read back, thin modules, ink outside the\n"
      "                    label, missing pictures, empty fields.\n"
      "  calibration       page: the page to measure a printer with (two crosses, rulers\n"
      "                    and the sheet's labels); set: keep a printer's offset and\n"
      "                    scale in program.ini; show: list those kept.\n"
      "  --version         Show the program's name and version.\n"
      "  --help, -h        Show this help.\n"
      "\noptions:\n");
  // Each option line names the commands whose bits are in its mask, e.g. "--json  (check)".
  for (const TOption& option : kOptions) {
    QStringList commands;
    for (const TCommandName& c : kCommands)
      if (option.Commands & c.Bit) commands << QLatin1String(c.Name);
    // A switch has no Value, so only its name is printed; otherwise the placeholder follows after
    // a space, as in "--dpi N".
    text +=
        QStringLiteral("  %1%2  (%3)\n      %4\n")
            .arg(QLatin1String(option.Name), option.Value ? QLatin1Char(' ') + QLatin1String(option.Value) : QString(),
                 commands.join(QStringLiteral(", ")), QLatin1String(option.Help));
  }
  text += QStringLiteral("\nbarcode types (--type):\n");
  // Wraps the barcode names into lines of at most kHelpWidth characters, each indented by two
  // spaces.
  QString line;
  for (const QString& name : BarcodeTypeNames()) {
    // The width is tested before a name is added, so the current line is flushed first and the
    // name starts the next one.
    if (line.size() + 1 + name.size() > kHelpWidth) {
      text += line + QLatin1Char('\n');
      line.clear();
    }
    line += (line.isEmpty() ? QStringLiteral("  ") : QStringLiteral(" ")) + name;
  }
  // Flushes the last, partly filled line.
  text += line + QLatin1Char('\n');
  text += QStringLiteral(
      "\ndata folder (labels, images, the database, program.ini): --data-root when given,\n"
      "else $MARVIK_PATHDATA, else the PathData key of ~/.config/marvik/marvik.conf,\n"
      "else ~/.local/share/marvik/.\n"
      "\nexit status: 0 done; 1 the label, its data or the output failed (the message on\n"
      "stderr); 2 the command line was wrong (with the usage); 3 check found problems.\n");
  return text;
}

TCliArguments ParseArguments(const QStringList& args) {
  TCliArguments a;
  if (args.isEmpty()) throw TUsageError(QStringLiteral("no command given"));
  a.Command = args.front();
  // These three are accepted only as the first and only argument and are renamed to the commands
  // "version" and "help".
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
    // "-" counts as a word rather than an option, so it can stand for standard output or input.
    if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
      positional << arg;
      continue;
    }
    const auto option =
        std::find_if(kOptions.begin(), kOptions.end(), [&](const TOption& o) { return arg == QLatin1String(o.Name); });
    // An unknown option and an option of another command give the same error.
    if (option == kOptions.end() || !(option->Commands & command))
      throw TUsageError(QStringLiteral("%1 does not take %2").arg(a.Command, arg));
    if (!option->Value) {
      // A switch is recorded with an empty value; only its presence is used.
      v.Add(arg, QString());
    } else if (i + 1 < args.size()) {
      // The next argument is taken as the value even if it starts with '-', so "--offset -1,2"
      // works.
      v.Add(arg, args[++i]);
    } else {
      throw TUsageError(QStringLiteral("%1 needs a value").arg(arg));
    }
  }

  // A path that is empty names nothing: never a default in its place.
  for (const char* path : {"-o", "--png-dir", "--printer", "--data-root", "--table"})
    if (v.Has(path) && v.Text(path).isEmpty())
      throw TUsageError(QStringLiteral("%1 needs a name").arg(QLatin1String(path)));

  // Calibration has its own positional form (an action and an optional name), so it returns before
  // the file count below.
  if (command == cmCalibration) {
    CalibrationArguments(a, v, positional);
    return a;
  }
  // barcode and export-csv take no positional argument; every other command takes exactly one
  // file.
  const qsizetype files = command == cmBarcode || command == cmExportCsv ? 0 : 1;
  if (positional.size() != files)
    throw TUsageError(files ? QStringLiteral("%1 needs one %2 file")
                                  .arg(a.Command, QLatin1String(command == cmImportCsv ? "CSV" : "label"))
                            : QStringLiteral("%1 takes no file").arg(a.Command));
  if (command == cmImportCsv)
    a.CsvFile = positional.front();
  else if (files)
    a.LabelFile = positional.front();
  // Options foreign to the command were already refused, so these fields are empty or nullopt
  // unless the command takes them.
  a.Table = v.Text("--table");
  a.Append = v.Has("--append");
  a.Output = v.Text("-o");
  a.PngDir = v.Text("--png-dir");
  a.PrinterName = v.Text("--printer");
  a.Dpi = v.Int("--dpi", 1, kMaxDpi);
  a.Threads = v.Int("--threads", 1, kMaxThreads);
  // Only the lower bound is checked here; the page count of the job is unknown at this point.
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
  a.Json = v.Has("--json");
  // Runs for every command; for those without job options, every field keeps its default.
  a.Job = JobOptions(v);
  if (v.Has("--calibration")) a.Calibration = ParseCalibration(v.Text("--calibration"));

  switch (command) {
    case cmPrint: {
      // Print needs exactly one destination, as with calibration page.
      if (Outputs(v) != 1) throw TUsageError(QStringLiteral("print needs one of -o, --png-dir and --printer"));
      // Only PNG pages have a resolution; a PDF or a printer does not use it.
      if (a.Dpi && !v.Has("--png-dir")) throw TUsageError(QStringLiteral("--dpi goes with --png-dir"));
      // A PDF holds each page once.
      if (a.Job.Copies > 1 && v.Has("-o"))
        throw TUsageError(QStringLiteral("--copies goes with --png-dir and --printer"));
      break;
    }
    case cmRender:
      if (a.Output.isEmpty()) throw TUsageError(QStringLiteral("render needs -o OUT.png"));
      // Vectors have no pixels to count.
      if (a.Dpi && IsVectorOutput(a.Output)) throw TUsageError(QStringLiteral("--dpi goes with PNG output"));
      break;
    case cmImportCsv:
    case cmExportCsv:
      if (a.Table.isEmpty()) throw TUsageError(QStringLiteral("%1 needs --table").arg(a.Command));
      // import-csv writes into the catalogue and needs no -o; export-csv does.
      if (command == cmExportCsv && a.Output.isEmpty())
        throw TUsageError(QStringLiteral("export-csv needs -o FILE.csv"));
      break;
    case cmBarcode:
      // --text is tested with Has, so an empty text to encode is still accepted.
      if (a.BarType.isEmpty() || !v.Has("--text") || a.Output.isEmpty())
        throw TUsageError(QStringLiteral("barcode needs --type, --text and -o"));
      break;
    default:
      break;
  }
  return a;
}
