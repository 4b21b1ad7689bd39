#include "app/main_window.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

#include "platform/environment.h"
#include "platform/version.h"

TFMain::TFMain(TMVEnvironment& environment, QWidget* parent) : QMainWindow(parent), FEnvironment(environment) {
  setWindowTitle(QStringLiteral("Untitled.eti - ") + QLatin1String(kProgramTitle));
  resize(1024, 720);
  QMenu* file = menuBar()->addMenu(tr("&File"));
  QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
  quit->setShortcut(QKeySequence::Quit);
  setCentralWidget(new QWidget(this));
  FVersionPanel = new QLabel(QLatin1String(kProgramTitle), this);
  statusBar()->addWidget(FVersionPanel);
  if (!FEnvironment.Errors().isEmpty()) QTimer::singleShot(0, this, &TFMain::ShowStartupProblems);
}

void TFMain::ShowStartupProblems() {
  QMessageBox::warning(this, QLatin1String(kProgramTitle), FEnvironment.Errors().join(QLatin1Char('\n')));
}
