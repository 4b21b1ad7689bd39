/*
 * Keeps a table's caption following its name until set, and reaches the alias through the owning
 * collection.
 */
#include "model/binding/alias_items.h"

void TMVTableItem::SetTableName(const QString& name) {
  FTableName = name;
  if (FCaption.isEmpty()) FCaption = name;
}

QString TMVTableItem::AliasName() const {
  const TMVAliasItem* alias = FTables ? FTables->Owner() : nullptr;
  return alias ? alias->AliasName() : QString();
}
