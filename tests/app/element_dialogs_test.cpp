// The main window opens the element dialogs from the canvas and the
// inspector.

#include "elements/ui/element_dialogs.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "editor/custom_editor.h"
#include "editor/inspector.h"
#include "elements/element_kinds.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "support/scripted_front_end.h"

namespace {
TEST(MainWindowDialogs, ADoubleClickAndADotsRowOpenTheElementsDialog) {
  RegisterElementKinds();
  QTemporaryDir dir;
  TFMain window(QString(), dir.path(), std::make_unique<TScriptedFrontEnd>());
  auto* dialogs = window.findChild<TElementDialogs*>();
  ASSERT_NE(dialogs, nullptr);
  QStringList opened;
  // Exec is replaced so that no dialog blocks. Each call records the dialog's class name and
  // returns Rejected, so nothing is applied.
  dialogs->Exec = [&](QDialog& dialog) {
    opened << QLatin1String(dialog.metaObject()->className());
    return QDialog::Rejected;
  };
  TMVElement* symbol = window.MVLab().CreateElement(TMVEle::deSymbol);
  window.MVEditor().SetSelect(symbol);
  // A double-click with the symbol selected opens its dialog.
  window.MVEditor().LabelDblClick();
  TMVElement* table = window.MVLab().CreateElement(TMVEle::deTable);
  window.MVEditor().SetSelect(table);
  TMVInspector& inspector = window.MVInspector();
  // The inspector's callback must be wired by the window before the "EditTable" row can open the
  // table dialog.
  ASSERT_NE(inspector.OnShowElementProp, nullptr);
  inspector.OnShowElementProp(table, QStringLiteral("EditTable"));
  // The symbol's dialog opens first and the table's second.
  EXPECT_EQ(opened, (QStringList{QStringLiteral("TPropSym"), QStringLiteral("TPropTable")}));
}
}  // namespace
