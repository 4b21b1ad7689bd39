#pragma once

// One page of record entry: a labelled control per field of a table, laid
// out in columns, above the grid of its records. The controls show the
// cursor's current record; typing into one puts the record in edit state.

#include <QWidget>
#include <vector>

#include "data/data_definition.h"
#include "model/binding/record_cursor.h"

class QLabel;
class QScrollArea;
class QTableView;
class TMVSqliteDatabase;
class TFillLayout;
class TMVFrontEnd;
class TRecordGridModel;

// How number fields are shown: the options decimfloat, decimcurrency and
// simcurrency.
struct TFillFormats {
  int DecimFloat = 2;
  int DecimCurrency = 3;
  QString SimCurrency = QStringLiteral("\u20AC");
};

class TFillPage : public QWidget, public TMVCursorObserver {
  Q_OBJECT

 public:
  // Pictures are chosen through frontEnd, starting in imagesDir.
  TFillPage(TMVSqliteDatabase& database, TMVRecordCursor& cursor, const QString& table,
            const std::vector<TFieldDef>& fields, const TFillFormats& formats, TMVFrontEnd& frontEnd,
            const QString& imagesDir, QWidget* parent = nullptr);
  ~TFillPage() override;

  TMVRecordCursor& Cursor() const { return *FCursor; }
  QTableView* Grid() const { return FGrid; }
  QScrollArea* Box() const { return FBox; }
  // The control of a field (the check box of a YES/NO field, the date
  // picker of a date-time), nullptr for none.
  QWidget* Control(const QString& field) const;
  // The label above a field's control.
  QLabel* Caption(const QString& field) const;
  QWidget* FirstControl() const;
  // Shows the current record in every control.
  void ShowRecord();

  void CursorChanged(TMVRecordCursor& cursor) override;
  void CursorDestroyed(TMVRecordCursor& cursor) override;

 private:
  struct TBound {
    TFieldDef Field;
    QWidget* Control = nullptr;
    QWidget* Second = nullptr;  // the time picker of a date-time
    QLabel* Caption = nullptr;
  };

  void AddControl(const TFieldDef& field, TFillLayout& layout);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Writes a control's value into the record, starting an edit.
  void Store(const TBound& bound);
  void LoadPicture(const TBound& bound);
  QString NumberText(double value, int type) const;

  TMVRecordCursor* FCursor;
  TFillFormats FFormats;
  TMVFrontEnd& FFrontEnd;
  QString FImagesDir;
  QScrollArea* FBox;
  QWidget* FControls;
  QTableView* FGrid;
  TRecordGridModel* FModel = nullptr;
  std::vector<TBound> FBound;
  bool FShowing = false;
};
