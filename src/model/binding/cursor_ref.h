#pragma once

// A non-owning reference to a record cursor that becomes empty when the
// cursor is destroyed, so a holder never sees a dangling pointer.

#include "model/binding/record_cursor.h"

class TMVCursorRef : private TMVCursorObserver {
 public:
  TMVCursorRef() = default;
  explicit TMVCursorRef(TMVRecordCursor* cursor) { Reset(cursor); }
  TMVCursorRef(const TMVCursorRef& other) : TMVCursorObserver() { Reset(other.FCursor); }
  TMVCursorRef& operator=(const TMVCursorRef& other) {
    Reset(other.FCursor);
    return *this;
  }
  ~TMVCursorRef() override { Reset(nullptr); }

  TMVRecordCursor* Get() const { return FCursor; }
  TMVRecordCursor* operator->() const { return FCursor; }
  explicit operator bool() const { return FCursor != nullptr; }

  void Reset(TMVRecordCursor* cursor = nullptr) {
    if (cursor == FCursor) return;
    if (FCursor) FCursor->RemoveObserver(this);
    FCursor = cursor;
    if (FCursor) FCursor->AddObserver(this);
  }

 private:
  void CursorDestroyed(TMVRecordCursor& /*cursor*/) override { FCursor = nullptr; }
  TMVRecordCursor* FCursor = nullptr;
};
