#pragma once

// The record cursor: how the document, printing and record entry read and
// write a table without knowing the database behind it. This class keeps
// what every cursor shares (state, fields and their edit buffer, observers,
// filter, sort and master link); an implementation supplies the records.

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "model/binding/cursor_field.h"
#include "model/binding/data_error.h"

enum class TMVCursorState : uint8_t { csInactive, csBrowse, csEdit, csInsert };

class TMVRecordCursor;

// Something attached to a cursor: a grid, a navigator, a reference.
class TMVCursorObserver {
 public:
  virtual ~TMVCursorObserver() = default;
  // The current record, the records or the state changed. Held back while
  // controls are suspended; one call follows the resume.
  virtual void CursorChanged(TMVRecordCursor& /*cursor*/) {}
  // The cursor is being destroyed and must not be used afterwards.
  virtual void CursorDestroyed(TMVRecordCursor& cursor) = 0;
};

class TMVRecordCursor {
 public:
  TMVRecordCursor() = default;
  virtual ~TMVRecordCursor();
  TMVRecordCursor(const TMVRecordCursor&) = delete;
  TMVRecordCursor& operator=(const TMVRecordCursor&) = delete;

  const QString& Name() const { return FName; }
  void SetName(const QString& name) { FName = name; }
  // The catalogue key of the table.
  int Tag() const { return FTag; }
  void SetTag(int tag) { FTag = tag; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }

  TMVCursorState State() const { return FState; }
  bool Active() const { return FState != TMVCursorState::csInactive; }
  void SetActive(bool active);
  void Open();
  // Pending edits are dropped.
  void Close();

  int FieldCount() const { return static_cast<int>(FFields.size()); }
  TMVField& Fields(int index) const { return *FFields.at(static_cast<size_t>(index)); }
  // Names compare ignoring case; nullptr when there is none.
  TMVField* FindField(const QString& name) const;
  TMVField& FieldByName(const QString& name) const;
  // The catalogue type code of a column: it decides the field's kind from
  // the next open on.
  void SetFieldTypeCode(const QString& fieldName, int code);

  // Navigation posts a pending edit first. At the end of data the last
  // record stays current.
  void First();
  void Last();
  void Next() { MoveBy(1); }
  void Prior() { MoveBy(-1); }
  // Returns how many records it moved, negative backwards.
  int MoveBy(int distance);
  bool Eof();
  bool Bof();
  bool IsEmpty() { return RecordCount() == 0; }
  int RecordCount();
  // 1 for the first record, 0 when there is none.
  int RecNo();
  // Reads the records again, staying at the same position where possible.
  void Refresh();

  void Append();
  // Edit on an empty cursor appends.
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  bool Modified() const { return FModified; }

  void DisableControls() { ++FDisableCount; }
  void EnableControls();
  bool ControlsDisabled() const { return FDisableCount > 0; }

  // The filter expression applies while Filtered is on. Setting either on an
  // open cursor reads the records again from the first; an expression that
  // does not parse raises EMvDataError and leaves both unchanged.
  const QString& Filter() const { return FFilter; }
  void SetFilter(const QString& expression);
  bool Filtered() const { return FFiltered; }
  void SetFiltered(bool filtered);

  // Sorting by one column (empty: the table's own order).
  const QString& SortField() const { return FSortField; }
  bool SortDescending() const { return FSortDescending; }
  void SetSort(const QString& fieldName, bool descending = false);

  // With a master, only the records whose linked field equals the master's
  // field in its current record are shown, and they follow the master.
  void SetMaster(TMVRecordCursor* master, const QString& masterField = QStringLiteral("ID_TABLE"),
                 const QString& linkedField = QStringLiteral("ID_PARENT"));
  TMVRecordCursor* Master() const { return FMaster; }
  const QString& MasterField() const { return FMasterField; }
  const QString& LinkedField() const { return FLinkedField; }

  void AddObserver(TMVCursorObserver* observer);
  void RemoveObserver(TMVCursorObserver* observer);

 protected:
  struct TColumn {
    QString Name;
    QString DeclaredType;
  };

  // Opens the record source and makes the first record current; returns
  // the columns in order.
  virtual std::vector<TColumn> DoOpen() = 0;
  virtual void DoClose() = 0;
  // Reads the records again after the filter, sort or link changed.
  virtual void DoRequery(bool keepPosition) = 0;
  virtual void DoFirst() = 0;
  virtual void DoLast() = 0;
  virtual int DoMoveBy(int distance) = 0;
  virtual bool DoEof() const = 0;
  virtual bool DoBof() const = 0;
  virtual int DoRecordCount() = 0;
  virtual int DoRecNo() const = 0;
  // The value of column index in the current record; null without one.
  virtual const TMVValue& DoValue(int index) = 0;
  // Stores the changed columns (insert or update) and makes the stored
  // record current.
  virtual void DoPost(bool inserting, const std::vector<std::pair<int, TMVValue>>& changes) = 0;
  virtual void DoDelete() = 0;

  // The value that linked records must carry: the master's field in its
  // current record; null without a master record.
  TMVValue MasterValue() const;
  bool HasMasterLink() const { return FMaster != nullptr; }

 private:
  friend class TMVField;
  const TMVValue& FieldValue(int index);
  void SetFieldValue(int index, const TMVValue& value);

  void CheckActive() const;
  void CheckWritable() const;
  void CheckBrowseMode();
  // Follows the master lazily: a master that moves only marks its details.
  void Resync();
  void BuildFields(const std::vector<TColumn>& columns);
  void ResetBuffer();
  // Tells details and observers that the current record changed.
  void Changed();
  void NotifyObservers();
  void MasterChanged();
  template <class TChange>
  void Requery(TChange change);

  QString FName;
  int FTag = 0;
  bool FReadOnly = false;
  TMVCursorState FState = TMVCursorState::csInactive;
  std::vector<std::unique_ptr<TMVField>> FFields;
  QHash<QString, int> FTypeCodes;  // upper-case field name -> catalogue code
  std::vector<TMVValue> FBuffer;
  std::vector<bool> FChanged;
  bool FModified = false;
  bool FStale = false;
  int FDisableCount = 0;
  bool FPendingNotify = false;
  QString FFilter;
  bool FFiltered = false;
  QString FSortField;
  bool FSortDescending = false;
  TMVRecordCursor* FMaster = nullptr;
  QString FMasterField;
  QString FLinkedField;
  std::vector<TMVRecordCursor*> FDetails;
  std::vector<TMVCursorObserver*> FObservers;
};
