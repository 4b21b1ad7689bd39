/*
 * Implements the print-test helpers: TAskText's property list, the sample database and its
 * binding, a fake printer that paints into images, and builders for logged texts and counters. The
 * fake printer records each call in Calls as begin, page, end or abort. BeginDoc and NewPage each
 * start a fresh white page image sized to Area, and NewPage, EndDoc and Abort drop the current
 * surface.
 */
#include "print/print_fixtures.h"

#include <gtest/gtest.h>

#include "data/sample_database.h"
#include "data/sqlite_database.h"

const TMVPropList& TAskText::Properties() const {
  using P = TMVProps<TAskText>;
  // The list is built once, with TMVData's own properties first and then Question and Answer.
  static const TMVPropList list(TMVData::ClassProperties(),
                                {P::WString(QStringLiteral("Question"), &TAskText::Question, &TAskText::SetQuestion),
                                 P::WString(QStringLiteral("Answer"), &TAskText::Answer, &TAskText::SetAnswer)});
  return list;
}

TSampleData::TSampleData(const QString& sql) {
  const QString db = FDir.filePath(QStringLiteral("marvik_data.db"));
  // The database is built from the products SQL script in the fixture's own temporary folder. Any
  // sql given runs next, before TDM connects, so the catalogue sees the changed data.
  const QString error = BuildSampleDatabase(QStringLiteral(MARVIK_EXAMPLES_DIR "/database/products.sql"), db);
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  if (!sql.isEmpty()) {
    TMVSqliteDatabase data;
    data.Open(db);
    data.ExecScript(sql);
  }
  FData = std::make_unique<TDM>(FDir.path());
  EXPECT_TRUE(FData->ConectaDatosSqlite());
}

void TSampleData::Bind(TMVCustomLab& lab) {
  // The catalogue's datasets are loaded into the lab and PRODUCTS is selected. The test fails if
  // the lab cannot find it.
  FData->CargaDatos(lab.Datasets());
  lab.SetCursorSource(FData.get());
  lab.DataAccessType = TMVDataAccessType::daDataSet;
  lab.ExtractData = true;
  lab.DatasetName = QStringLiteral("PRODUCTS");
  EXPECT_TRUE(lab.FindDataset(lab.DatasetName, false, false));
}

void TFakePrinter::SetPrinterIndex(int index) {
  // An index out of range throws before anything changes. Each valid selection counts down
  // SettingsAfterSelect, and DriverSettings answers only once that count reaches zero.
  if (index < 0 || index >= Names.size()) throw EPrinterError(QStringLiteral("Printer index out of range"));
  Index = index;
  --SettingsAfterSelect;
}

TMVSurface& TFakePrinter::StartPage() {
  // Each page is an RGB32 image of Area pixels, filled white, with a painter surface over the
  // image just added.
  Pages.emplace_back(Area.cx, Area.cy, QImage::Format_RGB32);
  Pages.back().fill(Qt::white);
  FSurface = std::make_unique<TMVPainterSurface>(&Pages.back());
  return *FSurface;
}

TMVSurface& TFakePrinter::BeginDoc(const QString& title) {
  Title = title;
  Calls << QStringLiteral("begin");
  return StartPage();
}

TMVSurface& TFakePrinter::NewPage() {
  // The surface on the previous image is released first, because adding a page may move the images
  // in Pages.
  FSurface.reset();
  Calls << QStringLiteral("page");
  return StartPage();
}

void TFakePrinter::EndDoc() {
  FSurface.reset();
  Calls << QStringLiteral("end");
}

void TFakePrinter::Abort() {
  FSurface.reset();
  Calls << QStringLiteral("abort");
}

TLogText* AddLogText(TMVCustomLab& lab, std::vector<TLabelSeen>& log) {
  auto* text = lab.Create<TLogText>();
  text->Log = &log;
  return text;
}

TMVCounter* AddCounter(TMVCustomLab& lab, const QString& name, int64_t from, int64_t to, int32_t step) {
  TMVCounter* c = lab.AddCounter();
  c->SetName(name);
  c->SetNumFrom(from);
  c->SetNumTo(to);
  c->SetStep(step);
  return c;
}

// Only the values are kept, in log order, so a test can compare them as one list.
QStringList Values(const std::vector<TLabelSeen>& log) {
  QStringList values;
  for (const TLabelSeen& seen : log) values << seen.Value;
  return values;
}
