// The property inspector driven as the user does: rows of the selection,
// editing in place through the elements' setters, undo steps, Escape.

#include "editor/inspector.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/float_limits.h"
#include "editor/custom_editor.h"
#include "editor/float_edit.h"
#include "editor/inspector_pictures.h"
#include "elements/element_kinds.h"
#include "elements/symbol/symbol.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "platform/ini_file.h"
#include "support/scripted_front_end.h"
#include "support/test_support.h"

namespace {
// Builds a lab, an editor and an inspector without the main window; the editor is given both, so
// selecting through it refills the inspector's rows.
class InspectorTest : public ::testing::Test {
 protected:
  // Kinds are registered once for the whole suite, before any test calls CreateElement.
  static void SetUpTestSuite() { RegisterElementKinds(); }

  InspectorTest() {
    Editor.SetMarvik(&Lab);
    Editor.SetInspector(&Inspector);
    // ID, Margin and EleAlign are hidden, so expected row lists drop them too; tests that need
    // EleAlign call ClearExcludeList first.
    for (const char* name : {"ID", "Margin", "EleAlign"}) Inspector.AddExcludePropety(QLatin1String(name));
    // Shown, and tall, so rows have on-screen rectangles for the mouse helpers to hit.
    Inspector.resize(320, 1400);
    Inspector.show();
  }
  // The editor is detached from the lab in the destructor body, which runs before any member is
  // destroyed.
  ~InspectorTest() override { Editor.ForgetMarvik(); }

  TMVElement* Add(TMVEle kind) {
    TMVElement* e = Lab.CreateElement(kind);
    // The kind is printed as its integer when creation fails.
    EXPECT_NE(e, nullptr) << static_cast<int>(kind);
    return e;
  }
  QStringList RowNames() const {
    QStringList names;
    for (int i = 0; i < Inspector.Count(); ++i) names << Inspector.Row(i).Name;
    return names;
  }
  int RowOf(const char* name) const {
    // indexOf gives -1 for a missing row; the failure is recorded but -1 is still returned to the
    // caller.
    const int row = static_cast<int>(RowNames().indexOf(QLatin1String(name)));
    EXPECT_GE(row, 0) << name;
    return row;
  }
  // A press in the row's value column, which opens its editor.
  void ClickValue(const char* name, bool twice = false) {
    // GetVisibleItemRect counts from the first row shown, hence the subtraction of TopProp; true
    // selects the value column.
    const QPoint at = Inspector.GetVisibleItemRect(RowOf(name) - Inspector.TopProp(), true).center();
    QTest::mouseClick(Inspector.viewport(), Qt::LeftButton, {}, at);
    // The double click follows the single click; colour and picture rows open their choosers this
    // way.
    if (twice) QTest::mouseDClick(Inspector.viewport(), Qt::LeftButton, {}, at);
  }
  template <class W>
  W* EditorOf(const char* name) {
    ClickValue(name);
    // The control the click opened, or null with a recorded failure when it is not a W.
    auto* w = qobject_cast<W*>(Inspector.EditControl());
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QLineEdit* LineOf(QWidget* w) {
    // A plain line edit is returned as it is; otherwise the line edit inside the control, as with
    // the float spin edits.
    return qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w) : w->findChild<QLineEdit*>();
  }
  // Firing the timer's timeout directly ends the typing group the way the pause would, without
  // waiting for it.
  void EndUndoGroup() { QMetaObject::invokeMethod(&Inspector.UndoGroupTimer(), "timeout"); }
  // Acts on the picker the next value action opens, as soon as it shows.
  void OnPicker(std::function<void(QDialog*)> act) {
    auto* timer = new QTimer(&Inspector);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
      auto* picker = qobject_cast<QDialog*>(QApplication::activePopupWidget());
      if (!picker) return;
      timer->stop();
      timer->deleteLater();
      act(picker);
    });
    timer->start(0);
  }

  TMVCustomLab Lab;
  TMVEditor Editor;
  TMVInspector Inspector;
};

