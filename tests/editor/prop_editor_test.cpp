// The editor properties dialog acts at once and Cancel puts every value back.

#include "editor/prop_editor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "editor/color_swatch.h"
#include "editor/editor_fixture.h"
#include "editor/float_edit.h"

namespace {
// Finds a child widget by object name. When it is missing, a test failure is recorded and nullptr
// is returned to the caller.
template <class W>
W* Control(QDialog& dialog, const char* name) {
  W* w = dialog.findChild<W*>(QLatin1String(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

class PropEditorTest : public EditorTest {
 protected:
  // Changes every control to a value different from its current one.
  void ChangeEverything(TFPropEditor& dialog) {
    // Replacing ChooseColor keeps a colour dialog from opening. XOR with 0x00FF00 always returns a
    // different colour, so every swatch click changes its value.
    dialog.ChooseColor = [](TColor current, QWidget*) { return std::optional<TColor>(current ^ 0x00FF00); };
    Control<TMvSpinEditFloat>(dialog, "AlignLeft")->SetValue(12.5);
    Control<TMvSpinEditFloat>(dialog, "AlignTop")->SetValue(7);
    Control<TMvSpinEditFloat>(dialog, "GridX")->SetValue(5);
    Control<TMvSpinEditFloat>(dialog, "GridY")->SetValue(2.5);
    for (const char* swatch : {"AlignColor", "GridColor", "SelColor", "SizeColor"})
      QTest::mouseClick(Control<TColorSwatch>(dialog, swatch), Qt::LeftButton);
    // Clicked on their indicators.
    for (const char* box : {"ShowLines", "AdjustLines", "ShowGrid", "SnapGrid", "ShowSize"}) {
      QCheckBox* check = Control<QCheckBox>(dialog, box);
      // The click goes to x = 6 at half height, over the check indicator, so the box toggles.
      QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    }
    QRadioButton* lines = Control<QRadioButton>(dialog, "GridLines");
    QTest::mouseClick(lines, Qt::LeftButton, {}, QPoint(6, lines->height() / 2));
  }

  // Every value the dialog can change, as text for an exact comparison.
  QStringList Values() {
    // Values are turned into text so that list equality compares floats exactly; the grid style
    // and snap mode are cast to int first.
    const TMVBackSurf& back = Lab.BackSurf();
    const TMVGrid& grid = Editor.Grid();
    const TMVRulers& rulers = Editor.Rulers();
    return {QString::number(back.AlignX()),         QString::number(back.AlignY()),
            QString::number(back.ShowAlign()),      QString::number(back.AlignColor()),
            QString::number(grid.Color()),          QString::number(Editor.SelColor()),
            QString::number(grid.IncXRaw()),        QString::number(grid.IncYRaw()),
            QString::number(grid.Show()),           QString::number(static_cast<int>(grid.Style())),
            QString::number(rulers.AdjustAligns()), QString::number(rulers.ShowSize()),
            QString::number(rulers.SizeColor()),    QString::number(static_cast<int>(Editor.Snap()))};
  }
};

TEST_F(PropEditorTest, ControlsActAtOnceAndCancelRestoresEverything) {
  // Values other than the defaults are set first, so Cancel must restore these and not just reset
  // to defaults.
  Lab.BackSurf().SetAlignX(3);
  Editor.Grid().SetIncX(4);
  const QStringList before = Values();
  TFPropEditor dialog(Editor);
  dialog.show();
  // Filling the controls changed nothing.
  EXPECT_EQ(Values(), before);
  ChangeEverything(dialog);
  const QStringList changed = Values();
  // Every entry must differ, which shows ChangeEverything reaches each value the dialog controls.
  for (int i = 0; i < before.size(); ++i) EXPECT_NE(changed[i], before[i]) << "value " << i;
  EXPECT_FLOAT_EQ(Lab.BackSurf().AlignX(), 12.5f);
  // The 2.5 entered for GridY is stored raw as 250, that is 100 times the entered value.
  EXPECT_EQ(Editor.Grid().IncYRaw(), 250);
  EXPECT_EQ(Editor.Snap(), TMVSnap::snGrid);
  QTest::mouseClick(Control<QPushButton>(dialog, "Cancel"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // Cancel must undo changes that the controls had already applied.
  EXPECT_EQ(Values(), before);
}

TEST_F(PropEditorTest, OkKeepsTheChangesAndFieldsStepByTheUnit) {
  // In centimetres the grid fields step by 0.1 and show two decimals.
  Lab.SetUnits(TMVUnits::unCM);
  TFPropEditor dialog(Editor);
  EXPECT_DOUBLE_EQ(Control<TMvSpinEditFloat>(dialog, "GridX")->Increment(), 0.1);
  EXPECT_EQ(Control<TMvSpinEditFloat>(dialog, "GridX")->Digits(), 2);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Editor Properties"));
  dialog.show();
  ChangeEverything(dialog);
  const QStringList changed = Values();
  QTest::mouseClick(Control<QPushButton>(dialog, "OK"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // OK keeps exactly the values that the controls had already applied.
  EXPECT_EQ(Values(), changed);
}
}  // namespace

// Each float field is set to its maximum, and its text must fit within the line edit's content
// width, measured in the edit's own font.
TEST_F(PropEditorTest, EveryNumberFieldShowsItsLongestValueWhole) {
  TFPropEditor dialog(Editor);
  dialog.show();
  for (TMvSpinEditFloat* field : dialog.findChildren<TMvSpinEditFloat*>()) {
    field->SetValue(field->MaxValue());
    const QLineEdit* text = field->findChild<QLineEdit*>();
    EXPECT_LE(text->fontMetrics().horizontalAdvance(text->text()), text->contentsRect().width())
        << field->objectName().toStdString() << " " << text->text().toStdString();
  }
}
