#pragma once

// The table dialog: row height, draw mode and title on its first page;
// the columns, their order, and each column's value cells, header and
// footer on the second.

#include "elements/ui/element_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class TFontBox;
class TMVColumn;
class TMVTable;
class TMvSpinEditFloat;
class TOrderList;

class TPropTable : public TElementDialog {
  Q_OBJECT

 public:
  // The most columns the dialog adds.
  static constexpr int kMaxColumns = 10;

  TPropTable(TMVTable& table, const TMVLanguageFile& texts, const TDialogChoices& choices, QWidget* parent = nullptr);

  // What the list shows for a column: its caption, else its field, else its place.
  static QString ColumnCaption(const TMVColumn& column, int index);

  QTabWidget* Pages() const { return FPages; }
  QTabWidget* ColumnPages() const { return FColumnPages; }
  TOrderList* ColumnList() const { return FList; }
  // The controls of the selected column's value cells, header and footer.
  QComboBox* Field() const { return FField; }
  TFontBox* TitleFont() const { return FTitleFont; }
  TFontBox* ValueFont() const { return FValueFont; }
  TFontBox* HeaderFont() const { return FHeaderFont; }
  TFontBox* FooterFont() const { return FFooterFont; }
  QLineEdit* HeaderText() const { return FHeaderText; }
  QCheckBox* FooterVisible() const { return FFooterVisible; }
  QComboBox* Summary() const { return FSummary; }

 private:
  QWidget* BuildGeneral();
  QWidget* BuildColumns();
  QWidget* BuildValuePage();
  QWidget* BuildHeaderPage();
  QWidget* BuildFooterPage();
  TMvSpinEditFloat* LengthEdit(QWidget* parent);
  void ShowGeneral();
  void ShowColumns(int current);
  void ShowColumn();
  // The selected column; nullptr without one.
  TMVColumn* Selected() const;
  // A change of the selected column.
  void ChangeColumn(const std::function<void(TMVColumn&)>& change, const QObject* typedIn = nullptr);
  void AddColumn();

  TMVTable& FTable;
  QTabWidget* FPages;
  // General.
  TMvSpinEditFloat* FRowHeight;
  QComboBox* FDrawMode;
  QLineEdit* FTitleText;
  QCheckBox* FTitleVisible;
  TMvSpinEditFloat* FTitleHeight;
  TFontBox* FTitleFont;
  // Columns.
  TOrderList* FList;
  QTabWidget* FColumnPages;
  QComboBox* FField;
  QLineEdit* FFormat;
  TMvSpinEditFloat* FWidth;
  TFontBox* FValueFont;
  QCheckBox* FHeaderVisible;
  QLineEdit* FHeaderText;
  TMvSpinEditFloat* FHeaderHeight;
  TFontBox* FHeaderFont;
  QCheckBox* FFooterVisible;
  TMvSpinEditFloat* FFooterHeight;
  QComboBox* FSummary;
  TFontBox* FFooterFont;
  bool FShowing = false;
};
