#pragma once

// A main window over a temporary data folder, its questions answered by a
// script: the fixture of the tests that drive the window's commands.

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "app/main_window.h"
#include "elements/element_kinds.h"
#include "support/scripted_front_end.h"

// Failures show text, not UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class TWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterElementKinds(); }

  TWindowTest() {
    auto prompts = std::make_unique<TScriptedFrontEnd>();
    Prompts = prompts.get();
    Window = std::make_unique<TFMain>(QString(), Dir.path(), std::move(prompts));
  }

  QAction* Command(const char* name) const {
    auto* action = Window->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  const TMVDataFolders& Folders() const { return Window->Environment().Folders(); }

  QTemporaryDir Dir;
  TScriptedFrontEnd* Prompts = nullptr;
  std::unique_ptr<TFMain> Window;
};
