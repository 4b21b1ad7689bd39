#pragma once

// The edit fields of one sheet definition: name, unit, paper, sizes, gaps,
// margins, rows and columns, shape. A change reports the field and its new
// text at once; the field with the focus is highlighted and reported, so
// the dimension diagram can point at it.

#include <QWidget>
#include <array>

#include "platform/label_definition.h"
#include "platform/language_file.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;
class TMvSpinEditFloat;

class TLabelDefFields : public QWidget {
  Q_OBJECT

 public:
  TLabelDefFields(const TMVLanguageFile& texts, QWidget* parent);

  // Shows a definition without reporting changes; nothing shown disables
  // the fields.
  void Show(const TMVLabelDefFields* fields);
  void FocusField(TMVLabelDefField field);
  // The widget that edits a field (the name edit, the unit combo, ...).
  QWidget* Editor(TMVLabelDefField field) const;

 signals:
  void FieldChanged(TMVLabelDefField field, const QString& text);
  void FieldFocused(TMVLabelDefField field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build(const TMVLanguageFile& texts);
  void ChoosePaper(int index);
  void Report(TMVLabelDefField field, const QString& text);
  void EnablePaperSize();

  bool FShowing = false;
  QLineEdit* FName = nullptr;
  QComboBox* FUnits = nullptr;
  QComboBox* FPaper = nullptr;
  QRadioButton* FRectangular = nullptr;
  QRadioButton* FCircular = nullptr;
  // The number fields, by TMVLabelDefField (nullptr for the others).
  std::array<TMvSpinEditFloat*, ldFieldCount> FNumbers{};
};
