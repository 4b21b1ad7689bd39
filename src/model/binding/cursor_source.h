#pragma once

// Where a document finds the record cursors its label names: the data
// module of the application.

#include <QString>

class TMVRecordCursor;

class TMVCursorSource {
 public:
  virtual ~TMVCursorSource() = default;
  // The cursor of that name (case-insensitive), also when given qualified
  // as module name "." cursor name; nullptr when there is none.
  virtual TMVRecordCursor* FindCursor(const QString& name) const = 0;
};
