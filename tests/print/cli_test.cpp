/*
 * Runs the command-line program named by MARVIK_CLI as a child process and checks its exit codes,
 * its messages and the files it writes. Each test gets a fresh fixture whose temporary folder
 * holds a saved 25-label sheet, a file that is not a label and an empty "data" folder. Run points
 * MARVIK_PATHDATA at that folder, so stored settings such as calibrations land there. SampleRoot
 * builds a sample SQLite catalogue for --data-root and can damage it with SQL. Outputs are read
 * back through QImage, QSvgRenderer, QJsonDocument or a ZXing decoder, and the codes seen are 0
 * for success, 1 for failure, 2 for bad usage and 3 when check finds problems.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "barcodes/support/zxing_decode.h"
#include "data/sample_database.h"
#include "data/sqlite_database.h"
#include "elements/element_kinds.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "support/test_support.h"

namespace {
// What one run left behind: the exit code plus everything written to standard output and standard
// error.
struct TCliResult {
  // Stays -1 when Run gives up after its timeout or the process ends abnormally, so such runs
  // never match an expected 0, 1 or 2.
  int Exit = -1;
  QByteArray Out;
  QByteArray Err;
};

// marvik-cli in a data folder of its own.
class Cli : public ::testing::Test {
 protected:
  // Builds the shared job once per test. Most tests below depend on its numbers: 25 labels, a
  // counter, a text and a rectangle.
  Cli() {
    RegisterElementKinds();
    TMVCustomLab lab;
    // Inches are chosen so the info test can see lengths given in 1/100 mm next to properties
    // given in the label's own unit.
    lab.SetUnits(TMVUnits::unINCH);
    lab.Title().SetText(QStringLiteral("Sheet"));
    TMVCounter* counter = lab.AddCounter();
    counter->SetName(QStringLiteral("Ticket"));
    // 5000000000 does not fit in 32 bits, so the info test reads it back with toInteger to prove
    // the full value survives.
    counter->SetNumTo(5000000000);
    // At 21 labels a sheet, 25 labels take two pages. That is why "--page 3" fails with "it has 2"
    // and check reports 25 labels.
    lab.PrintInfo().SetNumLabs(25);
    TMVElement* text = lab.CreateElement(TMVEle::deText);
    SetPropValue(*text, QStringLiteral("Text"), QStringLiteral("Hello"));
    // 1270 and 2540 in 1/100 mm are 12.7 mm and 25.4 mm, that is 0.5 in and 1 in; the info test
    // reads X1 back as 0.5.
    text->SetP1Raw({1270, 2540});
    // The rectangle's far corner sits at 30 mm by 20 mm. Its first inked pixel is what the
    // calibration test tracks.
    lab.CreateElement(TMVEle::deRect)->SetP2Raw({3000, 2000});
    lab.SaveLabel(Path("label.eti"));
    // Stays in the folder for the "ERROR READING FILE" cases. If the open fails the write is
    // skipped and the file may not exist.
    QFile garbage(Path("garbage.eti"));
    if (garbage.open(QIODevice::WriteOnly)) garbage.write("not a label at all");
    // MARVIK_PATHDATA points here, so calibrations are kept under data/Data/program.ini, which is
    // also one of the files outputs must not overwrite.
    QDir().mkpath(Path("data"));
  }

  // Only joins the name to the temporary folder; nothing is created or checked.
  QString Path(const char* name) const { return FDir.filePath(QLatin1String(name)); }

  // A copy of the sample data folder, then damaged by damage (SQL run on it).
  QString SampleRoot(const QString& name, const QString& damage = QString()) const {
    // The layout is <root>/Data/marvik_data.db, the shape --data-root expects in every data test.
    const QString root = FDir.filePath(name);
    EXPECT_TRUE(QDir().mkpath(root + QStringLiteral("/Data")));
    const QString db = root + QStringLiteral("/Data/marvik_data.db");
    // BuildSampleDatabase returns an error text, empty on success. EXPECT rather than ASSERT lets
    // the helper still return the root, so a broken build shows up as a failing case rather than a
    // skipped one.
    EXPECT_TRUE(BuildSampleDatabase(QStringLiteral(MARVIK_EXAMPLES_DIR "/database/products.sql"), db).isEmpty());
    // The damage script runs on the finished catalogue through a second connection; its outcome is
    // not checked, and the tests judge it only by the CLI's message.
    if (!damage.isEmpty()) {
      TMVSqliteDatabase data;
      data.Open(db);
      data.ExecScript(damage);
    }
    return root;
  }

  // Copies the caller's environment and overrides only MARVIK_PATHDATA, so every run shares this
  // test's data folder and any calibration stored by one run is seen by the next.
  TCliResult Run(QStringList args) const {
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MARVIK_PATHDATA"), FDir.filePath(QStringLiteral("data")));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(MARVIK_CLI), args);
    // Waits up to 120 seconds. On timeout it returns a default result: Exit -1 with no output.
    if (!cli.waitForFinished(120000)) return {};
    // A crash counts as -1 too, since exitCode is meaningful only after a normal exit.
    return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1, cli.readAllStandardOutput(),
            cli.readAllStandardError()};
  }

  // A new fixture, and so a new folder, is made for each test; files from one test never reach
  // another.
  QTemporaryDir FDir;
};
}  // namespace

// Usage errors must give 2 and a message starting with "marvik-cli:". Failures in reading,
// printing or writing must give 1, and valid jobs 0.
TEST_F(Cli, ExitCodesTellSuccessFailureAndBadUsageApart) {
  const QString label = Path("label.eti");
  struct TCase {
    int Line;
    QStringList Args;
    int Exit;
    QByteArray Err;  // the start of the message, when it matters
  };
  // An empty Err matches any message, because every byte array starts with the empty one. Those
  // cases check only the exit code.
  const TCase cases[] = {
      {__LINE__, {"--version"}, 0, ""},
      {__LINE__, {"--help"}, 0, ""},
      {__LINE__, {}, 2, "marvik-cli: no command given"},
      {__LINE__, {"frobnicate", label}, 2, "marvik-cli: unknown command"},
      {__LINE__, {"print", label}, 2, "marvik-cli: print needs one of"},
      {__LINE__, {"print", label, "-o", Path("a.pdf"), "--png-dir", Path("png")}, 2, ""},
      {__LINE__, {"print", label, "-o", Path("a.pdf"), "--dpi", "300"}, 2, "marvik-cli: --dpi goes with"},
      {__LINE__, {"render", label, "-o", Path("a.png"), "--page", "0"}, 2, "marvik-cli: --page needs"},
      {__LINE__, {"render", label, "-o", Path("a.png"), "--first", "5", "--last", "3"}, 2, ""},
      {__LINE__, {"render", label, "-o", Path("a.png"), "--answer", "=x"}, 2, ""},
      {__LINE__, {"info", label, "--labels", "3"}, 2, "marvik-cli: info does not take --labels"},
      {__LINE__, {"info", label, "--data-root"}, 2, "marvik-cli: --data-root needs a value"},
      {__LINE__, {"info", Path("missing.eti")}, 1, "ERROR READING FILE"},
      {__LINE__, {"info", Path("garbage.eti")}, 1, "ERROR READING FILE"},
      {__LINE__, {"print", label, "--printer", "No Such Printer"}, 1, "Printer No Such Printer not found"},
      {__LINE__, {"print", label, "-o", Path("no-folder/a.pdf")}, 1, "Cannot write"},
      {__LINE__, {"render", label, "-o", Path("a.png"), "--page", "3"}, 1, "The job has no page 3 (it has 2)"},
      {__LINE__, {"print", label, "-o", Path("a.pdf"), "--labels", "1"}, 0, ""},
      {__LINE__, {"print", label, "-o", ""}, 2, "marvik-cli: -o needs a name"},
      {__LINE__, {"print", label, "--png-dir", ""}, 2, "marvik-cli: --png-dir needs a name"},
      {__LINE__, {"info", label, "--data-root", ""}, 2, "marvik-cli: --data-root needs a name"},
      {__LINE__, {"print", label, "-o", Path("a.pdf"), "--copies", "2"}, 2, "marvik-cli: --copies goes with"},
      {__LINE__, {"render", label, "-o", Path("a.png"), "--copies", "2"}, 2, "marvik-cli: render does not take"},
      {__LINE__, {"render", label, "-o", Path("a.svg"), "--dpi", "100"}, 2, "marvik-cli: --dpi goes with PNG output"},
      {__LINE__, {"info", label, "--data-root", Path("typo")}, 1, "The data folder " + Path("typo").toUtf8()},
  };
  // Each case carries its own __LINE__, so a failure names the table row that broke rather than
  // this loop.
  for (const TCase& c : cases) {
    const TCliResult r = Run(c.Args);
    EXPECT_EQ(r.Exit, c.Exit) << "line " << c.Line << ": " << r.Err.toStdString();
    EXPECT_TRUE(r.Err.startsWith(c.Err)) << "line " << c.Line << ": " << r.Err.toStdString();
  }
}

TEST_F(Cli, PrintWritesPdfOrPngPagesAndRenderOnePageOrLabel) {
  const QString label = Path("label.eti");
  // The output must be a real PDF, recognised by its first five bytes.
  ASSERT_EQ(Run({"print", label, "-o", Path("out.pdf")}).Exit, 0);
  QFile pdf(Path("out.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  // The same job gives the same file on every run, creation date aside.
  ASSERT_EQ(Run({"print", label, "-o", Path("again.pdf")}).Exit, 0);
  QFile again(Path("again.pdf"));
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  pdf.seek(0);
  EXPECT_TRUE(WithoutDates(pdf.readAll()) == WithoutDates(again.readAll()));

  // Starting at row 7 of a 21-label sheet leaves room for 3 labels on page one. 21 then fill page
  // two and the last one spills onto page three, so page 4 must not exist.
  ASSERT_EQ(Run({"print", label, "--png-dir", Path("pages"), "--dpi", "50", "--first-row", "7"}).Exit, 0);
  // 210 mm / 25.4 × 50 = 413.4 and 297 mm / 25.4 × 50 = 584.6, so pixel sizes are rounded to the
  // nearest whole pixel.
  EXPECT_EQ(QImage(Path("pages/page-0001.png")).size(), QSize(413, 585));  // A4 at 50 dpi
  EXPECT_TRUE(QFile::exists(Path("pages/page-0003.png")));                 // 3 + 21 + 1
  EXPECT_FALSE(QFile::exists(Path("pages/page-0004.png")));

  ASSERT_EQ(Run({"render", label, "-o", Path("page.png"), "--page", "2", "--dpi", "100"}).Exit, 0);
  // The same rounding at 100 dpi: 826.8 becomes 827 and 1169.3 becomes 1169.
  EXPECT_EQ(QImage(Path("page.png")).size(), QSize(827, 1169));
  ASSERT_EQ(Run({"render", label, "-o", Path("label.png"), "--label", "--dpi", "254"}).Exit, 0);
  // 254 dpi is exactly 10 pixels a millimetre, so a 60 by 35 mm label is 600 by 350 pixels.
  EXPECT_EQ(QImage(Path("label.png")).size(), QSize(600, 350));  // 60 x 35 mm
}

TEST_F(Cli, RenderWritesOnePageAsSvgOrPdf) {
  const QString label = Path("label.eti");
  // The PNG of page 2 is the reference; the SVG of the same page must put its ink in the same
  // places.
  ASSERT_EQ(Run({"render", label, "-o", Path("page.png"), "--page", "2", "--dpi", "100"}).Exit, 0);
  ASSERT_EQ(Run({"render", label, "-o", Path("page.svg"), "--page", "2"}).Exit, 0);
  const QImage png(Path("page.png"));
  // Read back by an SVG renderer and drawn at the PNG's size: the same page.
  QSvgRenderer svg(Path("page.svg"));
  ASSERT_TRUE(svg.isValid());
  // The SVG's user unit is 0.1 mm: 210 × 297 mm becomes 2100 × 2970.
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, 2100, 2970));  // A4 in 0.1 mm
  // Drawn onto white so unpainted SVG areas compare like the PNG's white paper.
  QImage drawn(png.size(), QImage::Format_RGB32);
  drawn.fill(Qt::white);
  QPainter painter(&drawn);
  svg.render(&painter);
  painter.end();
  // Lines come out antialiased from the renderer: the ink lies in the same
  // place, in about the same amount.
  const auto inkBox = [](const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (!PixelIs(image, x, y, 0xFFFFFF, 32)) box |= QRect(x, y, 1, 1);
    return box;
  };
  const QRect expected = inkBox(png);
  const QRect actual = inkBox(drawn);
  // Guards against two empty boxes comparing equal and passing the edge checks.
  EXPECT_FALSE(expected.isEmpty());
  // Each of the four edges may differ by up to 2 pixels. On failure the drawn image is saved and
  // its path printed.
  for (const auto& [a, b] :
       {std::pair{actual.left(), expected.left()}, std::pair{actual.top(), expected.top()},
        std::pair{actual.right(), expected.right()}, std::pair{actual.bottom(), expected.bottom()}})
    EXPECT_NEAR(a, b, 2) << SaveTestImage(drawn, QStringLiteral("cli-svg-page")).toStdString();
  const double ink = InkIn(drawn, drawn.rect());
  // Total ink may range from half to one and a half times the PNG's. This catches a page that is
  // blank or doubled, not small anti-aliasing differences.
  EXPECT_NEAR(ink / InkIn(png, png.rect()), 1.0, 0.5);

  ASSERT_EQ(Run({"render", label, "-o", Path("label.svg"), "--label"}).Exit, 0);
  // The --label form uses the same 0.1 mm unit: a 60 × 35 mm label gives 600 × 350.
  EXPECT_EQ(QSvgRenderer(Path("label.svg")).viewBox(), QRect(0, 0, 600, 350));  // 60 x 35 mm
  ASSERT_EQ(Run({"render", label, "-o", Path("label.pdf"), "--label"}).Exit, 0);
  EXPECT_TRUE(ReadFileBytes(Path("label.pdf")).startsWith("%PDF-"));
}

// Every refused run must exit 1 and leave the label, the catalogue and the symlink as they were.
TEST_F(Cli, OutputsNeverReplaceWhatTheJobReadsNorSpecialFiles) {
  const QString label = Path("label.eti");
  const QString root = Path("root");
  ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Data")));
  const QString database = root + QStringLiteral("/Data/marvik_data.db");
  WriteFileBytes(database, "a catalogue");
  // A symlink with a .pdf name that leads to the catalogue. Writing through it would replace the
  // database while seeming to write a PDF.
  ASSERT_TRUE(QFile::link(database, Path("db-link.pdf")));
  const QString fifo = Path("fifo");
  // A named pipe: opening it for writing blocks until a reader appears, and reading it blocks
  // until a writer does. Both uses must be refused rather than waited on.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // Kept so the label can be proven byte-for-byte unchanged after the refused runs.
  const QByteArray labelBytes = ReadFileBytes(label);

  // The output is refused when it is the label being read, the --data-root catalogue or a link to
  // it, the program.ini under the data folder, or a FIFO. The last case also refuses a FIFO given
  // as the label.
  const QStringList refused[] = {
      {"print", label, "-o", label},
      {"render", label, "-o", label},
      {"print", label, "-o", database, "--data-root", root},
      {"print", label, "-o", Path("db-link.pdf"), "--data-root", root},
      {"print", label, "-o", Path("data/Data/program.ini")},
      {"print", label, "-o", fifo},
      {"barcode", "--type", "EAN13", "--text", "590123412345", "-o", fifo},
      {"print", fifo, "-o", Path("out.pdf")},  // as a label: read at once, never waited on
  };
  for (const QStringList& args : refused) {
    const TCliResult r = Run(args);
    EXPECT_EQ(r.Exit, 1) << args.join(' ').toStdString() << ": " << r.Err.toStdString();
  }
  EXPECT_EQ(ReadFileBytes(label), labelBytes);
  EXPECT_EQ(ReadFileBytes(database), "a catalogue");
  EXPECT_TRUE(QFileInfo(Path("db-link.pdf")).isSymLink());
  // The FIFO-as-label run must fail before creating its output.
  EXPECT_FALSE(QFile::exists(Path("out.pdf")));
  EXPECT_EQ(Run({"print", fifo, "-o", Path("out.pdf")}).Err, "ERROR READING FILE\n");
}

// The folder is seeded with stale pages, unrelated files and symlinks to a file outside it, to see
// what the run removes and what it keeps.
TEST_F(Cli, PageFoldersHoldExactlyThisJobsPagesAndStandardOutputTakesOne) {
  const QString label = Path("label.eti");
  const QString pages = Path("pages");
  ASSERT_TRUE(QDir().mkpath(pages));
  // page-0004 and page-0005 stand for pages of an older job. page-00007 has five digits and
  // notes.txt no page name at all, so neither fits the run's naming.
  for (const char* name : {"page-0001.png", "page-0004.png", "page-0005.png", "page-00007.png", "notes.txt"})
    WriteFileBytes(pages + QLatin1Char('/') + QLatin1String(name), "older");
  WriteFileBytes(Path("victim"), "precious");
  // If the run wrote through these links it would overwrite "victim", which lies outside the
  // folder.
  ASSERT_TRUE(QFile::link(Path("victim"), pages + QStringLiteral("/page-0002.png")));
  ASSERT_TRUE(QFile::link(Path("victim"), pages + QStringLiteral("/page-0006.png")));

  // 25 labels take 2 sheets, each printed twice.
  const TCliResult r = Run({"print", label, "--png-dir", pages, "--dpi", "20", "--copies", "2"});
  ASSERT_EQ(r.Exit, 0) << r.Err.toStdString();
  // QDir::System also lists special files such as FIFOs, so leftovers of that kind would show up
  // here.
  QStringList left = QDir(pages).entryList(QDir::Files | QDir::System);
  left.sort();
  // page-0005 and the link page-0006 are gone, as they are beyond this job's 4 pages. page-00007
  // and notes.txt remain, since they do not follow the page-NNNN.png form.
  EXPECT_EQ(left, (QStringList{"notes.txt", "page-00007.png", "page-0001.png", "page-0002.png", "page-0003.png",
                               "page-0004.png"}));
  EXPECT_EQ(ReadFileBytes(Path("victim")), "precious");
  // The link was replaced by a regular file, not written through.
  EXPECT_FALSE(QFileInfo(pages + QStringLiteral("/page-0002.png")).isSymLink());
  const QImage first(pages + QStringLiteral("/page-0001.png"));
  // A4 at 20 dpi: 210 / 25.4 × 20 = 165.4 and 297 / 25.4 × 20 = 233.9, rounded to 165 × 234.
  EXPECT_EQ(first.size(), QSize(165, 234));
  // Page 2 equals page 1, so copies of a sheet come one after another (sheet 1, sheet 1, sheet 2,
  // sheet 2).
  EXPECT_EQ(QImage(pages + QStringLiteral("/page-0002.png")), first);

  // "-" as the output name sends the PDF to standard output; the whole file must arrive, from its
  // header to its %%EOF trailer.
  const TCliResult pdf = Run({"print", label, "-o", "-", "--labels", "1"});
  EXPECT_EQ(pdf.Exit, 0) << pdf.Err.toStdString();
  EXPECT_TRUE(pdf.Out.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.Out.trimmed().endsWith("%%EOF"));
  // render without --page writes one page as PNG to standard output, the same A4 size at 20 dpi.
  const TCliResult png = Run({"render", label, "-o", "-", "--dpi", "20"});
  EXPECT_EQ(png.Exit, 0) << png.Err.toStdString();
  EXPECT_EQ(QImage::fromData(png.Out, "PNG").size(), QSize(165, 234));
}

TEST_F(Cli, InfoDumpsTheLabelAsJson) {
  const TCliResult r = Run({"info", Path("label.eti")});
  ASSERT_EQ(r.Exit, 0) << r.Err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(r.Out).object();
  QStringList keys = json.keys();
  keys.sort();
  // The top-level key set is fixed: a key added or dropped in the JSON fails this comparison.
  EXPECT_EQ(keys, (QStringList{"background", "counters", "data", "elements", "fileVersion", "frame", "measure",
                               "printInfo", "title", "units", "version"}));
  EXPECT_EQ(json["version"].toInt(), 2700);
  // The fixture's inch unit comes out as the ordinal 1.
  EXPECT_EQ(json["units"].toInt(), 1);
  // Lengths in 1/100 mm whatever the unit.
  EXPECT_EQ(json["measure"]["Width"].toInt(), 6000);
  EXPECT_EQ(json["measure"]["PaperHeight"].toInt(), 29700);
  // The name and font height here were never set by the fixture; they come from a new label's
  // defaults.
  EXPECT_EQ(json["measure"]["LabelName"].toString(), QStringLiteral("My Label"));
  EXPECT_EQ(json["title"]["FontHeight"].toInt(), 500);
  EXPECT_EQ(json["title"]["Text"].toString(), QStringLiteral("Sheet"));
  EXPECT_EQ(json["printInfo"]["NumLabs"].toInt(), 25);
  EXPECT_EQ(json["frame"]["Color"].toInt(), 0);
  QStringList dataKeys = json["data"].toObject().keys();
  dataKeys.sort();
  EXPECT_EQ(dataKeys,
            (QStringList{"DataAccessType", "DatasetName", "DetailName", "ExtractData", "Filter", "TableName"}));
  ASSERT_EQ(json["counters"].toArray().size(), 1);
  EXPECT_EQ(json["counters"][0]["Name"].toString(), QStringLiteral("Ticket"));
  // toInteger, not toInt, since the value is beyond 32 bits.
  EXPECT_EQ(json["counters"][0]["NumTo"].toInteger(), 5000000000);

  // Front-most first, points in 1/100 mm, properties as published.
  const QJsonArray elements = json["elements"].toArray();
  ASSERT_EQ(elements.size(), 2);
  QStringList elementKeys = elements[0].toObject().keys();
  elementKeys.sort();
  EXPECT_EQ(elementKeys, (QStringList{"P1", "P2", "class", "kind", "properties"}));
  EXPECT_EQ(elements[0]["kind"].toInt(), 2);
  EXPECT_EQ(elements[0]["class"].toString(), QStringLiteral("TMVText"));
  // P1 stays in raw 1/100 mm, as set in the fixture, while X1 below gives the same point in
  // inches.
  EXPECT_EQ(elements[0]["P1"].toArray(), (QJsonArray{1270, 2540}));
  const QJsonObject properties = elements[0]["properties"].toObject();
  EXPECT_EQ(properties["Text"].toString(), QStringLiteral("Hello"));
  // 1270 / 2540 = 0.5: the properties use the label's unit.
  EXPECT_DOUBLE_EQ(properties["X1"].toDouble(), 0.5);  // inches
  EXPECT_EQ(properties["TextAlign"].toInt(), 3);       // taLeTo, as an ordinal
  EXPECT_EQ(elements[1]["class"].toString(), QStringLiteral("TMVRect"));
  EXPECT_EQ(elements[1]["P2"].toArray(), (QJsonArray{3000, 2000}));
}

// A label reading the PRODUCTS dataset with no fixed count: one label per record, taken from the
// catalogue under --data-root.
TEST_F(Cli, DataLabelsWalkTheRecordsOfTheDataRootAndItsNamedFilter) {
  const QString root = Path("root");
  ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Data")));
  ASSERT_TRUE(BuildSampleDatabase(QStringLiteral(MARVIK_EXAMPLES_DIR "/database/products.sql"),
                                  root + QStringLiteral("/Data/marvik_data.db"))
                  .isEmpty());
  TMVCustomLab lab;
  lab.ExtractData = true;
  lab.DataAccessType = TMVDataAccessType::daDataSet;
  lab.DatasetName = QStringLiteral("PRODUCTS");
  lab.SaveLabel(Path("products.eti"));
  const QStringList render{"render", Path("products.eti"), "--data-root", root, "-o", Path("p.png"), "--dpi", "20"};

  // 12 products twice over take two sheets of 21; the 4 organic ones under 5 one.
  EXPECT_EQ(Run(render + QStringList{"--repetition", "2", "--page", "2"}).Exit, 0);
  const TCliResult filtered =
      Run(render + QStringList{"--repetition", "2", "--page", "2", "--filter", "ORGANIC UNDER 5"});
  // The filter leaves 4 records: 4 × 2 = 8 labels fit one sheet, so page 2 is missing.
  EXPECT_EQ(filtered.Exit, 1);
  EXPECT_EQ(filtered.Err, "The job has no page 2 (it has 1)\n");
  EXPECT_EQ(Run(render + QStringList{"--filter", "ORGANIC UNDER 5"}).Exit, 0);
  const TCliResult unknown = Run(render + QStringList{"--filter", "NO SUCH FILTER"});
  EXPECT_EQ(unknown.Exit, 1);
  EXPECT_EQ(unknown.Err, "No filter NO SUCH FILTER for table PRODUCTS\n");
  // --filter on a label that reads no dataset is a failure (1), not a usage error.
  EXPECT_EQ(Run({"render", Path("label.eti"), "-o", Path("p.png"), "--filter", "X"}).Exit, 1);
}

// Each record prints as many labels as the named field says. An empty --quantity-field on the
// command line switches the label's field off.
TEST_F(Cli, AQuantityFieldFromTheLabelOrTheCommandLineSetsTheLabelsOfEachRecord) {
  const QString root = SampleRoot(QStringLiteral("qty"));
  TMVCustomLab lab;
  lab.ExtractData = true;
  lab.DataAccessType = TMVDataAccessType::daDataSet;
  lab.DatasetName = QStringLiteral("PRODUCTS");
  lab.PrintInfo().SetQuantityField(QStringLiteral("STOCK"));
  lab.SaveLabel(Path("stock.eti"));
  const QStringList render{"render", Path("stock.eti"), "--data-root", root, "-o", Path("q.png"), "--dpi", "20"};
  struct TCase {
    int Line;
    QStringList More;
    int Exit;
    QByteArray Err;
  };
  // STOCK: 25 loaves (product 3), no sea salt (product 8); 21 labels a sheet.
  const TCase cases[] = {
      {__LINE__, {"--first", "3", "--last", "3", "--page", "2"}, 0, ""},
      {__LINE__, {"--first", "3", "--last", "3", "--page", "3"}, 1, "The job has no page 3 (it has 2)\n"},
      {__LINE__, {"--first", "3", "--last", "3", "--page", "2", "--quantity-field", ""}, 1, "The job has no page 2"},
      {__LINE__, {"--first", "8", "--last", "8"}, 1, "No labels to print: every record's quantity is 0\n"},
      {__LINE__, {"--first", "8", "--last", "8", "--quantity-field", "ORGANIC"}, 1, "No labels to print"},
      {__LINE__, {"--first", "1", "--last", "1", "--quantity-field", "ORGANIC"}, 0, ""},
      {__LINE__, {"--quantity-field", "NOPE"}, 1, "INVALID FIELD NAME :NOPE\n"},
  };
  for (const TCase& c : cases) {
    const TCliResult r = Run(render + c.More);
    EXPECT_EQ(r.Exit, c.Exit) << "line " << c.Line << ": " << r.Err.toStdString();
    EXPECT_TRUE(r.Err.startsWith(c.Err)) << "line " << c.Line << ": " << r.Err.toStdString();
  }
}

// The stored answer "I" is what renders when no --answer is given. Comparisons are of the exact
// PNG bytes, which relies on identical output for identical drawing.
TEST_F(Cli, AnAnswerReachesTheQuestionTextItNames) {
  TMVCustomLab lab;
  TMVElement* ask = lab.CreateElement(TMVEle::deAskText);
  SetPropValue(*ask, QStringLiteral("Question"), QStringLiteral("Name?"));
  SetPropValue(*ask, QStringLiteral("Answer"), QStringLiteral("I"));
  ask->SetP1Raw({500, 500});
  lab.SaveLabel(Path("ask.eti"));
  // Renders at 100 dpi with the given --answer pairs and returns the PNG's bytes, or empty bytes
  // when the file could not be read.
  const auto render = [&](const QStringList& answers) {
    EXPECT_EQ(Run(QStringList{"render", Path("ask.eti"), "-o", Path("ask.png"), "--dpi", "100"} + answers).Exit, 0);
    QFile png(Path("ask.png"));
    return png.open(QIODevice::ReadOnly) ? png.readAll() : QByteArray();
  };
  const QByteArray stored = render({});
  ASSERT_FALSE(stored.isEmpty());
  // An answer for an ID that no element has changes nothing.
  EXPECT_EQ(render({"--answer", "Other=WWWW"}), stored);
  // The ID in any case; the last answer for it wins.
  EXPECT_NE(render({"--answer", "asktext1=WWWW"}), stored);
  // The first pair would change the picture, but the later one restores "I", so the picture
  // matches the stored one.
  EXPECT_EQ(render({"--answer", "AskText1=WWWW", "--answer", "ASKTEXT1=I"}), stored);
}

TEST_F(Cli, BarcodeDrawsOneSymbolThatAReaderAccepts) {
  using ZXing::BarcodeFormat;
  struct TCase {
    int Line;
    QStringList Args;
    BarcodeFormat Format;
    std::string Text;
  };
  // Each case is decoded from the written PNG with ZXing. An empty expected text means only that a
  // reader accepts the symbol.
  const TCase cases[] = {
      {__LINE__, {"--type", "EAN13", "--text", "590123412345", "--checksum"}, BarcodeFormat::EAN13, "5901234123457"},
      {__LINE__,
       {"--type", "code128b", "--text", "Hello, labels", "--no-text"},
       BarcodeFormat::Code128,
       "Hello, labels"},
      {__LINE__, {"--type", "CODE39", "--text", "AB-12", "--checksum", "--dpi", "203"}, BarcodeFormat::Code39, ""},
      {__LINE__, {"--type", "QRCODE", "--text", "MARVIK 2026"}, BarcodeFormat::QRCode, "MARVIK 2026"},
      {__LINE__, {"--type", "DATAMATRIX", "--text", "ABC123", "--module", "0.5"}, BarcodeFormat::DataMatrix, "ABC123"},
      {__LINE__, {"--type", "PDF417", "--text", "a label printer"}, BarcodeFormat::PDF417, "a label printer"},
  };
  for (const TCase& c : cases) {
    const QString out = Path("symbol.png");
    // Removed first so a PNG left by the previous case can never be decoded in place of a missing
    // one.
    QFile::remove(out);
    const TCliResult r = Run(QStringList{"barcode", "-o", out} + c.Args);
    ASSERT_EQ(r.Exit, 0) << "line " << c.Line << ": " << r.Err.toStdString();
    const QImage image(out);
    const TDecoded d = DecodeImage(image, c.Format);
    EXPECT_TRUE(d.Ok) << "line " << c.Line;
    if (!c.Text.empty()) {
      EXPECT_EQ(d.Text, c.Text) << "line " << c.Line;
    }
    // Two 3 mm margins at 300 dpi are 6 × 300 / 25.4 ≈ 70.9 pixels, so width minus height must be
    // about 71. Non-square modules would change that difference.
    if (c.Format == BarcodeFormat::DataMatrix) {
      // Square modules: the picture is wider than tall by just the two 3 mm
      // quiet zones left and right (300 dpi).
      EXPECT_NEAR(image.width() - image.height(), 6.0 * 300 / 25.4, 2) << "line " << c.Line;
    }
  }

  // Unknown types and options that do not fit the type are usage errors (2). Text the symbol
  // cannot encode, or an image too large, fails with 1.
  const struct {
    int Line;
    QStringList Args;
    int Exit;
  } errors[] = {
      {__LINE__, {"--type", "NOPE", "--text", "1"}, 2},
      {__LINE__, {"--type", "QRCODE", "--text", "1", "--checksum"}, 2},
      {__LINE__, {"--type", "EAN13", "--text", "ABC"}, 1},
      {__LINE__, {"--type", "QRCODE", "--text", QString(8000, QLatin1Char('9'))}, 1},
      // 100 mm modules at 1200 dpi: far beyond a sensible image, refused whole.
      {__LINE__, {"--type", "CODE128B", "--text", "ABCDEFGHIJKLMN", "--module", "100", "--dpi", "1200"}, 1},
  };
  for (const auto& e : errors) {
    const TCliResult r = Run(QStringList{"barcode", "-o", Path("bad.png")} + e.Args);
    EXPECT_EQ(r.Exit, e.Exit) << "line " << e.Line << ": " << r.Err.toStdString();
    // No refused barcode may leave a file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(Path("bad.png"))) << "line " << e.Line;
    if (e.Args.contains("--module")) {
      EXPECT_TRUE(r.Err.contains("limit of 512 megapixels")) << r.Err.toStdString();
    }
  }
}

// Each damaged catalogue is tried with PDF output, PNG pages and a single render, and every
// attempt must fail with exactly one closing message and no file.
TEST_F(Cli, DataThatCannotBeReachedFailsTheJobAndWritesNothing) {
  const QString label = QStringLiteral(MARVIK_EXAMPLES_DIR "/labels/address.eti");
  // Relative to each root; appended to the roots made below to reach their catalogue.
  const QString db = QStringLiteral("/Data/marvik_data.db");
  const QString missing = SampleRoot(QStringLiteral("missing"));
  ASSERT_TRUE(QFile::remove(missing + db));
  const QString empty = SampleRoot(QStringLiteral("empty"));
  // A zero-length file: it exists but holds no catalogue at all.
  QFile(empty + db).resize(0);
  const QString corrupt = SampleRoot(QStringLiteral("corrupt"));
  QFile garbage(corrupt + db);
  ASSERT_TRUE(garbage.open(QIODevice::ReadWrite));
  // Overwrites only the first 4096 bytes, the part where SQLite keeps its header, and leaves the
  // rest of the file in place.
  garbage.write(QByteArray(4096, 'x'));
  garbage.close();
  const QString locked = SampleRoot(QStringLiteral("locked"));
  // This connection lives to the end of the test. Its exclusive transaction stays open through
  // every run, so the CLI finds the locked catalogue busy.
  TMVSqliteDatabase holder;
  holder.Open(locked + db);
  holder.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
  holder.Exec(QStringLiteral("UPDATE PRODUCTS SET STOCK = 0"));
  struct TCase {
    int Line;
    QString Root;
    QStringList Options;
    QByteArray Err;  // the last line of the messages
  };
  const TCase cases[] = {
      {__LINE__, missing, {}, "CAN'T OPEN DATASET"},
      {__LINE__, empty, {}, "CAN'T OPEN DATASET"},
      {__LINE__, corrupt, {}, "CAN'T OPEN DATASET"},
      {__LINE__, locked, {}, "CAN'T OPEN DATASET"},
      {__LINE__,
       SampleRoot(QStringLiteral("renamed"),
                  QStringLiteral("ALTER TABLE PRODUCTS RENAME TO GOODS;"
                                 "UPDATE DEF_TABLES SET NAME = 'GOODS', USR_NAME = 'GOODS' WHERE ID_TABLE = 1")),
       {},
       "CAN'T OPEN DATASET"},
      {__LINE__,
       SampleRoot(QStringLiteral("absent"), QStringLiteral("DELETE FROM DEF_TABLES WHERE ID_TABLE = 1")),
       {},
       "CAN'T OPEN DATASET"},
      {__LINE__,
       SampleRoot(QStringLiteral("nofield"), QStringLiteral("ALTER TABLE PRODUCTS DROP COLUMN PACKEDON;"
                                                            "DELETE FROM DEF_FIELDS WHERE NAME = 'PACKEDON'")),
       {},
       "INVALID FIELD NAME :PACKEDON"},
      {__LINE__,
       SampleRoot(QStringLiteral("norecords"), QStringLiteral("DELETE FROM PRODUCTS")),
       {},
       "No records to print"},
      {__LINE__,
       SampleRoot(QStringLiteral("nomatch"),
                  QStringLiteral("INSERT INTO DEF_FILTROS_CAB (ID_FILTRO, ID_TABLE, NOMBRE, CREADA) VALUES "
                                 "(9, 1, 'NONE', 'now');"
                                 "INSERT INTO DEF_FILTROS_LIN (ID_FILTRO, ID_FIELD, ORDEN, TIPO, OPERADOR, VALOR) "
                                 "VALUES (9, 3, 0, 0, 2, '-1')")),
       {"--filter", "NONE"},
       "No records to print"},
      {__LINE__,
       SampleRoot(QStringLiteral("range")),
       {"--first", "13"},
       "Record 13 asked for, but there are 12 records"},
      {__LINE__,
       SampleRoot(QStringLiteral("range2")),
       {"--first", "2", "--last", "20"},
       "Record 20 asked for, but there are 12 records"},
  };
  for (const TCase& c : cases) {
    const QStringList data = QStringList{"--data-root", c.Root} + c.Options;
    for (const QStringList& command :
         {QStringList{"print", label, "-o", Path("out.pdf")}, QStringList{"print", label, "--png-dir", Path("pages")},
          QStringList{"render", label, "-o", Path("out.png")}}) {
      const TCliResult r = Run(command + data);
      // command[2] is the flag ("-o" or "--png-dir") that tells the three commands apart in the
      // failure message.
      EXPECT_EQ(r.Exit, 1) << "line " << c.Line << " " << command[2].toStdString() << ": " << r.Err.toStdString();
      EXPECT_TRUE(r.Err.endsWith(c.Err + "\n")) << "line " << c.Line << ": " << r.Err.toStdString();
      // The closing message must appear once: a message repeated by two layers would fail here.
      EXPECT_EQ(r.Err.count(c.Err), 1) << "line " << c.Line << ": " << r.Err.toStdString();
      // Checked after every run, so a file left by any earlier case also fails later ones.
      EXPECT_FALSE(QFile::exists(Path("out.pdf")) || QFile::exists(Path("pages")) || QFile::exists(Path("out.png")))
          << "line " << c.Line;
    }
  }
  // The same folder undamaged prints.
  EXPECT_EQ(Run({"print", label, "-o", Path("out.pdf"), "--data-root", SampleRoot(QStringLiteral("sound"))}).Exit, 0);
}

TEST_F(Cli, APageTooLargeToHoldFailsNamingItsSize) {
  TMVCustomLab lab;
  // 2000000 in 1/100 mm is 20000 mm, i.e. 20 m.
  lab.Measure().SetPaperRaw(2000000, 2000000);  // 20 m square
  lab.SaveLabel(Path("huge.eti"));
  for (const QStringList& command : {QStringList{"print", Path("huge.eti"), "--png-dir", Path("pages")},
                                     QStringList{"render", Path("huge.eti"), "-o", Path("out.png")}}) {
    const TCliResult r = Run(command + QStringList{"--dpi", "1200"});
    EXPECT_EQ(r.Exit, 1) << command[0].toStdString() << ": " << r.Err.toStdString();
    // 20000 / 25.4 × 1200 = 944881.9, rounded to 944882 pixels a side. The limit is checked before
    // any pixel is drawn.
    EXPECT_EQ(r.Err, "The image of 944882 x 944882 pixels exceeds the limit of 512 megapixels\n")
        << command[0].toStdString();
    // No page folder or image may be created for a job refused on size.
    EXPECT_FALSE(QFile::exists(Path("pages")) || QFile::exists(Path("out.png")));
  }
}

TEST_F(Cli, CheckListsTheProblemsOfAJobAsTextOrJson) {
  const TCliResult clean = Run({QStringLiteral("check"), Path("label.eti")});
  EXPECT_EQ(clean.Exit, 0) << clean.Err.toStdString();
  // No problems means exit 0 and the one summary line.
  EXPECT_EQ(clean.Out, "25 labels checked, 0 problems\n");

  // A QR Code too fine for a 203 dpi head and a picture whose file is gone.
  TMVCustomLab lab;
  lab.PrintInfo().SetNumLabs(3);
  TMVElement* qr = lab.CreateElement(TMVEle::deQRCode);
  qr->SetIDRaw(QStringLiteral("Qr"));
  SetPropValue(*qr, QStringLiteral("Code"), QStringLiteral("HELLO"));
  // A module this narrow is too fine at 203 dpi but accepted at the default, as the run at the end
  // shows.
  SetPropValue(*qr, QStringLiteral("BarWidth"), 0.05);
  TMVElement* picture = lab.CreateElement(TMVEle::deImage);
  picture->SetIDRaw(QStringLiteral("Logo"));
  picture->SetP1Raw({3000, 1000});
  picture->SetP2Raw({4000, 2000});
  // The picture's file was never created, so the check reports it as missing.
  SetPropValue(*picture, QStringLiteral("FileImage"), Path("gone.png"));
  lab.SaveLabel(Path("faults.eti"));

  const TCliResult text =
      Run({QStringLiteral("check"), Path("faults.eti"), QStringLiteral("--dpi"), QStringLiteral("203")});
  // Problems found give 3, distinct from 1 (job could not be read) and 2 (bad usage).
  EXPECT_EQ(text.Exit, 3) << text.Err.toStdString();
  const QList<QByteArray> lines = text.Out.trimmed().split('\n');
  // The summary line plus one line per problem, with the QR Code listed before the picture.
  ASSERT_EQ(lines.size(), 3) << text.Out.toStdString();
  EXPECT_EQ(lines[0], "3 labels checked, 2 problems");
  EXPECT_TRUE(lines[1].startsWith("record 1, label 1, Qr: narrow-module: ")) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].startsWith("record 1, label 1, Logo: picture: ")) << lines[2].toStdString();

  const TCliResult json = Run({QStringLiteral("check"), Path("faults.eti"), QStringLiteral("--dpi"),
                               QStringLiteral("203"), QStringLiteral("--json")});
  EXPECT_EQ(json.Exit, 3);
  const QJsonObject report = QJsonDocument::fromJson(json.Out).object();
  EXPECT_EQ(report["labels"].toInt(), 3);
  const QJsonArray problems = report["problems"].toArray();
  ASSERT_EQ(problems.size(), 2) << json.Out.toStdString();
  const QJsonObject first = problems[0].toObject();
  // QJsonObject keeps its keys sorted, so this list is compared without sorting.
  EXPECT_EQ(first.keys(), (QStringList{"detail", "element", "kind", "label", "page", "problem", "record"}));
  EXPECT_EQ(first["element"].toString(), QStringLiteral("Qr"));
  EXPECT_EQ(first["kind"].toString(), QStringLiteral("QRCode"));
  EXPECT_EQ(first["problem"].toString(), QStringLiteral("narrow-module"));
  EXPECT_EQ(first["page"].toInt(), 1);
  // At 300 dpi the same module is wide enough.
  const TCliResult fine = Run({QStringLiteral("check"), Path("faults.eti"), QStringLiteral("--json")});
  EXPECT_EQ(QJsonDocument::fromJson(fine.Out).object()["problems"].toArray().size(), 1);

  EXPECT_EQ(Run({QStringLiteral("check"), Path("garbage.eti")}).Exit, 1);
  // --json belongs to check; with print it is a usage error.
  EXPECT_EQ(
      Run({QStringLiteral("print"), Path("label.eti"), QStringLiteral("-o"), Path("x.pdf"), QStringLiteral("--json")})
          .Exit,
      2);
}

TEST_F(Cli, CalibrationsAreKeptPerPrinterAndUnusableOnesRefused) {
  // The calibration store under MARVIK_PATHDATA. Its bytes are compared to prove refused runs
  // leave it untouched.
  const QString ini = Path("data/Data/program.ini");
  struct TCase {
    int Line;
    QStringList Args;
    int Exit;
    QByteArray Err;
  };
  // Values out of range and bad text fail with 1, wrong option shapes with 2. Offsets beyond 20 mm
  // and a scale of 89 % are refused, as is a printer name such as "a=b" that cannot be stored.
  const TCase refused[] = {
      {__LINE__, {"calibration", "set", "Office", "--offset", "20.5,0"}, 1, "The offset 20.5 mm is beyond 20 mm"},
      {__LINE__, {"calibration", "set", "Office", "--offset", "0,0", "--scale", "100,89"}, 1, "The scale 89 %"},
      {__LINE__, {"calibration", "set", "Office", "--offset", "0,0,100,100"}, 2, "marvik-cli: --offset needs two"},
      {__LINE__, {"calibration", "set", "Office", "--offset", "x,0"}, 1, "\"x\" in calibration"},
      {__LINE__, {"calibration", "set", "Office"}, 2, "marvik-cli: calibration set needs --offset"},
      {__LINE__, {"calibration", "set", "--offset", "1,1"}, 2, "marvik-cli: calibration set needs one printer"},
      {__LINE__, {"calibration", "set", "a=b", "--offset", "1,1"}, 1, "A calibration cannot be kept"},
      {__LINE__, {"calibration", "page"}, 2, "marvik-cli: calibration page needs one of"},
      {__LINE__, {"calibration", "page", "-o", Path("c.pdf"), "--check"}, 2, "marvik-cli: --check goes with"},
      {__LINE__, {"calibration", "show", "-o", Path("c.pdf")}, 2, "marvik-cli: calibration show takes no output"},
      {__LINE__, {"calibration", "turn"}, 2, "marvik-cli: calibration needs page, set or show"},
      {__LINE__, {"print", Path("label.eti"), "-o", Path("c.pdf"), "--calibration", "0,0,150,100"}, 1, "The scale"},
      {__LINE__, {"render", Path("label.eti"), "-o", Path("c.png"), "--calibration", "1,1"}, 2, ""},
  };
  // A valid calibration is stored first, so the comparison below has content to protect.
  ASSERT_EQ(Run({"calibration", "set", "Office", "--offset", "1.5,-0.25", "--scale", "100.4,99.8"}).Exit, 0);
  const QByteArray kept = ReadFileBytes(ini);
  for (const TCase& c : refused) {
    const TCliResult r = Run(c.Args);
    EXPECT_EQ(r.Exit, c.Exit) << "line " << c.Line << ": " << r.Err.toStdString();
    EXPECT_TRUE(r.Err.startsWith(c.Err)) << "line " << c.Line << ": " << r.Err.toStdString();
  }
  EXPECT_EQ(ReadFileBytes(ini), kept);

  // A printer that is not installed keeps its calibration.
  const TCliResult gone = Run({"calibration", "set", "Gone", "--offset", "-2,3"});
  // A printer that is not installed is still stored, with a warning on standard error rather than
  // a failure.
  EXPECT_EQ(gone.Exit, 0);
  EXPECT_TRUE(gone.Err.contains("Printer Gone is not installed; the calibration is kept for it"));
  // The show output lists calibrations in the order they were set; a printer without --scale gets
  // 100, 100 %.
  EXPECT_EQ(Run({"calibration", "show"}).Out,
            "Office: offset 1.5, -0.25 mm; scale 100.4, 99.8 %\nGone: offset -2, 3 mm; scale 100, 100 %\n");
  // The printer name is matched regardless of case: "gone" finds Gone.
  EXPECT_EQ(Run({"calibration", "show", "gone"}).Out, "Gone: offset -2, 3 mm; scale 100, 100 %\n");
}

TEST_F(Cli, AnExplicitCalibrationMovesAnyOutputAndAStoredOneOnlyItsPrinter) {
  // Printers of these names must not lend their calibration to files.
  ASSERT_EQ(Run({"calibration", "set", "PNG", "--offset", "10,10"}).Exit, 0);
  ASSERT_EQ(Run({"calibration", "set", "PDF", "--offset", "10,10"}).Exit, 0);
  const QString label = Path("label.eti");
  // The rectangle at the first label's corner: its first inked dot at 25.4 dpi (1 dot per mm).
  auto inkStart = [&](const QStringList& more) {
    const QString pages = Path("cal-pages");
    const TCliResult r = Run(QStringList{"print", label, "--png-dir", pages, "--dpi", "254", "--labels", "1"} + more);
    EXPECT_EQ(r.Exit, 0) << r.Err.toStdString();
    const QImage page(pages + QStringLiteral("/page-0001.png"));
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, y)) < 128) return QPoint(x, y);
    return QPoint(-1, -1);
  };
  const QPoint plain = inkStart({});
  ASSERT_NE(plain, QPoint(-1, -1));
  // At 254 dpi a millimetre is 10 pixels, so 2 mm right and 1 mm up shift the ink by (20, -10).
  EXPECT_EQ(inkStart({"--calibration", "2,-1"}), plain + QPoint(20, -10));
  // Twice the size about the paper's corner would be out of range; 110 % moves a point 50 mm in by 5 mm.
  const QPoint scaled = inkStart({"--calibration", "0,0,110,110"});
  // Scaling about the paper's corner multiplies each coordinate by 1.1. The 1.5-pixel allowance
  // covers rounding.
  EXPECT_NEAR(scaled.x(), plain.x() * 1.1, 1.5);
  EXPECT_NEAR(scaled.y(), plain.y() * 1.1, 1.5);

  const QString page = Path("page.pdf");
  // With a label, the calibration page is drawn on that label's paper: A4 at 50 dpi is 413 × 585.
  ASSERT_EQ(Run({"calibration", "page", label, "--png-dir", Path("cal"), "--dpi", "50"}).Exit, 0);
  EXPECT_EQ(QImage(Path("cal/page-0001.png")).size(), QSize(413, 585));  // the sheet's A4
  // Without a label it still writes a PDF; --outlines is accepted with -o.
  EXPECT_EQ(Run({"calibration", "page", "-o", page, "--outlines"}).Exit, 0);
  EXPECT_TRUE(ReadFileBytes(page).startsWith("%PDF-"));
}

TEST_F(Cli, SpreadsheetFilesGoIntoTablesAndComeOutFiltered) {
  const QString root = SampleRoot(QStringLiteral("csv"));
  const QStringList data{"--data-root", root};
  // A UTF-8 byte-order mark, semicolon separators, CRLF line ends, a quoted field holding the
  // separator and decimal commas. All of these must be read correctly.
  WriteFileBytes(Path("new.csv"),
                 "\xEF\xBB\xBF"
                 "Code;Name;Price\r\n7;\"Pan; white\";1,5\r\n8;Milk;0,9\r\n");
  const TCliResult imported = Run(QStringList{"import-csv", Path("new.csv"), "--table", "Bakery"} + data);
  EXPECT_EQ(imported.Exit, 0) << imported.Err.toStdString();
  // Table names are kept in upper case, and so are the column names in the export that follows.
  EXPECT_EQ(imported.Out, "2 rows imported into BAKERY\n");
  const TCliResult out = Run(QStringList{"export-csv", "--table", "bakery", "-o", "-"} + data);
  // Export uses commas and decimal points. The quoted "Pan; white" comes out unquoted, since it
  // holds no comma.
  EXPECT_EQ(out.Out, "CODE,NAME,PRICE\n7,Pan; white,1.5\n8,Milk,0.9\n");

  // A broken row fails the whole file: the table keeps its two rows.
  WriteFileBytes(Path("more.csv"), "name,code\nRye,9\nSpelt,ten\n");
  const TCliResult broken = Run(QStringList{"import-csv", Path("more.csv"), "--table", "BAKERY", "--append"} + data);
  EXPECT_EQ(broken.Exit, 1);
  EXPECT_EQ(broken.Err, "Line 3, column 2: \"ten\" is no value for the field CODE\n");
  // The header plus the two first rows: the failed append added none.
  EXPECT_EQ(Run(QStringList{"export-csv", "--table", "bakery", "-o", "-"} + data).Out.count('\n'), 3);

  // The sample's saved filter picks its records.
  EXPECT_EQ(
      Run(QStringList{"export-csv", "--table", "PRODUCTS", "--filter", "ORGANIC UNDER 5", "-o", Path("o.csv")} + data)
          .Exit,
      0);
  // The header plus the 4 records the saved filter picks.
  EXPECT_EQ(ReadFileBytes(Path("o.csv")).count('\n'), 5);
  EXPECT_EQ(Run(QStringList{"export-csv", "--table", "PRODUCTS", "--filter", "NONE", "-o", Path("n.csv")} + data).Err,
            "No filter NONE for table PRODUCTS\n");
  // An unknown filter fails before the output file is created.
  EXPECT_FALSE(QFile::exists(Path("n.csv")));
  // The first 40 bytes are the one-line error and the start of the usage text that follows it.
  EXPECT_EQ(Run({"import-csv", Path("new.csv")}).Err.left(40), "marvik-cli: import-csv needs --table\nusa");
  // export-csv needs -o (a name or "-"); without it the run is a usage error.
  EXPECT_EQ(Run({"export-csv", "--table", "T"}).Exit, 2);
}
