// marvik: the label designer.

#include <QApplication>
#include <cstdio>

#include "app/main_window.h"
#include "platform/environment.h"
#include "platform/version.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("marvik"));
  QApplication::setApplicationDisplayName(QLatin1String(kProgramTitle));

  TMVEnvironment environment;
  environment.Start(QApplication::applicationDirPath());
  for (const QString& problem : environment.Errors()) std::fprintf(stderr, "marvik: %s\n", qPrintable(problem));

  int rc = 0;
  {
    TFMain window(environment);
    window.show();
    rc = QApplication::exec();
  }
  if (!environment.Shutdown())
    for (const QString& problem : environment.Errors()) std::fprintf(stderr, "marvik: %s\n", qPrintable(problem));
  return rc;
}
