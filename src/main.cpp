// marvik: the label designer.

#include <QApplication>

#include "app/main_window.h"
#if __has_include("elements/element_kinds.h")
#include "elements/element_kinds.h"
#define MARVIK_HAS_ELEMENT_KINDS 1
#endif
#include "platform/version.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("marvik"));
  QApplication::setApplicationDisplayName(QLatin1String(kProgramTitle));
#ifdef MARVIK_HAS_ELEMENT_KINDS
  RegisterElementKinds();
#endif
  // The window starts the session and shuts it down when it goes.
  TFMain window(QApplication::applicationDirPath());
  window.show();
  return QApplication::exec();
}
