#pragma once

// A main window over a fresh data folder, with scripted answers, and the
// ways tests reach its commands, panels and dialogs.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

#include "app/main_window.h"
#include "app/status_panels.h"
#include "elements/element_kinds.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "platform/environment.h"
#include "support/scripted_front_end.h"

// Failures show text, not UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class MainWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterElementKinds(); }

  MainWindowTest() { Restart(QString()); }
  // A new window over the same data folder; the old one goes without
  // questions. programDir: where the languages and help pages are.
  void Restart(const QString& programDir) {
    if (Window) Window->MVLab().SetModified(false);
    Window.reset();
    auto prompts = std::make_unique<TScriptedFrontEnd>();
    Prompts = prompts.get();
    Window = std::make_unique<TFMain>(programDir, Dir.path(), std::move(prompts));
  }
  TMVProgramOptions& Options() { return Window->Environment().Options(); }
  const TMVDataFolders& Folders() const { return Window->Environment().Folders(); }

  QAction* Command(const char* name) const {
    auto* action = Window->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  QString Panel(int index) const { return Window->Status().Panel(index)->text(); }
  QString LabelFile(const QString& name) const { return Dir.filePath(name); }
  // An element of a kind with its published properties set by name.
  static TMVElement* Add(TMVCustomLab& lab, TMVEle kind,
                         std::initializer_list<std::pair<const char*, QVariant>> values) {
    TMVElement* e = lab.CreateElement(kind);
    for (const auto& [name, value] : values) EXPECT_TRUE(SetPropValue(*e, QLatin1String(name), value)) << name;
    return e;
  }
  // A label with a few elements saved to a file.
  QString SampleLabel(const QString& name) {
    TMVCustomLab lab;
    lab.Measure().SetLabelName(QStringLiteral("Sample"));
    Add(lab, TMVEle::deRect,
        {{"X1", 3}, {"Y1", 3}, {"X2", 25}, {"Y2", 18}, {"BackColor", 0x80FFFF}, {"Transparent", false}});
    Add(lab, TMVEle::deRect, {{"X1", 40}, {"Y1", 20}, {"X2", 56}, {"Y2", 32}, {"Ellipse", true}, {"PenWidth", 0.5}});
    Add(lab, TMVEle::deText, {{"Text", QStringLiteral("Label")}, {"X1", 30}, {"Y1", 5}, {"FontHeight", 6}});
    Add(lab, TMVEle::deText,
        {{"Text", QStringLiteral("Turned")}, {"X1", 8}, {"Y1", 33}, {"Angle", 90}, {"Data", true}});
    Add(lab, TMVEle::deParagraph,
        {{"X1", 30},
         {"Y1", 12},
         {"X2", 56},
         {"Y2", 19},
         {"Text", QStringLiteral("A paragraph that wraps over lines")}});
    TMVElement* line = lab.CreateElement(TMVEle::deLine);
    line->SetPoint1(300, 2200);
    line->SetPoint2(3500, 2200);
    lab.SaveLabel(LabelFile(name));
    return LabelFile(name);
  }

  QTemporaryDir Dir;
  TScriptedFrontEnd* Prompts = nullptr;
  std::unique_ptr<TFMain> Window;
};

// Runs act on the modal dialog that the next statement opens, once it shows.
inline void WhenModal(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      poll->stop();
      poll->deleteLater();
      act(dialog);
    }
  });
  poll->start(0);
}
