#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "platform/environment.h"
#include "support/test_support.h"

TEST(MainWindow, OpensShowsTheVersionAndClosesCleanly) {
  QTemporaryDir dir;
  TMVEnvironment env;
  env.Start(QString(), dir.path());
  {
    TFMain window(env);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto labels = window.statusBar()->findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.front()->text(), QStringLiteral("MARVIK 2.7"));
    SaveTestImage(window.grab().toImage(), QStringLiteral("main-window"));
    EXPECT_TRUE(window.close());
  }
  EXPECT_TRUE(env.Shutdown());
  EXPECT_TRUE(QFile::exists(env.Folders().ProgramIni));
}
