#pragma once

// The data sets a label document offers: one item per master table, with
// the fields the user sees and the table linked to it.

#include <QString>

#include "model/binding/collection.h"
#include "model/binding/cursor_ref.h"

class TMVCustomLab;
class TMVDatasetItem;

// One field of a data set.
class TMVFieldItem {
 public:
  // The SQL field name; it also becomes the caption while that is empty.
  const QString& Name() const { return FName; }
  void SetName(const QString& name);
  const QString& DisplayName() const { return FName; }
  // The name shown to the user.
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& caption) { FCaption = caption; }
  // The field holds a date-time as a real day count.
  bool FloatAsDateTime() const { return FFloatAsDateTime; }
  void SetFloatAsDateTime(bool value) { FFloatAsDateTime = value; }

 private:
  QString FName;
  QString FCaption;
  bool FFloatAsDateTime = false;
};

using TMVFields = TMVCollection<TMVFieldItem, TMVDatasetItem>;

// One data set: a master table, its fields and its linked table.
class TMVDatasetItem {
 public:
  TMVDatasetItem() = default;
  TMVDatasetItem(const TMVDatasetItem& other) { *this = other; }
  TMVDatasetItem& operator=(const TMVDatasetItem& other) = default;

  // May be qualified as module name, ".", data set name.
  const QString& Name() const { return FName; }
  void SetName(const QString& name);
  // Name after its last ".".
  const QString& BaseName() const { return FBaseName; }
  void SetBaseName(const QString& name) { FBaseName = name; }
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& caption) { FCaption = caption; }
  TMVFields& Fields() { return FFields; }
  const TMVFields& Fields() const { return FFields; }
  const QString& DetailDataset() const { return FDetailDataset; }
  void SetDetailDataset(const QString& name);
  const QString& DetailBaseName() const { return FDetailBaseName; }
  void SetDetailBaseName(const QString& name) { FDetailBaseName = name; }
  TMVFields& DetailFields() { return FDetailFields; }
  const TMVFields& DetailFields() const { return FDetailFields; }

  // The cursors the catalogue opened for the table and its linked table;
  // empty once they are destroyed.
  TMVCursorRef& Cursor() { return FCursor; }
  const TMVCursorRef& Cursor() const { return FCursor; }
  TMVCursorRef& DetailCursor() { return FDetailCursor; }
  const TMVCursorRef& DetailCursor() const { return FDetailCursor; }

 private:
  QString FName;
  QString FBaseName;
  QString FCaption;
  TMVFields FFields{this};
  QString FDetailDataset;
  QString FDetailBaseName;
  TMVFields FDetailFields{this};
  TMVCursorRef FCursor;
  TMVCursorRef FDetailCursor;
};

using TMVDatasets = TMVCollection<TMVDatasetItem, TMVCustomLab>;

// The part of a possibly qualified name after its last ".".
QString DatasetBaseName(const QString& name);