TEST_F(InspectorTest, EveryKindShowsItsPublishedPropertiesInOrder) {
  // Without a selection the rows are the label's sheet settings.
  Inspector.Inspect();
  // With nothing selected the rows are the sheet's properties in their published order.
  EXPECT_EQ(RowNames(), Lab.Measure().Properties().Names());
  // Every kind from deLine to deQRCode is tried; values for which CreateElement gives null are
  // skipped.
  for (int k = static_cast<int>(TMVEle::deLine); k <= static_cast<int>(TMVEle::deQRCode); ++k) {
    TMVElement* e = Lab.CreateElement(static_cast<TMVEle>(k));
    if (!e) continue;
    Editor.SetSelect(e);
    QStringList expected = e->Properties().Names();
    for (const char* excluded : {"ID", "Margin", "EleAlign"}) expected.removeAll(QLatin1String(excluded));
    EXPECT_EQ(RowNames(), expected) << "kind " << k;
    for (int i = 0; i < Inspector.Count(); ++i)
      EXPECT_EQ(Inspector.Row(i).Valor.toString(),
                [&] {
                  const QVariant v = GetPropValue(*e, Inspector.Row(i).Name);
                  // Boolean rows show true or false, while the property reads as a number, so any
                  // nonzero value is expected as "true".
                  return Inspector.Row(i).Kind == TMVElementProp::epBoolean ? QVariant(v.toLongLong() != 0).toString()
                                                                            : v.toString();
                }())
          << "kind " << k << " " << qPrintable(Inspector.Row(i).Name);
  }
}

TEST_F(InspectorTest, LengthColourAndEnumerationChangeTheElementAndOneUndoRestoresEach) {
  TMVElement* bar = Add(TMVEle::deBar);
  bar->SetX1(5);
  Editor.SetSelect(bar);
  // Undo history is cleared after setup so the counts below start from zero.
  Lab.ClearUndoRedo();
  // The colour chooser is replaced so the colour row takes 0x0000FF without a dialog.
  Inspector.ChooseColor = [](TColor, QWidget*) { return std::optional<TColor>(0x0000FF); };

  auto* x1 = EditorOf<TMvSpinEditFloat>("X1");
  // Selecting all makes the typed text replace the old value rather than join it.
  LineOf(x1)->selectAll();
  QTest::keyClicks(x1, QStringLiteral("12.5"));
  EXPECT_FLOAT_EQ(bar->X1(), 12.5f);
  // Four key presses of "12.5" make one undo step, not four.
  EXPECT_EQ(Lab.UndoCount(), 1);
  EXPECT_TRUE(Lab.Modified());
  Lab.Undo();
  EXPECT_FLOAT_EQ(bar->X1(), 5.0f);

  const TColor before = bar->Color();
  ClickValue("Color", true);
  EXPECT_EQ(bar->Color(), 0x0000FFu);
  Lab.Undo();
  EXPECT_EQ(bar->Color(), before);

  const QVariant code = GetPropValue(*bar, QStringLiteral("CodeType"));
  auto* list = EditorOf<QComboBox>("CodeType");
  // Down moves the list to the next entry, so both the element and the row hold the old value plus
  // one.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(GetPropValue(*bar, QStringLiteral("CodeType")).toLongLong(), code.toLongLong() + 1);
  EXPECT_EQ(Inspector.Row(RowOf("CodeType")).Valor.toLongLong(), code.toLongLong() + 1);
  Lab.Undo();
  EXPECT_EQ(GetPropValue(*bar, QStringLiteral("CodeType")), code);
}

TEST_F(InspectorTest, TypingGroupsIntoOneUndoStepUntilThePause) {
  TMVElement* text = Add(TMVEle::deText);
  SetPropValue(*text, QStringLiteral("Text"), QStringLiteral("x"));
  Editor.SetSelect(text);
  Lab.ClearUndoRedo();
  QLineEdit* edit = EditorOf<QLineEdit>("Text");
  // The caret goes to the end so typing appends to "x".
  edit->end(false);
  QTest::keyClicks(edit, QStringLiteral("abc"));
  EXPECT_EQ(GetPropValue(*text, QStringLiteral("Text")).toString(), QStringLiteral("xabc"));
  EXPECT_EQ(Lab.UndoCount(), 1);
  // After the group ends, the next key press starts a second step, so two undos are needed to
  // return to "x".
  EndUndoGroup();
  QTest::keyClicks(edit, QStringLiteral("d"));
  EXPECT_EQ(Lab.UndoCount(), 2);
  Lab.Undo();
  EXPECT_EQ(GetPropValue(*text, QStringLiteral("Text")).toString(), QStringLiteral("xabc"));
  Lab.Undo();
  EXPECT_EQ(GetPropValue(*text, QStringLiteral("Text")).toString(), QStringLiteral("x"));
}

