#include "cli_arguments.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <limits>

namespace {
enum TCommand : unsigned { cmPrint = 1, cmRender = 2, cmBarcode = 4, cmInfo = 8, cmCalibration = 16 };
constexpr unsigned kJob = cmPrint | cmRender;

struct TOption {
  const char* Name;
  bool HasValue;
  unsigned Commands;
};

// Which command takes which option.
constexpr std::array kOptions = {
    TOption{"-o", true, cmPrint | cmRender | cmBarcode | cmCalibration},
    TOption{"--png-dir", true, cmPrint | cmCalibration},
    TOption{"--printer", true, cmPrint | cmCalibration},
    TOption{"--dpi", true, cmPrint | cmRender | cmBarcode | cmCalibration},
    TOption{"--page", true, cmRender},
    TOption{"--label", false, cmRender},
    TOption{"--type", true, cmBarcode},
    TOption{"--text", true, cmBarcode},
    TOption{"--module", true, cmBarcode},
    TOption{"--checksum", false, cmBarcode},
    TOption{"--no-text", false, cmBarcode},
    TOption{"--data-root", true, kJob | cmInfo | cmCalibration},
    TOption{"--calibration", true, cmPrint | cmCalibration},
    TOption{"--offset", true, cmCalibration},
    TOption{"--scale", true, cmCalibration},
    TOption{"--outlines", false, cmCalibration},
    TOption{"--check", false, cmCalibration},
    TOption{"--filter", true, kJob},
    TOption{"--answer", true, kJob},
    TOption{"--first-row", true, kJob},
    TOption{"--first-col", true, kJob},
    TOption{"--first", true, kJob},
    TOption{"--last", true, kJob},
    TOption{"--labels", true, kJob},
    TOption{"--repetition", true, kJob},
    TOption{"--quantity-field", true, kJob},
    // A rendered page is one image: copies have nowhere to go.
    TOption{"--copies", true, cmPrint},
};

// Highest resolution of an image: an A4 page at 1200 dpi already takes over
// half a gigabyte.
constexpr int kMaxDpi = 1200;

unsigned CommandBit(const QString& command) {
  if (command == QLatin1String("print")) return cmPrint;
  if (command == QLatin1String("render")) return cmRender;
  if (command == QLatin1String("barcode")) return cmBarcode;
  if (command == QLatin1String("info")) return cmInfo;
  if (command == QLatin1String("calibration")) return cmCalibration;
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

// One of the outputs that take a page.
int Outputs(const TOptionValues& v) { return int{v.Has("-o")} + int{v.Has("--png-dir")} + int{v.Has("--printer")}; }

// Two numbers of an X,Y pair, as the user typed them.
QString Pair(const TOptionValues& v, const char* name, const char* fallback) {
  const QString text = v.Has(name) ? v.Text(name) : QLatin1String(fallback);
  if (text.split(QLatin1Char(',')).size() != 2)
    throw TUsageError(QStringLiteral("%1 needs two numbers X,Y, not \"%2\"").arg(QLatin1String(name), text));
  return text;
}

void CalibrationArguments(TCliArguments& a, const TOptionValues& v, const QStringList& positional) {
  a.Action = positional.value(0);
  const QStringList rest = positional.mid(1);
  a.Job.DataRoot = v.Text("--data-root");
  const bool page = a.Action == QLatin1String("page");
  const bool set = a.Action == QLatin1String("set");
  if (!page && !set && a.Action != QLatin1String("show"))
    throw TUsageError(QStringLiteral("calibration needs page, set or show"));
  if (!page && (Outputs(v) > 0 || v.Has("--dpi") || v.Has("--outlines") || v.Has("--check") || v.Has("--calibration")))
    throw TUsageError(QStringLiteral("calibration %1 takes no output options").arg(a.Action));
  if (!set && (v.Has("--offset") || v.Has("--scale")))
    throw TUsageError(QStringLiteral("--offset and --scale go with calibration set"));
  if (page) {
    if (rest.size() > 1) throw TUsageError(QStringLiteral("calibration page takes at most one label file"));
    a.LabelFile = rest.value(0);
    if (Outputs(v) != 1) throw TUsageError(QStringLiteral("calibration page needs one of -o, --png-dir and --printer"));
    if (v.Has("--dpi") && !v.Has("--png-dir")) throw TUsageError(QStringLiteral("--dpi goes with --png-dir"));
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
  if (set ? rest.size() != 1 : rest.size() > 1)
    throw TUsageError(set ? QStringLiteral("calibration set needs one printer name")
                          : QStringLiteral("calibration show takes at most one printer name"));
  a.PrinterName = rest.value(0);
  if (!set) return;
  if (!v.Has("--offset")) throw TUsageError(QStringLiteral("calibration set needs --offset X,Y"));
  a.Calibration = ParseCalibration(Pair(v, "--offset", "") + QLatin1Char(',') + Pair(v, "--scale", "100,100"));
}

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
  if (v.Has("--quantity-field")) job.QuantityField = v.Text("--quantity-field");
  job.Copies = v.Int("--copies", 1, 9999).value_or(1);
  if (job.First && job.Last && *job.Last != 0 && *job.Last < *job.First)
    throw TUsageError(QStringLiteral("--last must not be below --first"));
  return job;
}
}  // namespace

QString UsageText() {
  return QStringLiteral(
      "usage: marvik-cli print LABEL.eti (-o OUT.pdf | --png-dir DIR [--dpi N] | --printer NAME) [--copies N]\n"
      "                        [--calibration X,Y[,SX,SY]] [JOB OPTIONS]\n"
      "       marvik-cli render LABEL.eti -o OUT.png [--dpi N] [--page N | --label] [JOB OPTIONS]\n"
      "       marvik-cli barcode --type NAME --text TEXT -o OUT.png [--dpi N] [--module MM] [--checksum] "
      "[--no-text]\n"
      "       marvik-cli info LABEL.eti [--data-root DIR]\n"
      "       marvik-cli calibration page [LABEL.eti] (-o OUT.pdf | --png-dir DIR [--dpi N] | --printer NAME [--check])\n"
      "                        [--outlines] [--calibration X,Y[,SX,SY]]\n"
      "       marvik-cli calibration set NAME --offset X,Y [--scale SX,SY]\n"
      "       marvik-cli calibration show [NAME]\n"
      "       marvik-cli --version | --help\n"
      "job options: --data-root DIR  --filter NAME  --answer ID=TEXT (repeatable)  --first-row R  --first-col C\n"
      "             --first N  --last N  --labels N  --repetition N  --quantity-field NAME (\"\" for none)\n"
      "-o - writes the PDF or PNG to standard output. A calibration is an offset in millimetres and a scale in\n"
      "percent; print --printer NAME applies the one kept for that printer.\n");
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
    if (!option->HasValue) {
      v.Add(arg, QString());
    } else if (i + 1 < args.size()) {
      v.Add(arg, args[++i]);
    } else {
      throw TUsageError(QStringLiteral("%1 needs a value").arg(arg));
    }
  }

