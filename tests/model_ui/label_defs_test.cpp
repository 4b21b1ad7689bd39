// The sheet definitions dialog over small files built in each test: edits
// reach the file's lines at once, Add and Delete keep the other lines, the
// search finds sheets by name, paper and size, and assigning a sheet goes
// through the document's setters.

#include "model/ui/label_defs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "editor/float_edit.h"
#include "model/custom_lab.h"
#include "model/ui/dimension_diagram.h"
#include "model/ui/label_def_fields.h"
#include "model/ui/label_defs_tree.h"
#include "support/scripted_front_end.h"
#include "support/test_support.h"

namespace {
// Three sheet lines, each ending in CR LF. Every line holds a name quoted with carets and then
// fields separated by bars, with decimal commas. The fields are the unit (0 or 1), the paper name,
// the shape (1 on the round CD sheet), the paper width and height, the label width and height, two
// gaps, two margins and two counts.
const QByteArray kSheets =
    "^Office 3 x 8^|0|A4|0|210|297|70|33,3|0|0|0|15,3|3|8\r\n"
    "^CD disc^|0|A4|1|210|297|117|117|0|10|46,5|21|1|2\r\n"
    "^Address US^|1|LETTER|0|8,5|11|2,625|1|0,125|0|0,1875|0,5|3|10\r\n";

class LabelDefsTest : public ::testing::Test {
 protected:
  LabelDefsTest() {
    // Prompts answers the document's questions from a scripted list and keeps the questions asked.
    Lab.SetFrontEnd(&Prompts);
    Lab.LabelDefs = Dir.filePath(QStringLiteral("labels.dls"));
    WriteFileBytes(Lab.LabelDefs, kSheets);
  }
  std::unique_ptr<TFLabelDefs> Open() {
    return std::make_unique<TFLabelDefs>(Lab, Dir.filePath(QStringLiteral("program")));
  }
  // Splitting on \n leaves the \r at the end of each line, and the expected lines include it.
  QList<QByteArray> Lines() const { return ReadFileBytes(Lab.LabelDefs).split('\n'); }
  template <class W = QWidget>
  static W* Find(const QWidget& dialog, const char* name) {
    auto* w = dialog.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static void Choose(const QWidget& dialog, const char* name, const QString& item) {
    auto* combo = Find<QComboBox>(dialog, name);
    const int index = combo->findText(item);
    ASSERT_GE(index, 0) << qPrintable(item);
    combo->setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, so it is emitted here to run the
    // dialog's handler after setCurrentIndex.
    emit combo->activated(index);
  }
  static int Visible(const QTreeWidget& tree) {
    int n = 0;
    // Counts the top-level sheets that the search has not hidden.
    for (int i = 0; i < tree.topLevelItemCount(); ++i) n += tree.topLevelItem(i)->isHidden() ? 0 : 1;
    return n;
  }

  QTemporaryDir Dir;
  TMVCustomLab Lab;
  TScriptedFrontEnd Prompts;
};

TEST_F(LabelDefsTest, OpensOnTheFirstSheetWithItsValuesAndHeaderColumns) {
  auto dialog = Open();
  EXPECT_EQ(dialog->Current(), 0);
  EXPECT_EQ(Find<QLineEdit>(*dialog, "DefName")->text(), QStringLiteral("Office 3 x 8"));
  // The 33,3 in the file is read as 33.3.
  EXPECT_EQ(Find<TMvSpinEditFloat>(*dialog, "Height")->Value(), 33.3);
  const QTreeWidgetItem* top = dialog->Tree()->topLevelItem(2);
  EXPECT_EQ(top->text(0), QStringLiteral("Address US"));
  EXPECT_EQ(top->text(1), QStringLiteral("LETTER"));
  // The header columns show paper size and label size as width x height, written with the file's
  // commas.
  EXPECT_EQ(top->text(2), QStringLiteral("8,5 x 11"));
  EXPECT_EQ(top->text(3), QStringLiteral("2,625 x 1"));
  EXPECT_TRUE(top->font(0).bold());
}

// A value node shows its sheet with the focus on the field of that value
// and the diagram's marker on it.
TEST_F(LabelDefsTest, ValueNodesFocusTheirField) {
  auto dialog = Open();
  // The dialog must be shown and active before focus can move to a field.
  dialog->show();
  QApplication::setActiveWindow(dialog.get());
  QTreeWidgetItem* cd = dialog->Tree()->topLevelItem(1);
  cd->setExpanded(true);
  // The CD sheet has 11 value nodes: child 6 is the vertical gap and child 7 the left margin.
  ASSERT_EQ(cd->childCount(), 11);
  EXPECT_EQ(cd->child(7)->text(0), QStringLiteral("Left margin: 46,5"));
  dialog->Tree()->setCurrentItem(cd->child(6));  // vertical gap
  EXPECT_EQ(dialog->Current(), 1);
  EXPECT_EQ(dialog->Diagram()->Active(), ldDiVer);
  EXPECT_EQ(QApplication::focusWidget(), Find(*dialog, "DiVer"));
}

TEST_F(LabelDefsTest, EditsReachTheLineAtOnceAndNamesWithBlanksSurviveAReload) {
  {
    auto dialog = Open();
    auto* name = Find<QLineEdit>(*dialog, "DefName");
    name->selectAll();
    // The caret typed into the name is doubled to ^^ in the file, so the name reads back whole
    // inside its quotes.
    QTest::keyClicks(name, QStringLiteral("Shelf labels ^ 2"));
    EXPECT_EQ(dialog->Tree()->topLevelItem(0)->text(0), QStringLiteral("Shelf labels ^ 2"));
    Find<TMvSpinEditFloat>(*dialog, "Width")->SetValue(60.5);
    Find<TMvSpinEditFloat>(*dialog, "DiHor")->SetValue(80);  // beyond the 50 of a gap
    Find<QRadioButton>(*dialog, "DefCircular")->click();
    EXPECT_EQ(dialog->Tree()->topLevelItem(0)->text(3), QStringLiteral("60,5 x 33,3"));
    dialog->accept();
  }
  // The saved line has width 60,5, shape 1 and the gap cut to 50, and keeps every other field.
  EXPECT_EQ(Lines().value(0), QByteArray("^Shelf labels ^^ 2^|0|A4|1|210|297|60,5|33,3|50|0|0|15,3|3|8\r"));
  EXPECT_EQ(Lines().value(1), kSheets.split('\n').value(1));
  auto again = Open();
  EXPECT_EQ(again->Definitions().Definition(0).Name, QStringLiteral("Shelf labels ^ 2"));
}

TEST_F(LabelDefsTest, RenamingAndCountsInTheTree) {
  auto dialog = Open();
  QTreeWidgetItem* office = dialog->Tree()->topLevelItem(0);
  office->setText(0, QStringLiteral("Renamed"));
  office->setExpanded(true);
  // A column count edited in the tree is clamped to 50 and written back to both the ldNuVer field
  // and the node text.
  office->child(9)->setText(0, QStringLiteral("Columns: 99"));  // labels per row
  const TMVLabelDefFields& f = dialog->Definitions().Fields(0);
  EXPECT_EQ(f[ldName], QStringLiteral("Renamed"));
  EXPECT_EQ(f[ldNuVer], QStringLiteral("50"));
  EXPECT_EQ(office->child(9)->text(0), QStringLiteral("Columns: 50"));
  EXPECT_EQ(Find<QLineEdit>(*dialog, "DefName")->text(), QStringLiteral("Renamed"));
}

TEST_F(LabelDefsTest, PaperAndUnitChoices) {
  auto dialog = Open();
  Choose(*dialog, "DefUnits", QStringLiteral("inches"));
  Choose(*dialog, "DefPaper", QStringLiteral("LETTER"));
  const TMVLabelDefFields& f = dialog->Definitions().Fields(0);
  EXPECT_EQ(f[ldUnits], QStringLiteral("1"));
  EXPECT_EQ(f[ldPaperName], QStringLiteral("LETTER"));
  EXPECT_EQ(f[ldPaperWidth], QStringLiteral("8,5"));
  EXPECT_EQ(f[ldPaperHeight], QStringLiteral("11"));
  EXPECT_EQ(f[ldWidth], QStringLiteral("70"));  // the unit changes, the numbers stay
  // A named paper locks the paper width field; choosing User unlocks it and keeps the last 8,5.
  EXPECT_FALSE(Find(*dialog, "PaperWidth")->isEnabled());
  Choose(*dialog, "DefPaper", QStringLiteral("User"));
  EXPECT_TRUE(Find(*dialog, "PaperWidth")->isEnabled());
  EXPECT_EQ(dialog->Definitions().Fields(0)[ldPaperWidth], QStringLiteral("8,5"));
}

TEST_F(LabelDefsTest, AssignToCurrentUsesTheSetters) {
  auto dialog = Open();
  dialog->Select(1);
  QTest::mouseClick(Find<QPushButton>(*dialog, "Assign"), Qt::LeftButton);
  const TMVMeasure& m = Lab.Measure();
  EXPECT_EQ(m.LabelType(), TMVLabelType::ltCircle);
  // 117 mm becomes 11700 on both sides.
  EXPECT_EQ(m.WidthRaw(), 11700);
  EXPECT_EQ(m.HeightRaw(), 11700);
  EXPECT_EQ(m.NuHor(), 2);
  dialog->Select(2);
  QTest::mouseClick(Find<QPushButton>(*dialog, "Assign"), Qt::LeftButton);
  EXPECT_EQ(Lab.Units(), TMVUnits::unINCH);
  // The inch sheet sets the unit to inches. 8.5 in becomes 21590, and 2.625 in is 6667.5, which
  // rounds to the even 6668.
  EXPECT_EQ(m.PaperWidthRaw(), 21590);
  EXPECT_EQ(m.WidthRaw(), 6668);
  // The inch sheet's shape 0 sets the label back to a rectangle.
  EXPECT_EQ(m.LabelType(), TMVLabelType::ltRect);
}

TEST_F(LabelDefsTest, AddAndDeleteKeepTheOtherLines) {
  Lab.SetUnits(TMVUnits::unCM);
  Lab.Measure().SetLabelName(QStringLiteral("ignored"));
  {
    auto dialog = Open();
    dialog->Select(1);
    QTest::mouseClick(Find<QPushButton>(*dialog, "Add"), Qt::LeftButton);
    // Add appends a new sheet at index 3, after the three in the file, and selects it.
    EXPECT_EQ(dialog->Current(), 3);
    EXPECT_EQ(Find<QLineEdit>(*dialog, "DefName")->text(), QStringLiteral("New label"));

    // The first Delete is answered No and keeps four sheets; the second is answered Yes and
    // removes sheet 0, and the selection stays at index 0.
    Prompts.Answers = {TMVAnswer::anNo, TMVAnswer::anYes};
    dialog->Select(0);
    QTest::mouseClick(Find<QPushButton>(*dialog, "Delete"), Qt::LeftButton);
    EXPECT_EQ(dialog->Definitions().Count(), 4);
    QTest::mouseClick(Find<QPushButton>(*dialog, "Delete"), Qt::LeftButton);
    EXPECT_EQ(Prompts.Questions.value(1), QStringLiteral("Remove label definition from list?"));
    EXPECT_EQ(dialog->Definitions().Count(), 3);
    EXPECT_EQ(dialog->Current(), 0);
    dialog->accept();
  }
  const QList<QByteArray> sheets = kSheets.split('\n');
  const QList<QByteArray> lines = Lines();
  EXPECT_EQ(lines.value(0), sheets.value(1));
  EXPECT_EQ(lines.value(1), sheets.value(2));
  // The added sheet is written in the document unit cm as unit 2, with the paper name quoted and
  // two decimals: A4 is 21,00 × 29,70 and the label 6,00 × 3,50.
  EXPECT_EQ(lines.value(2), QByteArray("^New label^|2|^A4^|0|21,00|29,70|6,00|3,50|0,40|0,40|0,50|1,00|3|7\r"));
}

TEST_F(LabelDefsTest, SearchFiltersByNamePaperAndSize) {
  auto dialog = Open();
  struct Case {
    int line;
    const char* text;
    int visible;
  };
  // Search ignores case and matches names, paper and sizes. A size matches with or without spaces
  // and with a point or a comma. Every word must match: 210 fits both A4 sheets, but disc 210
  // finds only the CD sheet.
  const Case cases[] = {
      {__LINE__, "", 3},    {__LINE__, "office", 1},    {__LINE__, "letter", 1},
      {__LINE__, "A4", 2},  {__LINE__, "70 x 33,3", 1}, {__LINE__, "70x33.3", 1},
      {__LINE__, "117", 1}, {__LINE__, "disc 210", 1},  {__LINE__, "nothing", 0},
  };
  for (const Case& c : cases) {
    dialog->Search()->setText(QLatin1String(c.text));
    EXPECT_EQ(Visible(*dialog->Tree()), c.visible) << "line " << c.line << " " << c.text;
    if (c.visible > 0) {
      // The current sheet must stay visible whenever any sheet is shown.
      EXPECT_FALSE(dialog->Tree()->ItemOf(dialog->Current())->isHidden()) << "line " << c.line;
    }
  }
}

TEST_F(LabelDefsTest, WithoutAFileTheListIsEmptyAndClosingWritesBesideTheProgram) {
  QFile::remove(Lab.LabelDefs);
  QDir().mkpath(Dir.filePath(QStringLiteral("program")));
  auto dialog = Open();
  // Without a file there are no sheets, so nothing is current and Delete is disabled.
  EXPECT_EQ(dialog->Current(), -1);
  EXPECT_FALSE(Find(*dialog, "Delete")->isEnabled());
  QTest::mouseClick(Find<QPushButton>(*dialog, "Add"), Qt::LeftButton);
  dialog->accept();
  // The file is then written as labels.dls in the program directory passed to the dialog.
  EXPECT_EQ(dialog->TargetPath(), Dir.filePath(QStringLiteral("program/labels.dls")));
  // A new sheet in millimetres starts as unit 0, A4 at 210 × 297 and a label of 60 × 35.
  EXPECT_TRUE(ReadFileBytes(dialog->TargetPath()).startsWith("^New label^|0|^A4^|0|210,00|297,00|60,00|35,00"));
}

// The shipped list opens whole; pictures of both dialogs are left for a
// person to look at.
TEST_F(LabelDefsTest, ShippedSheetsOpen) {
  Lab.LabelDefs = QStringLiteral(MARVIK_SHEETS "/labels.dls");
  TFLabelDefs dialog(Lab, QString());
  // The shipped list must load all 1662 sheets without warnings.
  EXPECT_EQ(dialog.Definitions().Count(), 1662);
  EXPECT_TRUE(dialog.Definitions().Warnings().isEmpty());
  dialog.Search()->setText(QStringLiteral("70 x 33,3"));
  EXPECT_GT(Visible(*dialog.Tree()), 0);
  dialog.Tree()->topLevelItem(0)->setExpanded(true);
  dialog.show();
  SaveTestImage(dialog.grab().toImage(), QStringLiteral("label_defs"));
}
}  // namespace