TEST_F(InspectorTest, TypingIntoAnotherElementBeforeThePauseIsAStepOfItsOwn) {
  TMVElement* first = Add(TMVEle::deText);
  TMVElement* second = Add(TMVEle::deText);
  for (TMVElement* e : {first, second}) e->SetX1(5);
  Lab.ClearUndoRedo();
  // Each element is selected and its X1 typed in turn, with no pause between them.
  for (auto [element, typed] : {std::pair{first, "20"}, std::pair{second, "30"}}) {
    Editor.SetSelect(element);
    auto* x1 = EditorOf<TMvSpinEditFloat>("X1");
    LineOf(x1)->selectAll();
    QTest::keyClicks(x1, QLatin1String(typed));
  }
  EXPECT_FLOAT_EQ(second->X1(), 30.0f);
  // Asserted rather than expected, since the undos below would otherwise undo the wrong steps.
  ASSERT_EQ(Lab.UndoCount(), 2);
  Lab.Undo();
  EXPECT_FLOAT_EQ(second->X1(), 5.0f);
  EXPECT_FLOAT_EQ(first->X1(), 20.0f);
  Lab.Undo();
  EXPECT_FLOAT_EQ(first->X1(), 5.0f);
}

TEST_F(InspectorTest, ACaseOnlyChangeIsAChange) {
  TMVElement* text = Add(TMVEle::deText);
  SetPropValue(*text, QStringLiteral("Text"), QStringLiteral("abc"));
  Editor.SetSelect(text);
  QLineEdit* edit = EditorOf<QLineEdit>("Text");
  // Replacing the first character with "A" changes only its case; the element must still take
  // "Abc".
  edit->setSelection(0, 1);
  QTest::keyClicks(edit, QStringLiteral("A"));
  EXPECT_EQ(GetPropValue(*text, QStringLiteral("Text")).toString(), QStringLiteral("Abc"));
}

TEST_F(InspectorTest, EscapePutsBackTheValueTheRowHad) {
  TMVElement* rect = Add(TMVEle::deRect);
  rect->SetX1(4);
  Editor.SetSelect(rect);
  auto* x1 = EditorOf<TMvSpinEditFloat>("X1");
  LineOf(x1)->selectAll();
  QTest::keyClicks(x1, QStringLiteral("30"));
  EXPECT_FLOAT_EQ(rect->X1(), 30.0f);
  // Escape must restore 4 on the element, in the spin edit and in the row, though 30 had already
  // reached the element.
  QTest::keyClick(x1, Qt::Key_Escape);
  EXPECT_FLOAT_EQ(rect->X1(), 4.0f);
  EXPECT_DOUBLE_EQ(x1->Value(), 4.0);
  EXPECT_DOUBLE_EQ(Inspector.Row(RowOf("X1")).Valor.toDouble(), 4.0);
}

TEST_F(InspectorTest, ValuesChangedOnTheCanvasShowAtOnce) {
  TMVElement* rect = Add(TMVEle::deRect);
  Editor.SetSelect(rect);
  // The setter is called directly, not through the inspector, and the row must follow without
  // another Inspect.
  rect->SetY1(17);  // as a drag on the canvas does
  EXPECT_DOUBLE_EQ(Inspector.Row(RowOf("Y1")).Valor.toDouble(), 17.0);
}

