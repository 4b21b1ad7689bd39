#pragma once

// The records a data job walks: the master data set of the document's data
// binding. The print job reads through this and never knows the database.

#include <cstdint>

class TMVJobRecords {
 public:
  virtual ~TMVJobRecords() = default;

  // The binding's check before printing (ValidData with UpdateNumber and
  // CheckFieldNames): true when the label prints one label per record, with
  // NumLabs, FirstLab and LastLab brought into the record range. Raises
  // EMvError for data errors.
  virtual bool ValidData() = 0;
  virtual int64_t RecordCount() = 0;
  // A detail data set is bound to the label.
  virtual bool HasDetail() const = 0;

  virtual void First() = 0;
  virtual void MoveBy(int64_t count) = 0;
  virtual void Next() = 0;

  // Notifications of attached controls, of the detail data set when detail
  // is set.
  virtual void DisableControls(bool detail) = 0;
  virtual void EnableControls(bool detail) = 0;

  // The active filter, set on the master around a job (none when no filter
  // is active), and removed again.
  virtual void ApplyFilter() = 0;
  virtual void RemoveFilter() = 0;
};
