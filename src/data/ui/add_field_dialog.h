#pragma once

// The add-field dialog: the field's name, its type and, for text fields,
// its length. A linked table is offered only the types it may hold.

#include <QDialog>
#include <vector>

class QComboBox;
class QLineEdit;
class QSpinBox;
class TMVLanguages;

class TFAddField : public QDialog {
  Q_OBJECT

 public:
  TFAddField(const TMVLanguages& languages, bool linkedTable, QWidget* parent = nullptr);

  QString FieldName() const;
  // The catalogue code of the chosen type.
  int TypeCode() const;
  int Size() const;

 private:
  QLineEdit* EdFieldName;
  QComboBox* CBoxFieldType;
  QSpinBox* SESize;
  std::vector<int> FCodes;  // by list position
};

// The list text of a field type code.
QString FieldTypeText(const TMVLanguages& languages, int typeCode);