TEST_F(InspectorTest, SeveralSelectedShowTheirCommonPropertiesAndChangeTogether) {
  TMVElement* text = Add(TMVEle::deText);
  TMVElement* bar = Add(TMVEle::deBar);
  text->SetColor(0x111111);
  bar->SetColor(0x222222);
  Editor.SetSelect(text);
  Editor.AddToSelection(bar);
  // Color and FieldName are expected as shared rows, while CodeType and Text are not shared by
  // both kinds and must be dropped.
  Inspector.Inspect();
  const QStringList names = RowNames();
  EXPECT_TRUE(names.contains(QStringLiteral("Color")));
  EXPECT_TRUE(names.contains(QStringLiteral("FieldName")));
  EXPECT_FALSE(names.contains(QStringLiteral("CodeType")));
  EXPECT_FALSE(names.contains(QStringLiteral("Text")));
  // The shared row shows the first selected element's colour, 0x111111.
  EXPECT_EQ(Inspector.Row(RowOf("Color")).Valor.toLongLong(), 0x111111);
  Lab.ClearUndoRedo();
  Inspector.ChooseColor = [](TColor, QWidget*) { return std::optional<TColor>(0x00FF00); };
  // One chosen colour reaches both elements and one undo restores each element's own colour.
  ClickValue("Color", true);
  EXPECT_EQ(text->Color(), 0x00FF00u);
  EXPECT_EQ(bar->Color(), 0x00FF00u);
  EXPECT_EQ(Lab.UndoCount(), 1);
  Lab.Undo();
  EXPECT_EQ(text->Color(), 0x111111u);
  EXPECT_EQ(bar->Color(), 0x222222u);
}

TEST_F(InspectorTest, PositionsArePickedFromPictures) {
  // Cleared so the EleAlign row, hidden by the fixture, is shown.
  Inspector.ClearExcludeList();
  TMVElement* text = Add(TMVEle::deText);
  TMVElement* other = Add(TMVEle::deText);
  // The text's EleAlign is set so the "All" case has a position to give the other element.
  SetPropValue(*text, QStringLiteral("EleAlign"), QStringLiteral("eaCenterCenter"));
  struct Case {
    int Line;
    std::vector<TMVElement*> Selected;
    const char* Row;
    const char* Button;  // nullptr: Escape
    bool Twice;
    std::vector<int> After;  // per selected element
  };
  const auto ta = [](TTextAlign a) { return static_cast<int>(a); };
  const auto ea = [](TMVEleAlign a) { return static_cast<int>(a); };
  // The cases run in order on the same elements, each starting from the values the previous case
  // left; the Escape case keeps taRiTo from the case above.
  const Case cases[] = {
      {__LINE__, {text}, "TextAlign", "taRiTo", false, {ta(TTextAlign::taRiTo)}},
      {__LINE__, {text}, "TextAlign", nullptr, false, {ta(TTextAlign::taRiTo)}},
      // "All" gives the primary element's position to every selected one.
      {__LINE__,
       {text, other},
       "EleAlign",
       "All",
       true,
       {ea(TMVEleAlign::eaCenterCenter), ea(TMVEleAlign::eaCenterCenter)}},
      {__LINE__, {text, other}, "EleAlign", "eaNone", false, {ea(TMVEleAlign::eaNone), ea(TMVEleAlign::eaNone)}},
      {__LINE__,
       {text, other},
       "EleAlign",
       "eaRigthBottom",
       false,
       {ea(TMVEleAlign::eaRigthBottom), ea(TMVEleAlign::eaRigthBottom)}},
  };
  for (const Case& c : cases) {
    // The first listed element is made primary; in the "All" case that is the text whose EleAlign
    // is eaCenterCenter.
    Editor.SetSelect(c.Selected.front());
    for (TMVElement* e : c.Selected) Editor.AddToSelection(e);
    Inspector.Inspect();
    const QString row = QLatin1String(c.Row);
    std::vector<QVariant> before;
    // Values before the pick, for the check after undo.
    for (TMVElement* e : c.Selected) before.push_back(GetPropValue(*e, row));
    Lab.ClearUndoRedo();
    // The hook is armed before the double click that opens the picker, so it acts as soon as the
    // picker shows.
    OnPicker([&c](QDialog* picker) {
      // Buttons are found by object name; a null or unfound name falls back to Escape.
      auto* button = c.Button ? picker->findChild<QAbstractButton*>(QLatin1String(c.Button)) : nullptr;
      if (!button)
        QTest::keyClick(picker, Qt::Key_Escape);
      else if (c.Twice)
        QTest::mouseDClick(button, Qt::LeftButton);
      else
        QTest::mouseClick(button, Qt::LeftButton);
    });
    ClickValue(c.Row, true);
    for (size_t i = 0; i < c.Selected.size(); ++i)
      EXPECT_EQ(GetPropValue(*c.Selected[i], row).toInt(), c.After[i]) << "line " << c.Line << " element " << i;
    // The row shows the primary element's value.
    EXPECT_EQ(Inspector.Row(RowOf(c.Row)).Valor.toInt(), c.After.front()) << "line " << c.Line;
    if (!c.Button) {
      EXPECT_EQ(Lab.UndoCount(), 0) << "line " << c.Line;
      continue;
    }
    // One step, undone for every element.
    Lab.Undo();
    for (size_t i = 0; i < c.Selected.size(); ++i)
      EXPECT_EQ(GetPropValue(*c.Selected[i], row), before[i]) << "line " << c.Line << " element " << i;
    // Redo puts the picked values back so the next case starts from them.
    Lab.Redo();
  }
}

