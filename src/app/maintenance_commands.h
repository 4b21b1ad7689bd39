#pragma once

// The database group's commands: compact, copy (back up) and recover the
// catalogue database, with their questions and messages.

#include <QObject>
#include <vector>

#include "app/command_context.h"

class QAction;
class TDM;

class TMaintenanceCommands : public QObject {
  Q_OBJECT

 public:
  explicit TMaintenanceCommands(const TMVCommandContext& context);

  // Compact, CopyData and RecoverData, in the order the group shows them.
  const std::vector<QAction*>& Actions() const { return FActions; }

  void Compact();
  void CopyData();
  void RecoverData();

 private:
  // The catalogue, or nullptr after telling the user it could not be opened.
  TDM* Data();
  QString BackupDir() const;

  const TMVCommandContext FContext;
  std::vector<QAction*> FActions;
};
