/*
 * Keeps each data set's base names in step with its qualified names.
 */
#include "model/binding/dataset_items.h"

// With no dot, lastIndexOf gives -1 and mid(0) returns the whole name; "m.d" gives "d".
QString DatasetBaseName(const QString& name) { return name.mid(name.lastIndexOf(QLatin1Char('.')) + 1); }

void TMVFieldItem::SetName(const QString& name) {
  FName = name;
  if (FCaption.isEmpty()) FCaption = name;
}

void TMVDatasetItem::SetName(const QString& name) {
  FName = name;
  FBaseName = DatasetBaseName(name);
}

void TMVDatasetItem::SetDetailDataset(const QString& name) {
  FDetailDataset = name;
  FDetailBaseName = DatasetBaseName(name);
}
