/*
 * Links the label, editor and inspector for the dialog tests and replaces the modal loop with an
 * opener that counts each run. The opener returns the result of Script, or Rejected when no Script
 * is set. Row helpers find an inspector row by name and click it in its visible position.
 */
#include "elements_ui/dialog_fixture.h"

#include "elements/element_kinds.h"

void DialogTest::SetUpTestSuite() { RegisterElementKinds(); }

DialogTest::DialogTest() {
  Lab.SetFrontEnd(&FrontEnd);
  Editor.SetMarvik(&Lab);
  Editor.SetInspector(&Inspector);
  Inspector.resize(320, 1400);
  Inspector.show();
  Dialogs.Exec = [this](QDialog& dialog) {
    ++Runs;
    dialog.show();
    // With no Script set, a dialog that opens unexpectedly is counted in Runs and rejected.
    return Script ? Script(dialog) : QDialog::Rejected;
  };
}

DialogTest::~DialogTest() {
  // The editor releases the label first, and then the label drops its pointer to the fixture's
  // front end.
  Editor.ForgetMarvik();
  Lab.SetFrontEnd(nullptr);
}

int DialogTest::RowOf(const char* name) const {
  for (int i = 0; i < Inspector.Count(); ++i)
    if (Inspector.Row(i).Name == QLatin1String(name)) return i;
  // An unknown row fails the test, and returning row 0 lets the caller carry on.
  ADD_FAILURE() << "no row " << name;
  return 0;
}

void DialogTest::DoubleClickRow(const char* name) {
  // The row index is made relative to the first visible row, TopProp, before its rectangle is
  // looked up.
  const QPoint at = Inspector.GetVisibleItemRect(RowOf(name) - Inspector.TopProp(), true).center();
  // The single click before the double click makes the row current, so the double click acts on
  // it.
  QTest::mouseClick(Inspector.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(Inspector.viewport(), Qt::LeftButton, {}, at);
}

void DialogTest::PressCaption(const char* name) {
  const QPoint at = Inspector.GetVisibleItemRect(RowOf(name) - Inspector.TopProp(), false).center();
  QTest::mouseClick(Inspector.viewport(), Qt::LeftButton, {}, at);
}
