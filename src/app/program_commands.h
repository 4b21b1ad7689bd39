#pragma once

// Commands of the program rather than the label: the language submenu, the
// program options dialog and the help.

#include <QObject>
#include <QUrl>
#include <functional>
#include <vector>

#include "app/command_context.h"

class QAction;
class QMenu;

class TProgramCommands : public QObject {
  Q_OBJECT

 public:
  explicit TProgramCommands(const TMVCommandContext& context);

  // Makes the language of fileName current; nothing when it already is.
  void SelectLanguage(const QString& fileName);
  void ShowOptions();
  // The help page of the current language, at a topic when topic > 0.
  void ShowHelp(int topic = 0);
  // Overridable for tests: hands the page to the desktop's viewer.
  std::function<bool(const QUrl&)> OpenPage;

 signals:
  // The language changed: everything captioned is shown again.
  void LanguageChanged();
  // The options dialog changed the fonts the font list offers.
  void FontsChanged();

 private:
  void BuildLanguageMenu();

  const TMVCommandContext FContext;
  QMenu* FLanguageMenu = nullptr;
  std::vector<QAction*> FLanguages;
};
