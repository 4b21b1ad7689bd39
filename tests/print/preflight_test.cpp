// The preflight over small data-bound labels: each fault reported once,
// on the label and record that has it, and nothing on a sound job.

#include "print/preflight/preflight.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "barcodes/barcode_element.h"
#include "elements/element_kinds.h"
#include "elements/table/table.h"
#include "model/binding/record_cursor.h"
#include "model/custom_lab.h"
#include "model/data_element.h"
#include "model/element.h"
#include "model/properties.h"
#include "print/print_job.h"

namespace {
// Text records held in memory; one row per label.
class TRows : public TMVRecordCursor {
 public:
  // Names the cursor ROWS and opens it as soon as it is built, so Bind can hand it to the lab
  // straight away.
  TRows(QStringList names, std::vector<QStringList> rows) : FNames(std::move(names)), FRows(std::move(rows)) {
    SetName(QStringLiteral("ROWS"));
    Open();
  }

 protected:
  // Every column is reported as VARCHAR(80) text, one per name and in the given order, because
  // DoValue looks cells up by that same position.
  std::vector<TColumn> DoOpen() override {
    std::vector<TColumn> columns;
    for (const QString& name : FNames) columns.push_back({name, QStringLiteral("VARCHAR(80)")});
    return columns;
  }
  void DoClose() override {}
  void DoRequery(bool) override {}
  void DoFirst() override { FAt = 0; }
  void DoLast() override { FAt = Count() - 1; }
  // Position Count() is the one-past-end spot that DoEof treats as end of data, so moves are
  // clamped to 0..Count(). The return value is the distance actually moved: with 4 rows at
  // position 3, a move of 5 lands on 4 and returns 1.
  int DoMoveBy(int distance) override {
    const int from = FAt;
    FAt = std::clamp(FAt + distance, 0, Count());
    return FAt - from;
  }
  // At Count() the cursor is past the last row, so the walk over the labels stops there.
  bool DoEof() const override { return FAt >= Count(); }
  bool DoBof() const override { return FAt == 0; }
  int DoRecordCount() override { return Count(); }
  // Record numbers are 1-based, so position 0 is record 1, which is how the expected problems
  // number their records.
  int DoRecNo() const override { return FAt + 1; }
  // Past the end, std::min reads the last row, so at() does not throw at eof. FValue holds the
  // converted cell, so the returned reference outlives the call, and each call overwrites it.
  const TMVValue& DoValue(int index) override {
    FValue = FRows.at(static_cast<size_t>(std::min(FAt, Count() - 1))).at(index);
    return FValue;
  }
  void DoPost(bool, const std::vector<std::pair<int, TMVValue>>&) override {}
  void DoDelete() override {}

 private:
  int Count() const { return static_cast<int>(FRows.size()); }
  QStringList FNames;
  std::vector<QStringList> FRows;
  int FAt = 0;
  TMVValue FValue;
};

// One reported problem cut down to its record, element ID and kind, so that whole lists compare
// with EXPECT_EQ.
struct TSeen {
  int64_t Record;
  QString Element;
  TMVProblemKind Kind;
  bool operator==(const TSeen&) const = default;
};

// gtest finds this by argument lookup and uses it to print TSeen values when a comparison fails.
void PrintTo(const TSeen& s, std::ostream* os) {
  *os << "{record " << s.Record << ", " << s.Element.toStdString() << ", " << ProblemName(s.Kind).toStdString() << "}";
}

// A 60 x 35 mm label bound to rows of (EAN, NAME): an EAN-13 of the EAN
// field and a text of the NAME field.
class Preflight : public ::testing::Test {
 protected:
  // Element kinds are registered before any test body runs, because Add creates elements by kind.
  Preflight() { RegisterElementKinds(); }

