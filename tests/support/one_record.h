#pragma once

// A data set of exactly one record whose fields tests set at will: the
// current record of a data-bound label without a database.

#include <QStringList>
#include <utility>
#include <vector>

#include "model/binding/record_cursor.h"

class TOneRecord : public TMVRecordCursor {
 public:
  struct TField {
    QString Name;
    QString DeclaredType;
    TMVValue Value;
  };
  // The fields are fixed when the record opens (it opens here); their values are not.
  explicit TOneRecord(std::vector<TField> fields) : FFields(std::move(fields)) {
    SetName(QStringLiteral("RECORD"));
    Open();
  }
  // Empty text fields.
  explicit TOneRecord(const QStringList& names) : TOneRecord(TextFields(names)) {}

  void Set(const QString& name, const TMVValue& value) {
    for (TField& f : FFields)
      if (f.Name == name) f.Value = value;
  }

 protected:
  std::vector<TColumn> DoOpen() override {
    std::vector<TColumn> columns;
    for (const TField& f : FFields) columns.push_back({f.Name, f.DeclaredType});
    return columns;
  }
  void DoClose() override {}
  void DoRequery(bool) override {}
  void DoFirst() override {}
  void DoLast() override {}
  int DoMoveBy(int) override { return 0; }
  bool DoEof() const override { return false; }
  bool DoBof() const override { return false; }
  int DoRecordCount() override { return 1; }
  int DoRecNo() const override { return 1; }
  const TMVValue& DoValue(int index) override { return FFields.at(static_cast<size_t>(index)).Value; }
  void DoPost(bool, const std::vector<std::pair<int, TMVValue>>&) override {}
  void DoDelete() override {}

 private:
  static std::vector<TField> TextFields(const QStringList& names) {
    std::vector<TField> fields;
    for (const QString& name : names) fields.push_back({name, QStringLiteral("VARCHAR(40)"), QString()});
    return fields;
  }

  std::vector<TField> FFields;
};
