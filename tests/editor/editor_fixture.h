#pragma once

// An editor on a 96 dpi screen linked to a 60 x 35 mm label.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "editor/stand_in_elements.h"
#include "model/custom_lab.h"

class EditorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterStandInKinds(); }

  EditorTest() {
    Editor.SetScreenResolution(96, 96);
    Editor.SetMarvik(&Lab);
  }
  ~EditorTest() override { Editor.ForgetMarvik(); }

  QImage Frame() { return Editor.FrameImage(); }

  TMVCustomLab Lab;
  TMVEditor Editor;
};