  // Replaces the rows with a fresh EAN/NAME cursor and makes it the lab's data set. The fixture
  // keeps ownership in FRows, and the lab gets only the raw pointer.
  void Bind(std::vector<QStringList> rows) {
    FRows = std::make_unique<TRows>(QStringList{QStringLiteral("EAN"), QStringLiteral("NAME")}, std::move(rows));
    Lab.ExtractData = true;
    Lab.DataAccessType = TMVDataAccessType::daNone;
    Lab.SetDataSet(FRows.get());
  }

  // Places an element with an ID and first corner. With a field name, the element is switched to
  // data mode and bound to that column; without one, it keeps its own fixed content.
  TMVElement* Add(TMVEle kind, const QString& id, TPoint at, const QString& field = QString()) {
    TMVElement* e = Lab.CreateElement(kind);
    e->SetIDRaw(id);
    e->SetP1Raw(at);
    if (!field.isEmpty()) {
      auto* data = dynamic_cast<TMVData*>(e);
      data->SetFieldNameRaw(field);
      data->SetDataRaw(true);
    }
    return e;
  }

  // Runs a preflight at the given dpi over a new print job on Lab and stores the number of labels
  // it walked in Labels. The problems are returned in the order the preflight reported them.
  std::vector<TSeen> Check(int dpi) {
    TMVPrintJob job(Lab);
    TMVPreflight preflight(job, dpi);
    EXPECT_TRUE(preflight.Run());
    Labels = preflight.Labels();
    std::vector<TSeen> seen;
    for (const TMVPreflightProblem& p : preflight.Problems()) seen.push_back({p.Record, p.Element, p.Kind});
    return seen;
  }

