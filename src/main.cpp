// marvik: the label designer.

#include <QApplication>

#include "app/file_commands.h"
#include "app/main_window.h"
#include "elements/element_kinds.h"
#include "platform/version.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("marvik"));
  QApplication::setApplicationDisplayName(QLatin1String(kProgramName));
  // Docks match the window to its desktop entry, and so to the icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.marvik.Marvik"));
  RegisterElementKinds();
  // The window starts the session and shuts it down when it goes.
  TFMain window(QApplication::applicationDirPath());
  window.show();
  // The desktop opens a label by naming its file.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) window.FileCommands().OpenFile(arguments.at(1));
  return QApplication::exec();
}
