#pragma once

// Files the program reads: read whole only when they are regular files of a
// sane size, and known by device and inode so that no output replaces them
// under another name.

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <optional>

// The contents of path, or nothing when it cannot be opened, is not a
// regular file (a FIFO, a device or a folder is refused without waiting on
// it) or holds more than maxBytes.
std::optional<QByteArray> ReadInputFile(const QString& path, qint64 maxBytes);

struct TMVFileId {
  dev_t Device = 0;
  ino_t Inode = 0;
  bool operator==(const TMVFileId&) const = default;
};

// The file path names (a symbolic link itself unless followLinks); nothing
// when it does not exist.
std::optional<TMVFileId> FileIdOf(const QString& path, bool followLinks = true);