TEST_F(InspectorTest, RowsShowTheirValuesAsPictures) {
  Inspector.ClearExcludeList();
  TMVElement* text = Add(TMVEle::deText);
  SetPropValue(*text, QStringLiteral("TextAlign"), QStringLiteral("taCeBo"));
  SetPropValue(*text, QStringLiteral("Transparent"), false);
  TMVElement* para = Add(TMVEle::deParagraph);
  SetPropValue(*para, QStringLiteral("Alignment"), QStringLiteral("tfCenter"));
  TMVElement* table = Add(TMVEle::deTable);
  auto* symbol = dynamic_cast<TMVSymbol*>(Add(TMVEle::deSymbol));
  ASSERT_NE(symbol, nullptr);
  symbol->SetNumber(7);
  struct Case {
    int Line;
    TMVElement* Element;
    const char* Row;
    QImage Picture;
  };
  const Case cases[] = {
      {__LINE__, text, "TextAlign", TextPosPicture(TTextAlign::taCeBo)},
      {__LINE__, text, "EleAlign", ElementPosPicture(TMVEleAlign::eaNone)},
      {__LINE__, text, "Transparent", CheckPicture(false)},
      {__LINE__, text, "Print", CheckPicture(true)},
      {__LINE__, para, "Alignment", ParaAlignPicture(TTextFormat::tfCenter)},
      {__LINE__, table, "EditTable", TablePicture()},
      {__LINE__, symbol, "Character", SymbolPicture(7)},
  };
  for (const Case& c : cases) {
    Editor.SetSelect(c.Element);
    // The viewport is grabbed and converted to RGB32 so it compares pixel for pixel with the
    // reference pictures in the same format.
    const QImage shot = Inspector.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect cell = Inspector.GetVisibleItemRect(RowOf(c.Row) - Inspector.TopProp(), true);
    // The picture is taken from 7 pixels left of and above the cell centre; a cell from (100, 20)
    // to (200, 39) gives centre (150, 29) and corner (143, 22).
    const QPoint at((cell.left() + cell.right()) / 2 - 7, (cell.top() + cell.bottom()) / 2 - 7);
    const QImage shown = shot.copy(QRect(at, QSize(kPictureSize, kPictureSize)));
    const bool same = shown == c.Picture.convertToFormat(QImage::Format_RGB32);
    // On a mismatch the whole shot is saved and its path printed with the failing case.
    EXPECT_TRUE(same) << "line " << c.Line << ": "
                      << SaveTestImage(shot, QStringLiteral("inspector-pictures")).toStdString();
  }
}

