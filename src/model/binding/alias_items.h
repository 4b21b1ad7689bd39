#pragma once

// Access to tables through a named database alias. This system has no alias
// data source: labels that name one keep these collections as data.

#include <QString>

#include "model/binding/collection.h"

class TMVCustomLab;
class TMVAliasItem;
class TMVTableItem;

using TMVTables = TMVCollection<TMVTableItem, TMVAliasItem>;

class TMVTableItem {
 public:
  const QString& TableName() const { return FTableName; }
  // Also sets an empty caption.
  void SetTableName(const QString& name);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& caption) { FCaption = caption; }
  // The alias name of the alias item that owns this table; empty when none.
  QString AliasName() const;
  void SetCollection(TMVTables* tables) { FTables = tables; }

 private:
  QString FTableName;
  QString FCaption;
  TMVTables* FTables = nullptr;
};

class TMVAliasItem {
 public:
  TMVAliasItem() = default;
  TMVAliasItem(const TMVAliasItem& other) { *this = other; }
  TMVAliasItem& operator=(const TMVAliasItem& other) = default;

  const QString& AliasName() const { return FAliasName; }
  void SetAliasName(const QString& name) { FAliasName = name; }
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& caption) { FCaption = caption; }
  TMVTables& Tables() { return FTables; }
  const TMVTables& Tables() const { return FTables; }

 private:
  QString FAliasName;
  QString FCaption;
  TMVTables FTables{this};
};

using TMVAlias = TMVCollection<TMVAliasItem, TMVCustomLab>;
