// The font controls: the catalogue's fonts, sizes per unit, the choice kept
// for the next text when nothing is selected, and the selected texts
// changed in one step.

#include "app/font_commands.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "elements/data_text.h"
#include "main_window_fixture.h"

namespace {
using FontCommandsTest = MainWindowTest;

// The item texts of a combo box, in their list order.
QStringList Items(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

TEST_F(FontCommandsTest, TheListsOfferTheCataloguesFontsAndTheUnitsSizes) {
  const QComboBox& fonts = *Window->FontCommands().FontList();
  // The catalogue of a new data folder, by name; "Arial" and its kin are
  // drawn with their metric twins, so they count as installed.
  EXPECT_EQ(Items(fonts).mid(0, 3),
            (QStringList{QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans")}));
  EXPECT_EQ(fonts.currentText(), QStringLiteral("Arial"));
  // The kept font index matches the item data of the current font, not its row.
  EXPECT_EQ(Options().FontIndex, fonts.currentData().toInt());
  // The document asks for the same faces (for the inspector's font row).
  QStringList asked;
  // The document's font request must yield the same list as the toolbar, in the same order.
  Window->MVLab().OnGetFontListEvent(&Window->MVLab(), asked);
  EXPECT_EQ(asked, Items(fonts));
  const QComboBox& sizes = *Window->FontCommands().SizeList();
  // Each case gives a units command, the number of sizes it lists, the first and last entries and
  // the size shown.
  struct Case {
    int line;
    const char* command;
    int count;
    const char* first;
    const char* last;
    const char* shown;
  };
  const Case cases[] = {
      {__LINE__, "UnitsINCH", 21, "0.1", "4.1", "0.2"},
      {__LINE__, "UnitsCM", 16, "0.25", "4", "0.5"},
      {__LINE__, "UnitsMM", 31, "2", "17", "5"},
  };
  for (const Case& c : cases) {
    // Switching units rebuilds the size list and the shown size for that unit.
    Command(c.command)->trigger();
    EXPECT_EQ(sizes.count(), c.count) << "line " << c.line;
    EXPECT_EQ(sizes.itemText(0), QLatin1String(c.first)) << "line " << c.line;
    EXPECT_EQ(sizes.itemText(sizes.count() - 1), QLatin1String(c.last)) << "line " << c.line;
    EXPECT_EQ(sizes.currentText(), QLatin1String(c.shown)) << "line " << c.line;
  }
}

TEST_F(FontCommandsTest, AChoiceWithoutSelectionChangesNothingButDressesTheNextText) {
  TMVCustomLab& lab = Window->MVLab();
  TFontCommands& font = Window->FontCommands();
  font.FontList()->setCurrentText(QStringLiteral("Courier New"));
  font.SizeList()->setCurrentText(QStringLiteral("7.5"));
  Command("FontItalic")->trigger();  // on at first: off now
  // With nothing selected, the choice neither modifies the label nor adds an undo step. It only
  // changes the options for the next text.
  EXPECT_FALSE(lab.Modified());
  EXPECT_EQ(lab.UndoCount(), 0);
  EXPECT_FALSE(Options().FontItalic);
  EXPECT_DOUBLE_EQ(Options().FontHeight, 7.5);

  TMVEditor& editor = Window->MVEditor();
  // The resize gives the editor room, so that the point (1000, 1000) maps onto its canvas.
  editor.resize(600, 400);
  Command("InsertText")->trigger();
  // A press and release at the same point with the text tool places one text.
  editor.LabelMouseDown(Qt::LeftButton, Qt::NoModifier, editor.LabelToPixelX(1000), editor.LabelToPixelY(1000));
  editor.LabelMouseUp(Qt::LeftButton, editor.LabelToPixelX(1000), editor.LabelToPixelY(1000));
  ASSERT_EQ(lab.ElementCount(), 1);
  const auto* text = dynamic_cast<const TMVDataText*>(lab.ElementAt(0));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->FontName(), QStringLiteral("Courier New"));
  EXPECT_FLOAT_EQ(text->FontHeight(), 7.5F);
  // Bold and underline come from the starting options, and italic is off from the toggle above.
  EXPECT_TRUE(text->Bold());
  EXPECT_FALSE(text->Italic());
  EXPECT_TRUE(text->Underline());
}

TEST_F(FontCommandsTest, TheSelectedTextsChangeTogetherInOneStep) {
  TMVCustomLab& lab = Window->MVLab();
  lab.SetUnReState(1, 1);
  TMVElement* first = Add(lab, TMVEle::deText, {{"X1", 5}, {"Y1", 5}, {"FontHeight", 4}});
  TMVElement* second = Add(lab, TMVEle::deParagraph, {{"X1", 5}, {"Y1", 15}, {"X2", 40}, {"Y2", 25}});
  TMVElement* box = Add(lab, TMVEle::deRect, {{"X1", 30}, {"Y1", 3}, {"X2", 50}, {"Y2", 12}});
  // The rectangle's colour is saved to show that the font changes leave elements that are not
  // texts untouched.
  const TColor boxColor = box->Color();
  Window->MVEditor().SelectElements({first, second, box});
  const int steps = lab.UndoCount();
  TFontCommands& font = Window->FontCommands();
  font.FontList()->setCurrentText(QStringLiteral("DejaVu Serif"));
  // One font change to three selected elements is a single undo step.
  EXPECT_EQ(lab.UndoCount(), steps + 1);
  // A size that is no number leaves the heights; the rest still applies.
  // Underline was shown as the first text has it (off), so it goes on.
  font.SizeList()->lineEdit()->selectAll();
  // "big" is not a number, so the heights stay at 4 while the other changes still apply.
  QTest::keyClicks(font.SizeList()->lineEdit(), QStringLiteral("big"));
  QTest::keyClick(font.SizeList()->lineEdit(), Qt::Key_Return);
  Command("FontUnderline")->trigger();
  for (TMVElement* e : {first, second}) {
    const auto& text = dynamic_cast<const TMVDataText&>(*e);
    EXPECT_EQ(text.FontName(), QStringLiteral("DejaVu Serif")) << text.ID().toStdString();
    EXPECT_TRUE(text.Underline()) << text.ID().toStdString();
    EXPECT_FLOAT_EQ(text.FontHeight(), 4.0F) << text.ID().toStdString();
  }
  EXPECT_EQ(box->Color(), boxColor);
  EXPECT_TRUE(Window->isWindowModified());
  // Each change (font, size, underline) is one step back.
  ASSERT_EQ(lab.UndoCount(), steps + 3);
  // Three undos take back underline, size and font. Elements 0 and 1 are the two texts, in the
  // order they were added.
  for (int i = 0; i < 3; ++i) Command("EditUndo")->trigger();
  for (int i : {0, 1})
    EXPECT_EQ(dynamic_cast<const TMVDataText&>(*lab.ElementAt(i)).FontName(), QStringLiteral("Arial")) << i;
}

TEST_F(FontCommandsTest, TheControlsShowThePickedTextSoThatOneChangeChangesOnlyThat) {
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  Window->activateWindow();
  TMVCustomLab& lab = Window->MVLab();
  TMVEditor& editor = Window->MVEditor();
  auto* plain = dynamic_cast<TMVDataText*>(Add(lab, TMVEle::deText,
                                               {{"Text", QStringLiteral("Plain")},
                                                {"X1", 5},
                                                {"Y1", 5},
                                                {"FontName", QStringLiteral("DejaVu Serif")},
                                                {"FontHeight", 4.5},
                                                {"Bold", false},
                                                {"Italic", false},
                                                {"Underline", false},
                                                {"Color", 0x0000FF}}));
  ASSERT_NE(plain, nullptr);
  // Clearing the undo lists starts the step count at 0 for the checks below.
  lab.ClearUndoRedo();
  editor.RequestRepaint(TMVRepaintKind::rkAll, true, QString());
  editor.UpdateEditor(false);
  // The click picks the text, which sets the font controls from it without adding any undo step.
  QTest::mouseClick(editor.BackLab(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(editor.LabelToPixelX(700), editor.LabelToPixelY(700)));
  ASSERT_EQ(editor.GetSelect(), plain);
  TFontCommands& font = Window->FontCommands();
  EXPECT_EQ(font.FontList()->currentText(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(font.SizeList()->currentText(), QStringLiteral("4.5"));
  EXPECT_FALSE(Command("FontBold")->isChecked());
  EXPECT_FALSE(Command("FontItalic")->isChecked());
  EXPECT_FALSE(Command("FontUnderline")->isChecked());
  EXPECT_EQ(lab.UndoCount(), 0);

  // Only the size typed, and then only bold, change. The size counts once
  // it is entered: one step, which undo takes back whole.
  const int sizes = font.SizeList()->count();
  QLineEdit* size = font.SizeList()->lineEdit();
  size->selectAll();
  QTest::keyClicks(size, QStringLiteral("12"));
  // Typing alone changes nothing; the size applies on Return.
  EXPECT_FLOAT_EQ(plain->FontHeight(), 4.5F);
  QTest::keyClick(size, Qt::Key_Return);
  EXPECT_FLOAT_EQ(plain->FontHeight(), 12.0F);
  EXPECT_EQ(font.SizeList()->count(), sizes);
  ASSERT_EQ(lab.UndoCount(), 1);
  Command("EditUndo")->trigger();
  EXPECT_FLOAT_EQ(plain->FontHeight(), 4.5F);
  Command("EditRedo")->trigger();
  EXPECT_FLOAT_EQ(plain->FontHeight(), 12.0F);
  // The bold button is found by its object name and clicked. Only bold changes; the other styles,
  // the font and the colour are kept.
  QTest::mouseClick(Window->findChild<QWidget*>(QStringLiteral("FontBoldButton")), Qt::LeftButton);
  EXPECT_TRUE(plain->Bold());
  EXPECT_FALSE(plain->Italic());
  EXPECT_FALSE(plain->Underline());
  EXPECT_EQ(plain->FontName(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(plain->Color(), TColor{0x0000FF});
  EXPECT_EQ(lab.UndoCount(), 2);
  // A size picked from the list applies at once.
  QComboBox& list = *font.SizeList();
  // The popup is opened and scrolled so that the "6" entry is visible before its rectangle's
  // centre is clicked.
  list.showPopup();
  QAbstractItemView& view = *list.view();
  const QModelIndex six = view.model()->index(list.findText(QStringLiteral("6")), 0);
  view.scrollTo(six);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(six).center());
  EXPECT_FLOAT_EQ(plain->FontHeight(), 6.0F);
  EXPECT_EQ(lab.UndoCount(), 3);
  // The next text is dressed like the one picked last.
  EXPECT_TRUE(Options().FontBold);
  EXPECT_FALSE(Options().FontItalic);
  EXPECT_EQ(Options().FontColor, TColor{0x0000FF});
}
}  // namespace
