#pragma once

// The property inspector: a two-column list of the published properties of
// the selected elements (or of the label's settings when nothing is
// selected), edited in place. Every change goes through the elements'
// setters, applies to the whole selection and is grouped into undo steps.

#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "editor/base_inspector.h"
#include "editor/inspector_types.h"
#include "surface/color.h"

class QComboBox;
class QLineEdit;
class TMVCustomLab;
class TMVElement;
class TMvSpinEditFloat;

class TMVCustomInspector : public TMVBaseInspector {
  Q_OBJECT

 public:
  explicit TMVCustomInspector(QWidget* parent = nullptr);
  ~TMVCustomInspector() override;

  void Inspect() override;
  void RefreshProperty(const QString& propName) override;
  void AddExcludePropety(const QString& propName);
  void ClearExcludeList() { FExcludeProp.clear(); }

  // Rows.
  int Count() const { return static_cast<int>(FPropArray.size()); }
  const TMvProp& Row(int i) const { return FPropArray[static_cast<size_t>(i)]; }
  int ActiveProp() const { return FActiveProp; }
  // Makes row i current and opens its in-place editor.
  void SelectRow(int i);
  // The in-place editor of the current row, or nullptr.
  QWidget* EditControl() const { return FEditControl; }
  // The row's value cell (EsData) or name cell, in viewport pixels.
  QRect GetVisibleItemRect(int vIndex, bool esData) const;
  int ItemHeight() const;
  int TopProp() const { return FTopProp; }

  // Settings.
  int SplitPos() const { return FSplit; }
  void SetSplitPos(int value);
  int TimeRefresh() const { return FTimeRefresh; }
  void SetTimeRefresh(int ms);
  bool DropDownOnSelect() const { return FDropDownSelect; }
  void SetDropDownOnSelect(bool value) { FDropDownSelect = value; }
  TMVInspectMode InspectMode() const { return FInspectMode; }
  void SetInspectMode(TMVInspectMode value) { FInspectMode = value; }
  const QString& FontName() const { return FFontName; }
  // Whether a press on the caption of a text row opens the text dialog
  // (when the document allows it too).
  bool ShowUnicodeEditor() const { return FShowUnicodeEditor; }
  void SetShowUnicodeEditor(bool value) { FShowUnicodeEditor = value; }
  // The undo grouping interval.
  static constexpr int kUndoGroupMs = 2500;
  QTimer& UndoGroupTimer() { return FTimerUnRe; }
  QTimer& RefreshTimer() { return FTimer; }

  // Events. OnFloatEdit may change a float row's step and limits.
  std::function<void(TMVCustomInspector*, const QString& propName, double& increment, double& minValue,
                     double& maxValue)>
      OnFloatEdit;
  // How the user is asked for a colour; tests answer. Picture files are
  // chosen through the document's front end.
  std::function<std::optional<TColor>(TColor current, QWidget* parent)> ChooseColor;
  // Opens the element's own properties dialog for a row: the "..." rows,
  // the paragraph alignment, and the caption of a text row when the text
  // dialog is enabled. The dialog hands its values back through the two
  // calls below, which act on the current row.
  std::function<void(TMVElement* element, const QString& propName)> OnShowElementProp;
  // Sets the current row's text on every selected element, grouping the
  // undo steps as typing in the row does.
  void ChangeText(const QString& value);
  // Sets the current row's value on every selected element as one step.
  void ChangeValue(const QVariant& value);
  // The current row's value cell on the screen; empty without a row.
  QRect ActiveValueCell() const;

 protected:
  // The objects the rows are read from and written to: the selected
  // elements in selection order, or the label's sheet settings.
  std::vector<TMVPersistent*> Targets() const;
  TMVCustomLab* Lab() const;
  // The row acts on a press in its value column or a double click.
  void ValueAction();
  void FreeEditControl();

  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::vector<TMvProp> FPropArray;
  QStringList FExcludeProp;
  int FTopProp = 0;
  int FActiveProp = -1;
  int FSplit = 100;
  QString FFontName = QStringLiteral("Arial");

 private:
  // The split the user asked for, within the current width.
  void FitSplit();
  void OpenEditControl();
  QWidget* MakeTextEdit(const TMvProp& row);
  QWidget* MakeFloatEdit(const TMvProp& row);
  QWidget* MakeDropDown(const TMvProp& row);
  QStringList DropDownItems(const TMvProp& row) const;
  // Sets a value on every target that does not hold it yet, grouping the
  // undo steps unless grouped is false; values: one for all or one each.
  void Apply(const std::vector<QVariant>& values, bool grouped);
  void Apply(const QVariant& value, bool grouped) { Apply(std::vector<QVariant>{value}, grouped); }
  void EndChange();
  // Escape: every target gets back the value it had when the editor opened.
  void RestoreValues();
  void ShowEditValue();
  void UpdateScrollBar();
  int RowAt(int y) const;
  // The cursor and hint of the row under the mouse.
  void ShowHoverHints(QPoint p);
  // The caption a row shows in the name column.
  virtual QString RowCaption(const TMvProp& row) const { return row.Name; }
  int VisibleRows() const;
  void ScrollIntoView();
  void RereadValues();
  bool TextDialogEnabled(const TMvProp& row) const;
  void ShowElementProp(const TMvProp& row);

  QWidget* FEditControl = nullptr;
  // The split as set, kept while the control is too narrow for it.
  int FSplitWanted = 100;
  std::vector<QVariant> FOriginal;  // per target, when the editor opened
  bool FFilling = false;
  bool FSplitMove = false;
  int FClickX = -1;
  int FTimeRefresh = 0;
  bool FAllowUndo = true;
  bool FDropDownSelect = false;
  bool FShowUnicodeEditor = true;
  TMVInspectMode FInspectMode = TMVInspectMode::imDblClick;
  QTimer FTimer;
  QTimer FTimerUnRe;
};
