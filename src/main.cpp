// marvik: the label designer.

#include <QApplication>
#include <cstdio>

#include "app/main_window.h"
#if __has_include("elements/element_kinds.h")
#include "elements/element_kinds.h"
#define MARVIK_HAS_ELEMENT_KINDS 1
#endif
#include "platform/environment.h"
#include "platform/version.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("marvik"));
  QApplication::setApplicationDisplayName(QLatin1String(kProgramTitle));

#ifdef MARVIK_HAS_ELEMENT_KINDS
  RegisterElementKinds();
#endif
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
