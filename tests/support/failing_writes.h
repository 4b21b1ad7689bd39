#pragma once

// A disk that fills up: while one of these lives, the atomic writer's system
// writes succeed for the first FailAt bytes and then fail with "No space
// left on device". No real device is involved.

#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <cerrno>

#include "platform/atomic_file.h"

class TFailingWrites {
 public:
  explicit TFailingWrites(qint64 failAt) : FPrevious(ReplaceWriteCall(&Write)) { Left() = failAt; }
  ~TFailingWrites() { ReplaceWriteCall(FPrevious); }
  TFailingWrites(const TFailingWrites&) = delete;
  TFailingWrites& operator=(const TFailingWrites&) = delete;

 private:
  static qint64& Left() {
    static qint64 left = 0;
    return left;
  }
  static ssize_t Write(int fd, const void* data, size_t size) {
    if (Left() <= 0) {
      errno = ENOSPC;
      return -1;
    }
    const ssize_t done = ::write(fd, data, std::min<size_t>(size, static_cast<size_t>(Left())));
    if (done > 0) Left() -= done;
    return done;
  }

  TMVWriteCall FPrevious;
};

// The names in folder, hidden ones too: a failed write leaves no temporary file.
inline QStringList FolderEntries(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  names.sort();
  return names;
}