TEST_F(InspectorTest, TheMouseShowsWhereAValueOpensAPickerAndHintsLongTexts) {
  TMVElement* text = Add(TMVEle::deText);
  SetPropValue(*text, QStringLiteral("Text"), QStringLiteral("a text longer than its cell"));
  // With this setting on, the text row's caption expects the drag-move cursor of the case below.
  Lab.UseUnicodeEditor = true;
  Editor.SetSelect(text);
  struct Case {
    int Line;
    const char* Row;
    bool Value;  // the value column, else the name column
    Qt::CursorShape Cursor;
    const char* Hint;
  };
  const Case cases[] = {
      {__LINE__, "Text", true, Qt::ArrowCursor, "a text longer than its cell"},
      // The caption of a text row opens the text dialog.
      {__LINE__, "Text", false, Qt::DragMoveCursor, "a text longer than its cell"},
      {__LINE__, "FontName", false, Qt::ArrowCursor, "Arial"},
      {__LINE__, "Color", true, Qt::PointingHandCursor, ""},
      {__LINE__, "TextAlign", true, Qt::PointingHandCursor, ""},
      {__LINE__, "TextAlign", false, Qt::ArrowCursor, ""},
      {__LINE__, "X1", true, Qt::ArrowCursor, ""},
  };
  for (const Case& c : cases) {
    // Value picks the value column, otherwise the name column, of the row under the mouse.
    const QPoint at = Inspector.GetVisibleItemRect(RowOf(c.Row) - Inspector.TopProp(), c.Value).center();
    QTest::mouseMove(Inspector.viewport(), at);
    EXPECT_EQ(Inspector.viewport()->cursor().shape(), c.Cursor) << "line " << c.Line;
    EXPECT_EQ(Inspector.viewport()->toolTip(), QLatin1String(c.Hint)) << "line " << c.Line;
  }
  // Over the split position itself the cursor becomes the horizontal split cursor.
  QTest::mouseMove(Inspector.viewport(), {Inspector.SplitPos(), 5});
  EXPECT_EQ(Inspector.viewport()->cursor().shape(), Qt::SplitHCursor);
  // A caption the split cuts shows whole as the hint.
  Inspector.SetSplitPos(40);
  QTest::mouseMove(Inspector.viewport(),
                   Inspector.GetVisibleItemRect(RowOf("ShadowColor") - Inspector.TopProp(), false).center());
  EXPECT_EQ(Inspector.viewport()->toolTip(), QStringLiteral("Shadow Color"));
}

TEST_F(InspectorTest, NumberFieldsTakeTheMainWindowsLimits) {
  TMVElement* matrix = Add(TMVEle::deDataMatrix);
  Editor.SetSelect(matrix);
  // Without the main window a ratio edits between 0 and 6 in steps of 0.01.
  auto* ratio = EditorOf<TMvSpinEditFloat>("Ratio");
  EXPECT_DOUBLE_EQ(ratio->MinValue(), 0);
  EXPECT_DOUBLE_EQ(ratio->MaxValue(), 6);
  EXPECT_DOUBLE_EQ(ratio->Increment(), 0.01);
  // The hook passes each edit's name to InspectorFloatLimits, which may change its increment and
  // range.
  Inspector.OnFloatEdit = [](TMVCustomInspector*, const QString& name, double& inc, double& lo, double& hi) {
    InspectorFloatLimits(name, inc, lo, hi);
  };
  struct Case {
    int Line;
    const char* Name;
    double Increment, Min, Max;
  };
  const Case cases[] = {{__LINE__, "Ratio", 0.05, 1, 6}, {__LINE__, "BarWidth", 0.01, 0.2, 4}};
  for (const Case& c : cases) {
    // Inspect runs again so the editor opened next is built with the hook in place.
    Inspector.Inspect();
    auto* edit = EditorOf<TMvSpinEditFloat>(c.Name);
    EXPECT_DOUBLE_EQ(edit->Increment(), c.Increment) << "line " << c.Line;
    EXPECT_DOUBLE_EQ(edit->MinValue(), c.Min) << "line " << c.Line;
    EXPECT_DOUBLE_EQ(edit->MaxValue(), c.Max) << "line " << c.Line;
  }
  // A width typed beyond the limit reaches the element as the limit.
  auto* width = EditorOf<TMvSpinEditFloat>("BarWidth");
  LineOf(width)->selectAll();
  // The 9 typed is over the BarWidth maximum of 4, and the element receives 4.
  QTest::keyClicks(width, QStringLiteral("9"));
  EXPECT_FLOAT_EQ(GetPropValue(*matrix, QStringLiteral("BarWidth")).toFloat(), 4.0f);
}

