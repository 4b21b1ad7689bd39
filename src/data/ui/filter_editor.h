#pragma once

// The filter editor: one row of controls per condition of a saved filter
// (field, operator, value, join with the next), edited in a working copy
// that OK writes back and Cancel drops.

#include <QDialog>
#include <memory>
#include <vector>

#include "data/data_definition.h"

class QScrollArea;
class TDM;
class TMVFrontEnd;
class TMVLanguages;
struct TFilterColumns;
struct TFilterRow;

class TFEdFiltro : public QDialog {
  Q_OBJECT

 public:
  TFEdFiltro(TDM& dm, TMVFrontEnd& frontEnd, const TMVLanguages& languages, QWidget* parent = nullptr);
  ~TFEdFiltro() override;

  // Loads the usable fields of the table and the filter's conditions.
  void Iniciar(int Id_Table, int Id_Filter, const QString& FName);
  // Appends a condition on the first usable field.
  void AddCondition();
  // The working copy, deleted stored conditions included, in key order.
  std::vector<TFilterCondition> WorkingCopy() const;
  // The widget holding the rows.
  QWidget* Rows() const;

  void accept() override;

  // Keys of conditions added here count from this one up.
  static constexpr int kFirstNewKey = 5000000;

 private:
  struct TUsableField {
    int Id;
    int Type;
    QString Name;
  };

  void AddRow(const TFilterCondition& condition, int key);
  void BuildValue(TFilterRow& row);
  void FieldChosen(TFilterRow& row);
  void Store(TFilterRow& row);
  void DeleteRow(TFilterRow& row);
  int FieldType(int fieldId) const;
  QString DefaultValue(int type) const;
  int RowsWidth() const;

  TDM& FDm;
  TMVFrontEnd& FFrontEnd;
  const TMVLanguages& FLanguages;
  QScrollArea* FScroll;
  QWidget* FRows;
  std::unique_ptr<TFilterColumns> FColumns;
  int FFilter = 0;
  std::vector<TUsableField> FFields;
  std::vector<std::unique_ptr<TFilterRow>> FWork;
  int FNextKey = kFirstNewKey;
  int FNextY = 0;
  bool FBuilding = false;
};
