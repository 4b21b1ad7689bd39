// The label properties dialog driven as a user would: typed values end at
// the limits of each field, the paper, the miniature, the counters and the
// background write to the document at once.

#include "model/ui/prop_lab.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "editor/float_edit.h"
#include "model/custom_lab.h"
#include "model/ui/prop_lab_sizes.h"
#include "model/ui/quick_filter.h"
#include "model/ui/sheet_miniature.h"
#include "support/scripted_front_end.h"
#include "support/test_support.h"

namespace {
// Fixture shared by the dialog tests: one label document whose prompts, questions and error
// messages go to a scripted front end, so tests can read them from Prompts instead of seeing a
// window.
class PropLabTest : public ::testing::Test {
 protected:
  // The front end is attached before any dialog is built, so messages raised while a dialog opens
  // or edits the label are caught too.
  PropLabTest() { Lab.SetFrontEnd(&Prompts); }

  // The default type lets tests that only check a widget's enabled state leave out the template
  // argument; a missing name records a failure that names the widget.
  template <class W = QWidget>
  static W* Find(const QWidget& dialog, const char* name) {
    auto* w = dialog.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Replaces a field's text key by key, as typing over it does.
  static void Type(const QWidget& dialog, const char* name, const QString& text) {
    auto* edit = Find<TMvSpinEditFloat>(dialog, name);
    // Focus and select all first, so the Delete key clears the whole old value and the new text
    // then arrives one key at a time, as from a keyboard.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  static void Click(const QWidget& dialog, const char* name) {
    // A real press and release, so the button's clicked signal fires as it would for a user.
    QTest::mouseClick(Find<QAbstractButton>(dialog, name), Qt::LeftButton);
  }
  static void Choose(const QWidget& dialog, const char* name, const QString& item) {
    auto* combo = Find<QComboBox>(dialog, name);
    const int index = combo->findText(item);
    ASSERT_GE(index, 0) << qPrintable(item);
    // Qt emits activated only on user interaction, not on setCurrentIndex, so the test emits it by
    // hand to reach handlers connected to activated.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }

  TMVCustomLab Lab;
  TScriptedFrontEnd Prompts;
};

// The data tab exists only when the label reads a data set, giving four tabs instead of three; tab
// 3 without data, 7 and -1 all fall back to the sizes page.
TEST_F(PropLabTest, OpensOnTheRequestedTab) {
  // Each row records __LINE__ so a failure names the table row that produced it.
  struct Case {
    int line;
    int tab;
    bool data;
    const char* page;
  };
  const Case cases[] = {
      {__LINE__, 0, false, "SizesPage"},  {__LINE__, 1, false, "PrintPage"}, {__LINE__, 2, false, "BackPage"},
      {__LINE__, 3, true, "DataPage"},    {__LINE__, 3, false, "SizesPage"}, {__LINE__, 7, true, "SizesPage"},
      {__LINE__, -1, false, "SizesPage"},
  };
  for (const Case& c : cases) {
    // Set before the dialog is built, because the number of tabs is fixed when it is constructed.
    Lab.DataAccessType = c.data ? TMVDataAccessType::daDataSet : TMVDataAccessType::daNone;
    TFPropLab dialog(Lab, c.tab);
    EXPECT_EQ(dialog.Tabs()->currentWidget()->objectName(), QLatin1String(c.page)) << "line " << c.line;
    EXPECT_EQ(dialog.Tabs()->count(), c.data ? 4 : 3) << "line " << c.line;
  }
}

// Every typed value reaches the document through its setter, inside the
// limits of its field (millimetres; internal values in 1/100 mm).
TEST_F(PropLabTest, TypedValuesEndAtTheFieldLimits) {
  struct Case {
    int line;
    int tab;
    const char* field;
    const char* typed;
    // A getter run on the document after typing, so one table covers the measures, the print
    // settings and the frame.
    std::function<int64_t(const TMVCustomLab&)> stored;
    int64_t expected;
  };
  using L = const TMVCustomLab&;
  // Worked numbers: "2" in Width ends at the 5 mm minimum, stored as 500; MarLeft 150 ends at
  // 10000, i.e. 100 mm; Rows 0 becomes 1 and Columns 70 becomes 50; NumLabs 5000 ends at 3000; the
  // default sheet has 3 columns and 7 rows, so FirstCol 9 ends at 3, FirstRow 40 at 7, and
  // FirstRow 6 is kept.
  const Case cases[] = {
      {__LINE__, 0, "Width", "80", [](L l) { return l.Measure().WidthRaw(); }, 8000},
      {__LINE__, 0, "Width", "2", [](L l) { return l.Measure().WidthRaw(); }, 500},          // the setter's 5 mm
      {__LINE__, 0, "Height", "1000", [](L l) { return l.Measure().HeightRaw(); }, 100000},  // no maximum
      {__LINE__, 0, "DiHor", "60", [](L l) { return l.Measure().DiHorRaw(); }, 5000},
      {__LINE__, 0, "DiVer", "7", [](L l) { return l.Measure().DiVerRaw(); }, 700},
      {__LINE__, 0, "MarLeft", "150", [](L l) { return l.Measure().MarLeftRaw(); }, 10000},
      {__LINE__, 0, "MarTop", "12", [](L l) { return l.Measure().MarTopRaw(); }, 1200},
      {__LINE__, 0, "Rows", "0", [](L l) { return l.Measure().NuHor(); }, 1},
      {__LINE__, 0, "Columns", "70", [](L l) { return l.Measure().NuVer(); }, 50},
      {__LINE__, 1, "NumLabs", "5000", [](L l) { return l.PrintInfo().NumLabs(); }, 3000},
      {__LINE__, 1, "Repetition", "0", [](L l) { return l.PrintInfo().Repetition(); }, 1},
      {__LINE__, 1, "FirstCol", "9", [](L l) { return l.PrintInfo().FirstCol(); }, 3},  // NuVer
      {__LINE__, 1, "FirstRow", "6", [](L l) { return l.PrintInfo().FirstRow(); }, 6},
      {__LINE__, 1, "FirstRow", "40", [](L l) { return l.PrintInfo().FirstRow(); }, 7},  // NuHor
      {__LINE__, 2, "Dist1", "150", [](L l) { return l.Frame().Dist1Raw(); }, 10000},
      {__LINE__, 2, "Dist2", "3", [](L l) { return l.Frame().Dist2Raw(); }, 300},
      {__LINE__, 2, "PenWidth", "300", [](L l) { return l.Frame().PenWidthRaw(); }, 20000},
      {__LINE__, 2, "Radio", "250", [](L l) { return l.Frame().RadioRaw(); }, 20000},
  };
  for (const Case& c : cases) {
    // A fresh document for each row, so one row's value or Modified flag cannot carry into the
    // next; the fixture's Lab is not used here.
    TMVCustomLab lab;
    TFPropLab dialog(lab, c.tab);
    Type(dialog, c.field, QLatin1String(c.typed));
    EXPECT_EQ(c.stored(lab), c.expected) << "line " << c.line << " " << c.field;
    // Modified must be set even when the typed value was pulled back to a limit.
    EXPECT_TRUE(lab.Modified()) << "line " << c.line;
  }
}

TEST_F(PropLabTest, ShapeAndInnerRadius) {
  TFPropLab dialog(Lab, 0);
  auto* inner = Find<TMvSpinEditFloat>(dialog, "InnerCircle");
  // The inner circle applies only to circular labels, so it starts disabled on the default
  // rectangular one.
  EXPECT_FALSE(inner->isEnabled());
  Click(dialog, "Circular");
  EXPECT_EQ(Lab.Measure().LabelType(), TMVLabelType::ltCircle);
  EXPECT_EQ(Lab.Measure().HeightRaw(), 6000);  // follows the width
  EXPECT_EQ(Find<TMvSpinEditFloat>(dialog, "Height")->Value(), 60);
  ASSERT_TRUE(inner->isEnabled());
  Type(dialog, "InnerCircle", QStringLiteral("150"));  // the field's 100, then the width's 60
  EXPECT_EQ(Lab.Measure().InnerCircleRaw(), 6000);
  // A value inside both limits is kept as typed: 10 mm is stored as 1000.
  Type(dialog, "InnerCircle", QStringLiteral("10"));
  EXPECT_EQ(Lab.Measure().InnerCircleRaw(), 1000);
}

TEST_F(PropLabTest, ChoosingAPaperSetsItsSizeAndCode) {
  TFPropLab dialog(Lab, 0);
  // A5 sets 148 x 210 mm, keeps the table name and stores print code 11; a standard paper locks
  // both size fields.
  Choose(dialog, "Paper", QStringLiteral("A5"));
  EXPECT_EQ(Lab.Measure().PaperWidthRaw(), 14800);
  EXPECT_EQ(Lab.Measure().PaperHeightRaw(), 21000);
  EXPECT_EQ(Lab.Measure().PaperName(), QStringLiteral("A5"));
  EXPECT_EQ(Lab.PrintInfo().PaperSize(), 11);
  EXPECT_FALSE(Find(dialog, "PaperWidth")->isEnabled());
  EXPECT_FALSE(Find(dialog, "PaperHeight")->isEnabled());

  // "User" is code 256 and unlocks the size fields for a typed width.
  Choose(dialog, "Paper", QStringLiteral("User"));
  EXPECT_EQ(Lab.PrintInfo().PaperSize(), 256);
  ASSERT_TRUE(Find(dialog, "PaperWidth")->isEnabled());
  Type(dialog, "PaperWidth", QStringLiteral("100"));
  EXPECT_EQ(Lab.Measure().PaperWidthRaw(), 10000);

  // Landscape is stored as orientation 1.
  Click(dialog, "Landscape");
  EXPECT_EQ(Lab.PrintInfo().Orientation(), 1);
}

TEST_F(PropLabTest, MiniatureFitsTheLongSideAndClicksChooseTheFirstCell) {
  struct Case {
    int line;
    double width, height;
    bool landscape;
    QSize size;
  };
  // Worked numbers: A4 portrait fits its 210 mm width to 192 px, so 297 mm becomes about 272; 100
  // x 300 counts as tall and fits 300 mm to 276, giving 92 wide; A4 landscape fits its 297 mm
  // width to 192, leaving 136 for 210.
  const Case cases[] = {
      {__LINE__, 210, 297, false, {192, 272}},  // A4: 0.707 is not tall
      {__LINE__, 100, 300, false, {92, 276}},
      {__LINE__, 210, 297, true, {192, 136}},
  };
  for (const Case& c : cases) {
    TMVSheetPicture sheet;
    sheet.PaperWidth = c.width;
    sheet.PaperHeight = c.height;
    sheet.Landscape = c.landscape;
    EXPECT_EQ(TMVSheetMiniature::MiniatureSize(sheet), c.size) << "line " << c.line;
  }

  TFPropLab dialog(Lab, 0);
  auto* miniature = Find<TMVSheetMiniature>(dialog, "Miniature");
  // 3 labels of 60 mm with 4 mm gaps from 5 mm on 210 mm: a click near the
  // right edge lies beyond the last column.
  QTest::mouseClick(miniature, Qt::LeftButton, {}, QPoint(miniature->width() - 2, miniature->height() - 2));
  // A click past the last column and row lands on the last cell, column 3 and row 7.
  EXPECT_EQ(Lab.PrintInfo().FirstCol(), 3);
  EXPECT_EQ(Lab.PrintInfo().FirstRow(), 7);
  // Pixels per millimetre, from the miniature's width over the 210 mm sheet.
  const double scale = miniature->width() / 210.0;
  // x is the 5 mm margin plus one 64 mm pitch (60 mm label and 4 mm gap) plus 10 mm into the
  // second label; y is the 10 mm top plus one 39 mm pitch plus 5 mm, so both land in cell 2.
  QTest::mouseClick(miniature, Qt::LeftButton, {}, QPoint(int((5 + 64 + 10) * scale), int((10 + 39 + 5) * scale)));
  EXPECT_EQ(Lab.PrintInfo().FirstCol(), 2);
  EXPECT_EQ(Lab.PrintInfo().FirstRow(), 2);
  TMVSheetPicture noWidth;
  noWidth.Width = 0;
  // With a zero label width no cell can be found, so CellAt returns no value.
  EXPECT_EQ(TMVSheetMiniature::CellAt(noWidth, {192, 272}, {10, 10}), std::nullopt);
}

TEST_F(PropLabTest, CountersAreAddedSavedAndDeleted) {
  TFPropLab dialog(Lab, 1);
  // Every input prompt gets "Serial", so each added counter takes that name.
  Prompts.Reply = [](const QString&, const QString&) { return QStringLiteral("Serial"); };
  Click(dialog, "AddCounter");
  ASSERT_EQ(Lab.CounterCount(), 1);
  TMVCounter* counter = Lab.GetCounter(1);
  EXPECT_EQ(counter->Name(), QStringLiteral("Serial"));
  // A new counter counts 1 to 10; a NumBefore of -1 means it has no "number before".
  EXPECT_EQ(counter->NumFrom(), 1);
  EXPECT_EQ(counter->NumTo(), 10);
  EXPECT_EQ(counter->NumBefore(), -1);
  EXPECT_EQ(Prompts.Asked.value(0), QStringLiteral("Add counter name|Name|"));

  // Empty "number before" is none; a step beyond 1000 ends there.
  Find<QLineEdit>(dialog, "NumAfter")->setText(QStringLiteral("9"));
  Find<QLineEdit>(dialog, "CounterTo")->setText(QStringLiteral("500"));
  // The step's field ends at 1000 even when 2000 is typed.
  Type(dialog, "CounterStep", QStringLiteral("2000"));
  // SaveCounter copies the edited fields into the counter at index 1.
  Click(dialog, "SaveCounter");
  EXPECT_EQ(counter->NumTo(), 500);
  EXPECT_EQ(counter->NumAfter(), 9);
  EXPECT_EQ(counter->NumBefore(), -1);
  EXPECT_EQ(counter->Step(), 1000);

  // Nine more counters reach the limit of ten.
  for (int i = 2; i <= 10; ++i) Click(dialog, "AddCounter");
  ASSERT_EQ(Lab.CounterCount(), 10);
  // An eleventh is refused with a message, and the count stays at ten.
  Click(dialog, "AddCounter");
  EXPECT_EQ(Lab.CounterCount(), 10);
  EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("Only 10 counters can be defined")});