  TMVCustomLab Lab;
  std::unique_ptr<TRows> FRows;
  int64_t Labels = 0;
};

// Each of records 2 to 4 carries one fault: an EAN that is not numeric, a name too long for the
// label, and an empty name. The QR and the logo have fixed content, so their faults are expected
// once, on record 1, and not again on later records.
TEST_F(Preflight, ReportsEachFaultOnTheRecordThatHasIt) {
  Bind({{QStringLiteral("4006381333931"), QStringLiteral("Tea")},
        {QStringLiteral("ABC"), QStringLiteral("Coffee")},
        {QStringLiteral("4006381333931"), QStringLiteral("A product name far too long for this small label")},
        {QStringLiteral("4006381333931"), QString()}});
  auto* ean = static_cast<TMVBarCode*>(Add(TMVEle::deBar, QStringLiteral("Ean"), {300, 300}, QStringLiteral("EAN")));
  ean->SetCodeType(TMVBar::EAN13);
  Add(TMVEle::deText, QStringLiteral("Name"), {300, 2600}, QStringLiteral("NAME"));
  TMVElement* qr = Add(TMVEle::deQRCode, QStringLiteral("Qr"), {4000, 300});
  SetPropValue(*qr, QStringLiteral("Code"), QStringLiteral("HELLO"));
  // A bar width of 0.05 is expected to give modules too narrow for 203 dpi, reported as
  // pkNarrowModule.
  SetPropValue(*qr, QStringLiteral("BarWidth"), 0.05);
  TMVElement* picture = Add(TMVEle::deImage, QStringLiteral("Logo"), {4000, 2000});
  picture->SetP2Raw({5000, 3000});
  // A fresh temporary directory in which nothing is written, so gone.png never exists and the
  // picture is reported.
  QTemporaryDir dir;
  SetPropValue(*picture, QStringLiteral("FileImage"), dir.filePath(QStringLiteral("gone.png")));

  // Ordered by record, and within a record by the order the elements were added: Qr before Logo.
  const std::vector<TSeen> expected{
      {1, QStringLiteral("Qr"), TMVProblemKind::pkNarrowModule}, {1, QStringLiteral("Logo"), TMVProblemKind::pkPicture},
      {2, QStringLiteral("Ean"), TMVProblemKind::pkPlaceholder}, {3, QStringLiteral("Name"), TMVProblemKind::pkTextCut},
      {4, QStringLiteral("Name"), TMVProblemKind::pkEmptyField},
  };
  EXPECT_EQ(Check(203), expected);
  // Every one of the four records still counts as a label, faulty or not.
  EXPECT_EQ(Labels, 4);
}

TEST_F(Preflight, SoundJobHasNoProblems) {
  Bind({{QStringLiteral("4006381333931"), QStringLiteral("Tea")},
        {QStringLiteral("5012345678900"), QStringLiteral("Coffee")}});
  // Two records printed twice each: 2 × 2 = 4 labels, checked at each resolution below.
  Lab.PrintInfo().SetRepetition(2);
  auto* ean = static_cast<TMVBarCode*>(Add(TMVEle::deBar, QStringLiteral("Ean"), {300, 300}, QStringLiteral("EAN")));
  ean->SetCodeType(TMVBar::EAN13);
  TMVElement* qr = Add(TMVEle::deQRCode, QStringLiteral("Qr"), {4000, 300}, QStringLiteral("NAME"));
  // A bar width of 0.5, ten times the width flagged as narrow in the test above, is expected to
  // pass at 203, 300 and 600 dpi.
  SetPropValue(*qr, QStringLiteral("BarWidth"), 0.5);
  for (const int dpi : {203, 300, 600}) {
    SCOPED_TRACE(dpi);
    EXPECT_EQ(Check(dpi), std::vector<TSeen>{});
    EXPECT_EQ(Labels, 4);
  }
}

// Valid data drawn so that no scanner reads it: light bars on a dark ground.
TEST_F(Preflight, SymbolThatDoesNotReadBack) {
  Bind({{QStringLiteral("4006381333931"), QStringLiteral("Tea")}});
  auto* bar = static_cast<TMVBarCode*>(Add(TMVEle::deBar, QStringLiteral("Ean"), {300, 300}, QStringLiteral("EAN")));
  bar->SetCodeType(TMVBar::EAN13);
  // White bars on a black ground, with transparency off so the ground is really painted. The EAN
  // data is valid, so pkNoReadBack is the only finding.
  bar->SetColor(0xFFFFFF);
  bar->SetBackColor(0x000000);
  bar->SetTransparent(false);
  EXPECT_EQ(Check(300), (std::vector<TSeen>{{1, QStringLiteral("Ean"), TMVProblemKind::pkNoReadBack}}));
}
// A disc 40 mm across with a hole 10 mm across: ink counts as outside
// beyond the circle and inside the hole, and a rectangular label's own
// edges are not outside.
TEST_F(Preflight, InkBeyondTheCircleOrInTheHoleOfARoundLabel) {
  // Line holds __LINE__, so SCOPED_TRACE names the failing row.
  struct TCase {
    int Line;
    bool Round;
    TPoint P1, P2;
    bool Outside;
  };
  // Worked numbers for the round label: its centre is at (2000, 2000), with radius 2000 and a hole
  // of radius 500. The corner (400, 400) lies about 2263 away from the centre, which is beyond the
  // circle. The box 1900..2100 lies within 500 of the centre, which is inside the hole.
  const TCase cases[] = {
      {__LINE__, true, {1000, 1800}, {1300, 2200}, false},  // in the ring
      {__LINE__, true, {1900, 1900}, {2100, 2100}, true},   // in the hole
      {__LINE__, true, {100, 100}, {400, 400}, true},       // in the square, outside the circle
      {__LINE__, false, {0, 0}, {4000, 4000}, false},       // the whole rectangular label
      {__LINE__, false, {3800, 1000}, {4200, 1200}, true},  // across the right edge
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    TMVCustomLab lab;
    lab.Measure().SetRaw(4000, 4000);
    lab.Measure().SetLabelTypeRaw(c.Round ? TMVLabelType::ltCircle : TMVLabelType::ltRect);
    // A rectangular label gets no hole, so only its edges can leave ink outside.
    lab.Measure().SetInnerCircleRaw(c.Round ? 500 : 0);
    TMVElement* box = lab.CreateElement(TMVEle::deRect);
    box->SetIDRaw(QStringLiteral("Box"));
    box->SetP1Raw(c.P1);
    box->SetP2Raw(c.P2);
    TMVPrintJob job(lab);
    TMVPreflight preflight(job, 300);
    ASSERT_TRUE(preflight.Run());
    // Only whether any problem appears is compared, and the loop below then requires every problem
    // to be pkOutsideLabel.
    EXPECT_EQ(!preflight.Problems().empty(), c.Outside);
    for (const TMVPreflightProblem& p : preflight.Problems()) EXPECT_EQ(p.Kind, TMVProblemKind::pkOutsideLabel);
  }
}
// One element or two on a 60 x 35 mm label printed once: what the preflight
// finds, and on which element.
struct TLone {
  // Line and What make up the trace message; Build places the elements; Expected lists the
  // (element ID, kind) pairs in report order, empty for a sound label.
  int Line;
  const char* What;
  std::function<void(TMVCustomLab&)> Build;
  std::vector<std::pair<QString, TMVProblemKind>> Expected;
};

// Each case gets a lab of its own, 6000 × 3500 units, checked at 300 dpi. Kinds are registered
// here because these tests have no fixture.
void CheckLone(const TLone& c) {
  SCOPED_TRACE(testing::Message() << "line " << c.Line << ": " << c.What);
  RegisterElementKinds();
  TMVCustomLab lab;
  lab.Measure().SetRaw(6000, 3500);
  c.Build(lab);
  TMVPrintJob job(lab);
  TMVPreflight preflight(job, 300);
  ASSERT_TRUE(preflight.Run());
  std::vector<std::pair<QString, TMVProblemKind>> seen;
  for (const TMVPreflightProblem& p : preflight.Problems()) seen.emplace_back(p.Element, p.Kind);
  EXPECT_EQ(seen, c.Expected);
}

// The default P2 of {-1, -1} means "leave P2 unset". Any negative x counts as unset.
TMVElement* Place(TMVCustomLab& lab, TMVEle kind, const QString& id, TPoint p1, TPoint p2 = {-1, -1}) {
  TMVElement* e = lab.CreateElement(kind);
  e->SetIDRaw(id);
  e->SetP1Raw(p1);
  if (p2.x >= 0) e->SetP2Raw(p2);
  return e;
}

// What each case puts on the label.
std::function<void(TMVCustomLab&)> Paragraph(TPoint p1, TPoint p2, const QString& text) {
  // Captures by value, because the lambda runs later inside CheckLone, after the builder's
  // arguments are gone.
  return [=](TMVCustomLab& lab) {
    SetPropValue(*Place(lab, TMVEle::deParagraph, QStringLiteral("Para"), p1, p2), QStringLiteral("Text"), text);
  };
}
std::function<void(TMVCustomLab&)> Text(const QString& text) {
  // Always at (300, 300) with ID Name and no frame, so only the label's right edge can cut it.
  return [=](TMVCustomLab& lab) {
    SetPropValue(*Place(lab, TMVEle::deText, QStringLiteral("Name"), {300, 300}), QStringLiteral("Text"), text);
  };
}
std::function<void(TMVCustomLab&)> Table(int32_t right, const QString& title) {
  // The left edge and height are fixed, and right sets the width the title must fit into. At 2500
  // the band is 2000 units wide, against 5000 at 5500.
  return [=](TMVCustomLab& lab) {
    static_cast<TMVTable*>(Place(lab, TMVEle::deTable, QStringLiteral("Grid"), {500, 500}, {right, 3000}))
        ->SetTitleText(title);
  };
}

TEST(PreflightText, CutByItsFrameOrTheLabel) {
  const QString words = QStringLiteral("one two three four five six seven eight nine ten");
  // Builds the single pkTextCut finding expected on the element with ID id.
  const auto cut = [](const char* id) {
    return std::vector{std::pair{QString::fromLatin1(id), TMVProblemKind::pkTextCut}};
  };
  const TLone cases[] = {
      {__LINE__, "paragraph holding its words", Paragraph({500, 500}, {5500, 3000}, words), {}},
      {__LINE__, "paragraph one line high for two lines of words",
       Paragraph({500, 500}, {5500, 1100}, words + QLatin1Char(' ') + words), cut("Para")},
      {__LINE__, "paragraph lower than its font", Paragraph({500, 500}, {5500, 800}, words), cut("Para")},
      {__LINE__, "paragraph narrower than one word",
       Paragraph({500, 500}, {1000, 3000}, QStringLiteral("Wordthatneverends")), cut("Para")},
      {__LINE__, "text within the label", Text(QStringLiteral("Tea")), {}},
      {__LINE__, "text running off the label's right edge", Text(words), cut("Name")},
      {__LINE__, "table title wider than the table", Table(2500, QStringLiteral("A title far wider than its table")),
       cut("Grid")},
      {__LINE__, "table title in its band", Table(5500, QStringLiteral("Items")), {}},
  };
  for (const TLone& c : cases) CheckLone(c);
}

// A Code 128 at (1500, 1500) with 3 mm quiet zones: a dark mark in either
// zone spoils it; one beside it, a light one or a frame round the label
// does not.
TEST(PreflightQuietZone, AnotherElementInAQuietZone) {
  // fill: a box of one colour, pen and ground, instead of an outline.
  const auto withBar = [](int angle, TPoint p1, TPoint p2, std::optional<TColor> fill = std::nullopt) {
    // At angle 0 the symbol is anchored at (1500, 1500). Turned, it is anchored at (1500, 3400),
    // near the foot of the 3500-high label, so the bars run up within it.
    return [=](TMVCustomLab& lab) {
      const TPoint at = angle == 0 ? TPoint{1500, 1500} : TPoint{1500, 3400};
      auto* bar = static_cast<TMVBarCode*>(Place(lab, TMVEle::deBar, QStringLiteral("Bar"), at));
      bar->SetCodeType(TMVBar::CODE128B);
      bar->SetBarCode(QStringLiteral("PF-30"));
      bar->SetAngle(angle);
      TMVElement* box = Place(lab, TMVEle::deRect, QStringLiteral("Box"), p1, p2);
      // Without a fill the box keeps its default outline, and the cases call that a dark mark.
      if (!fill) return;
      box->SetColor(*fill);
      box->SetBackColor(*fill);
      box->SetTransparent(false);
    };
  };
  const auto spoiled = std::vector{std::pair{QStringLiteral("Bar"), TMVProblemKind::pkQuietZone}};
  // Judging by the results expected, the left zone starts at the anchor's x of 1500. A box
  // spanning 1600..1700 falls inside it, while one ending at 1400 does not.
  const TLone cases[] = {
      {__LINE__, "mark in the left zone", withBar(0, {1600, 1800}, {1700, 2000}), spoiled},
      {__LINE__, "mark left of the zone", withBar(0, {1000, 1800}, {1400, 2000}), {}},
      {__LINE__, "light yellow patch in the left zone", withBar(0, {1600, 1800}, {1700, 2000}, 0x80FFFF), {}},
      {__LINE__, "mark below the bars and text", withBar(0, {1600, 3000}, {1700, 3200}), {}},
      {__LINE__, "frame round the label", withBar(0, {0, 0}, {6000, 3500}), {}},
      // Turned a quarter about (1500, 3400): the bars run up, the first zone
      // lies above the anchor's foot.
      {__LINE__, "mark in the lower zone of a turned symbol", withBar(90, {1700, 3150}, {1900, 3300}), spoiled},
      {__LINE__, "mark beside a turned symbol's text", withBar(90, {3000, 2000}, {3200, 2200}), {}},
  };
  // Each case builds and checks its own lab through CheckLone.
  for (const TLone& c : cases) CheckLone(c);
}
}  // namespace
