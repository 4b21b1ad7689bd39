#pragma once

// A label, its editor and inspector with the dialogs' opener, as the main
// window links them. The opener runs each dialog through Script instead
// of a modal loop: the test acts in the user's place there.

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <functional>

#include "editor/custom_editor.h"
#include "editor/inspector.h"
#include "elements/ui/element_dialogs.h"
#include "model/custom_lab.h"
#include "support/scripted_front_end.h"

class DialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();

  DialogTest();
  ~DialogTest() override;

  template <class E>
  E* Add(TMVEle kind) {
    auto* e = dynamic_cast<E*>(Lab.CreateElement(kind));
    EXPECT_NE(e, nullptr) << static_cast<int>(kind);
    Editor.SetSelect(e);
    Lab.ClearUndoRedo();
    return e;
  }
  // Double clicks the inspector's value cell of a row.
  void DoubleClickRow(const char* name);
  // Presses the caption of a row.
  void PressCaption(const char* name);
  int RowOf(const char* name) const;

  // The dialog the opener ran last, of type D, while Script ran.
  template <class D>
  void Expect(const std::function<void(D&)>& act, int result = QDialog::Accepted) {
    Script = [act, result](QDialog& dialog) {
      auto* d = dynamic_cast<D*>(&dialog);
      EXPECT_NE(d, nullptr) << "another dialog opened: " << qPrintable(dialog.metaObject()->className());
      if (d) act(*d);
      return result;
    };
  }

  TScriptedFrontEnd FrontEnd;
  TMVCustomLab Lab;
  TMVEditor Editor;
  TMVInspector Inspector;
  TElementDialogs Dialogs{Editor, Inspector, nullptr};
  std::function<int(QDialog&)> Script;
  int Runs = 0;
};

// Clicks the cell of a widget's grid-like area at a point.
inline void Click(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }
