#include "app/help_page.h"

#include <QDir>
#include <QFileInfo>

QUrl HelpPage(const QString& programDir, const QString& helpFile, int topic) {
  const QString name = helpFile.trimmed();
  // A language file is text anyone may hand the user: it names a page, it
  // never leads elsewhere.
  if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')) ||
      name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
    return {};
  const QString base = QFileInfo(name).completeBaseName();
  if (base.isEmpty()) return {};
  QUrl page = QUrl::fromLocalFile(QDir(programDir).filePath(QStringLiteral("Help/") + base + QStringLiteral(".html")));
  if (topic > 0) page.setFragment(QStringLiteral("H%1").arg(topic, 5, 10, QLatin1Char('0')));
  return page;
}
