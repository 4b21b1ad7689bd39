#pragma once

// One column of a record cursor. It reads the current record's value
// through its cursor and writes into the cursor's edit buffer, so a field
// reference stays valid while the cursor moves.

#include <QByteArray>
#include <QString>

#include "model/binding/field_type.h"

class TMVRecordCursor;

class TMVField {
 public:
  TMVField(TMVRecordCursor& cursor, int index, QString name, TMVFieldKind kind, int typeCode)
      : FCursor(cursor), FIndex(index), FFieldName(std::move(name)), FKind(kind), FTypeCode(typeCode) {}
  TMVField(const TMVField&) = delete;
  TMVField& operator=(const TMVField&) = delete;

  const QString& FieldName() const { return FFieldName; }
  // The name shown for the field where no caption is known.
  const QString& DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
  void SetDisplayLabel(const QString& label) { FDisplayLabel = label; }
  int Index() const { return FIndex; }
  TMVFieldKind Kind() const { return FKind; }
  // The catalogue type code, -1 when the column is not catalogued.
  int TypeCode() const { return FTypeCode; }

  const TMVValue& Value() const;
  bool IsNull() const;
  QString AsString() const;
  qint64 AsInteger() const;
  double AsFloat() const;
  double AsCurrency() const;
  double AsDateTime() const { return AsFloat(); }
  bool AsBoolean() const;
  QByteArray AsBlob() const;

  // Only while the cursor edits or appends a record.
  void SetValue(const TMVValue& value);
  void SetAsString(const QString& value) { SetValue(value); }
  void SetAsInteger(qint64 value) { SetValue(value); }
  void SetAsFloat(double value);
  void SetAsCurrency(double value);
  void SetAsDateTime(double value) { SetAsFloat(value); }
  void SetAsBoolean(bool value) { SetValue(qint64{value ? 1 : 0}); }
  void SetAsBlob(const QByteArray& value) { SetValue(value); }
  void Clear() { SetValue(std::monostate{}); }

 private:
  friend class TMVRecordCursor;
  TMVRecordCursor& FCursor;
  int FIndex;
  QString FFieldName;
  QString FDisplayLabel;
  TMVFieldKind FKind;
  int FTypeCode;
};
