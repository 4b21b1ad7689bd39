#pragma once

// The one way the program writes a file. Bytes go to a temporary file beside
// the target; every write is checked; the temporary file is flushed, synced
// to disk and only then renamed over the target. Until that rename the
// target is exactly as it was, and a failed or abandoned write removes the
// temporary file and keeps the system's reason ("No space left on device").
// The name "-" stands for standard output, whose writes are checked too.

#include <sys/types.h>

#include <QByteArray>
#include <QIODevice>
#include <QString>

class TMVAtomicFile final : public QIODevice {
 public:
  // Follow writes to the file a symbolic link names and keeps the link;
  // Replace puts the new file in the link's place.
  enum class TLinks { Follow, Replace };

  explicit TMVAtomicFile(const QString& path, TLinks links = TLinks::Follow);
  ~TMVAtomicFile() override;  // an uncommitted write is discarded

  // WriteOnly only. Refuses a target that exists and is not a regular file.
  bool open(OpenMode mode) override;
  // Makes the written bytes the target; false (with errorString()) when any
  // step failed, the target then untouched.
  bool Commit();
  // Drops what was written; the target stays as it was.
  void Cancel();
  bool isSequential() const override { return true; }
  // Whether a write has failed; errorString() then says why.
  bool Failed() const { return FFailed; }

  static bool IsStandardOutput(const QString& path) { return path == QLatin1String("-"); }
  // Why path cannot be a target (it exists and is not a regular file), or
  // an empty string when it can.
  static QString Refusal(const QString& path, TLinks links = TLinks::Follow);

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  bool Fail(const QString& reason);
  bool Drain();

  QString FPath;
  TLinks FLinks;
  QString FTarget;  // FPath with a followed link resolved
  QString FTemp;
  int FFd = -1;
  bool FFailed = false;
  QByteArray FBuffer;
};

// Replaces path with data; returns an empty string on success, else the
// reason it failed, the old file then untouched.
QString WriteFileAtomically(const QString& path, const QByteArray& data);

// The system call every atomic write goes through. Tests put one in place
// that fails at a chosen byte; returns the previous one.
using TMVWriteCall = ssize_t (*)(int fd, const void* data, size_t size);
TMVWriteCall ReplaceWriteCall(TMVWriteCall call);