TEST_F(InspectorTest, CaptionsComeFromTheLanguageFileWithEnglishForMissingKeys) {
  EXPECT_EQ(Inspector.Caption(QStringLiteral("FontName")), QStringLiteral("Font"));
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("custom.ini"));
  TIniFile ini;
  ini.WriteString(QStringLiteral("inspector"), QStringLiteral("MVIColor"), QStringLiteral("Farbe"));
  // Save returns an error text, empty on success.
  ASSERT_TRUE(ini.Save(file).isEmpty());
  Inspector.SetIniTranslate(file);
  // Color is read from the key MVIColor of the inspector section, while Angle, absent from the
  // file, keeps its English caption.
  EXPECT_EQ(Inspector.Caption(QStringLiteral("Color")), QStringLiteral("Farbe"));
  EXPECT_EQ(Inspector.Caption(QStringLiteral("Angle")), QStringLiteral("Angle"));
  EXPECT_EQ(Inspector.Caption(QStringLiteral("BarWidth")), QStringLiteral("Bar Width"));
  // The shipped Spanish file has every caption.
  Inspector.SetIniTranslate(qEnvironmentVariable("MARVIK_LANGUAGES") + QStringLiteral("/marvik-es.ini"));
  EXPECT_EQ(Inspector.Caption(QStringLiteral("Angle")), QString::fromUtf8("\u00C1ngulo"));
  EXPECT_EQ(Inspector.Caption(QStringLiteral("EleAlign")), QString::fromUtf8("Posici\u00F3n"));
  // A file that is gone leaves the built-in captions.
  Inspector.SetIniTranslate(dir.filePath(QStringLiteral("missing.ini")));
  EXPECT_EQ(Inspector.Caption(QStringLiteral("Color")), QStringLiteral("Color"));
}

TEST_F(InspectorTest, APictureRowTakesTheFileChosenThroughTheFrontEnd) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("dot.png"));
  QImage dot(4, 4, QImage::Format_RGB32);
  dot.fill(Qt::red);
  ASSERT_TRUE(dot.save(file));
  TScriptedFrontEnd frontEnd;
  frontEnd.OpenName = file;
  Lab.SetFrontEnd(&frontEnd);
  TMVElement* image = Add(TMVEle::deImage);
  Editor.SetSelect(image);
  // Double clicking the picture row asks the scripted front end for a file, which answers with the
  // saved dot.
  ClickValue("FileImage", true);
  EXPECT_EQ(GetPropValue(*image, QStringLiteral("FileImage")).toString(), file);
  EXPECT_EQ(Inspector.Row(RowOf("FileImage")).Valor.toString(), file);
  // The front end is detached before the local frontEnd is destroyed, since the lab is a member
  // and outlives it.
  Lab.SetFrontEnd(nullptr);
}

TEST_F(InspectorTest, SettingsAreClamped) {
  struct Case {
    int Line;
    int Set, Stored;
  };
  // Refresh times are kept between 0 and 2000: 500 stays, 3000 becomes 2000 and -5 becomes 0.
  for (const Case& c : {Case{__LINE__, 500, 500}, Case{__LINE__, 3000, 2000}, Case{__LINE__, -5, 0}}) {
    Inspector.SetTimeRefresh(c.Set);
    EXPECT_EQ(Inspector.TimeRefresh(), c.Stored) << "line " << c.Line;
  }
  // The split is kept 30 pixels from either edge of the viewport, so 10 becomes 30.
  Inspector.SetSplitPos(10);
  EXPECT_EQ(Inspector.SplitPos(), 30);
  Inspector.SetSplitPos(5000);
  EXPECT_EQ(Inspector.SplitPos(), Inspector.viewport()->width() - 30);
  Inspector.SetSplitPos(120);
  EXPECT_EQ(Inspector.SplitPos(), 120);
}
}  // namespace
