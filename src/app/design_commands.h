#pragma once

// Commands of the design tab's editor group: the three units and the
// editor properties dialog.

#include <QObject>
#include <array>

class QAction;
class QMenu;
class TFMain;

class TDesignCommands : public QObject {
  Q_OBJECT

 public:
  TDesignCommands(TFMain& main, QMenu* menu);

  // Checks the command of the document's unit.
  void ShowUnits();

 private:
  TFMain& FMain;
  std::array<QAction*, 3> FUnits{};
};