  // Answers are used in order: the first No keeps every counter, the following Yes deletes one.
  Prompts.Answers = {TMVAnswer::anNo, TMVAnswer::anYes};
  Click(dialog, "DeleteCounter");
  EXPECT_EQ(Lab.CounterCount(), 10);
  Click(dialog, "DeleteCounter");
  EXPECT_EQ(Lab.CounterCount(), 9);
  EXPECT_EQ(Prompts.Questions.value(0), QStringLiteral("Delete Counter?"));
  // After a deletion the edit fields show the counter now at index 1.
  EXPECT_EQ(Find<QLineEdit>(dialog, "CounterName")->text(), Lab.GetCounter(1)->Name());
}

TEST_F(PropLabTest, BackgroundShowsTheStyleItKeeps) {
  TFPropLab dialog(Lab, 2);
  auto* style = Find<QComboBox>(dialog, "BackStyle");
  Choose(dialog, "BackStyle", QStringLiteral("Circular gradient"));  // a rectangular label
  EXPECT_EQ(Lab.BackSurf().Style(), TMVBackStyle::biNone);
  // The combo goes back to index 0 to show the style the document kept.
  EXPECT_EQ(style->currentIndex(), 0);
  Choose(dialog, "BackStyle", QStringLiteral("Vertical gradient"));
  EXPECT_EQ(Lab.BackSurf().Style(), TMVBackStyle::biGradVer);
  Choose(dialog, "FrameStyle", QStringLiteral("Two"));
  EXPECT_EQ(Lab.Frame().Style(), TMVFrameStyle::fsTwoLine);

  // Replaces the colour dialog with one that returns green at once, so no window opens.
  dialog.ChooseColor = [](TColor, QWidget*) { return std::optional<TColor>(0x00FF00); };
  Click(dialog, "BackToColor");
  EXPECT_EQ(Lab.BackSurf().ToColor(), 0x00FF00u);

  // A picture that cannot be read is reported and dropped.
  QTemporaryDir dir;
  const QString bad = dir.filePath(QStringLiteral("bad.png"));
  // Bytes that no image reader accepts.
  WriteFileBytes(bad, "not a picture");
  // The path the scripted front end returns from its open-file prompt.
  Prompts.OpenName = bad;
  Click(dialog, "BrowseImage");
  EXPECT_EQ(Prompts.Errors.value(0), QStringLiteral("INVALID IMAGE : ") + bad);
  EXPECT_TRUE(Lab.BackSurf().FileImage().isEmpty());

  // A path typed by hand passes through folders on its way: the picture is
  // taken when the user is done, with no message in between.
  Prompts.Errors.clear();
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  const QString good = dir.filePath(QStringLiteral("good.png"));
  ASSERT_TRUE(picture.save(good));
  // Shown so that focus changes take effect; hidden widgets do not take focus.
  dialog.show();
  auto* field = Find<QLineEdit>(dialog, "FileImage");
  field->setFocus();
  field->clear();
  // Typed key by key, so the field holds each partial path on the way without raising an error.
  QTest::keyClicks(field, good);
  EXPECT_TRUE(Prompts.Errors.isEmpty()) << Prompts.Errors.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(field->text(), good);
  // Return ends the entry and the picture is taken.
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(Lab.BackSurf().FileImage(), good);
  // Leaving the field after Return must not take the picture again or report anything.
  Find<QWidget>(dialog, "BackStyle")->setFocus();  // leaving the field takes nothing again
  EXPECT_TRUE(Prompts.Errors.isEmpty());
}

TEST_F(PropLabTest, TheNameIsStoredWhenTheDialogCloses) {
  {
    TFPropLab dialog(Lab, 0);
    auto* name = Find<QLineEdit>(dialog, "LabelName");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Shelf"));
    // While the dialog is open the document keeps its default name.
    EXPECT_EQ(Lab.Measure().LabelName(), QStringLiteral("My Label"));
  }
  EXPECT_EQ(Lab.Measure().LabelName(), QStringLiteral("Shelf"));
}

TEST(QuickFilter, ConditionsQuoteTextsOnly) {
  struct Case {
    int line;
    TMVFieldKind kind;
    const char* op;
    const char* value;
    const char* condition;
  };
  // Texts and memos are quoted with any single quote doubled; a date is its day number; a real's
  // comma becomes a point; whole numbers are not quoted.
  const Case cases[] = {
      {__LINE__, TMVFieldKind::fkText, "=", "O'Hara", "([NAME] = 'O''Hara')"},
      {__LINE__, TMVFieldKind::fkDateTime, "<", "45306.5", "([NAME] < 45306.5)"},  // a day number
      {__LINE__, TMVFieldKind::fkMemo, "=", "a'b", "([NAME] = 'a''b')"},
      {__LINE__, TMVFieldKind::fkReal, ">", "12,5", "([NAME] > 12.5)"},
      {__LINE__, TMVFieldKind::fkWholeNumber, "<>", "7", "([NAME] <> 7)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuickFilterCondition(QStringLiteral("NAME"), c.kind, QLatin1String(c.op), QString::fromUtf8(c.value)),
              QLatin1String(c.condition))
        << "line " << c.line;
  // An empty filter takes the condition alone; a non-empty one is joined with AND.
  EXPECT_EQ(AddQuickFilter(QString(), QStringLiteral("(a)")), QStringLiteral("(a)"));
  EXPECT_EQ(AddQuickFilter(QStringLiteral("(a)"), QStringLiteral("(b)")), QStringLiteral("(a) AND (b)"));
}
}  // namespace

namespace {
// Pictures of every page, for a person to look at (also at
// QT_SCALE_FACTOR=2, where nothing may be clipped).
TEST_F(PropLabTest, PagesArePictured) {
  // Data access adds the data tab and a counter fills the counters list, so every page shows
  // content.
  Lab.DataAccessType = TMVDataAccessType::daDataSet;
  Lab.AddCounter()->SetName(QStringLiteral("Serial"));
  TFPropLab dialog(Lab, 0);
  dialog.show();
  for (int tab = 0; tab < dialog.Tabs()->count(); ++tab) {
    dialog.Tabs()->setCurrentIndex(tab);
    const QImage picture = dialog.grab().toImage();
    // The picture must contain ink; a blank grab would fail.
    EXPECT_GT(InkIn(picture, picture.rect()), 0);
    SaveTestImage(picture, QStringLiteral("prop_lab_%1").arg(tab));
  }
}
}  // namespace

namespace {
// Captions come from the document's language file; a translated paper name
// is still stored under the table's name.
TEST_F(PropLabTest, SpanishCaptionsKeepTheTableNames) {
  // The folder of language files comes from the MARVIK_LANGUAGES environment variable.
  Lab.IniTranslate = qEnvironmentVariable("MARVIK_LANGUAGES") + QStringLiteral("/marvik-es.ini");
  TFPropLab dialog(Lab, 0);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Propiedades de la etiqueta"));
  EXPECT_EQ(dialog.Tabs()->tabText(1), QStringLiteral("Imprimir"));
  // The paper is chosen by its Spanish caption, but the document stores the table's "User" and
  // code 256.
  Choose(dialog, "Paper", QStringLiteral("Usuario"));
  EXPECT_EQ(Lab.Measure().PaperName(), QStringLiteral("User"));
  EXPECT_EQ(Lab.PrintInfo().PaperSize(), 256);
}
}  // namespace