  // A path that is empty names nothing: never a default in its place.
  for (const char* path : {"-o", "--png-dir", "--printer", "--data-root"})
    if (v.Has(path) && v.Text(path).isEmpty())
      throw TUsageError(QStringLiteral("%1 needs a name").arg(QLatin1String(path)));

  if (command == cmCalibration) {
    CalibrationArguments(a, v, positional);
    return a;
  }
  const qsizetype files = command == cmBarcode ? 0 : 1;
  if (positional.size() != files)
    throw TUsageError(files ? QStringLiteral("%1 needs one label file").arg(a.Command)
                            : QStringLiteral("barcode takes no label file"));
  if (files) a.LabelFile = positional.front();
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
  if (v.Has("--calibration")) a.Calibration = ParseCalibration(v.Text("--calibration"));

  switch (command) {
    case cmPrint: {
      if (Outputs(v) != 1) throw TUsageError(QStringLiteral("print needs one of -o, --png-dir and --printer"));
      if (a.Dpi && !v.Has("--png-dir")) throw TUsageError(QStringLiteral("--dpi goes with --png-dir"));
      // A PDF holds each page once.
      if (a.Job.Copies > 1 && v.Has("-o"))
        throw TUsageError(QStringLiteral("--copies goes with --png-dir and --printer"));
      break;
    }
    case cmRender:
      if (a.Output.isEmpty()) throw TUsageError(QStringLiteral("render needs -o OUT.png"));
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
