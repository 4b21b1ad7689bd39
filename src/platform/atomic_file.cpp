/*
 * Writes a file by gathering bytes in a buffer, passing them in chunks to a hidden temporary file
 * with a random name in the target's folder, and then syncing, closing and renaming that file over
 * the target in Commit. open chooses the temporary name and copies the old file's permissions.
 * writeData buffers the bytes and calls Drain once 64 KiB have gathered. Commit drains the rest
 * and runs each later step only while every earlier one succeeded. Cancel, which the destructor
 * also runs, closes and unlinks any temporary file that is left. Standard output skips the
 * temporary file and the rename.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {
// Bytes gathered before they go to the system: PDF and PNG writers hand
// over many small pieces.
constexpr qsizetype kChunk = 64 * 1024;
// Random names are tried up to this many times while each one already exists, before open gives up
// with EEXIST.
constexpr int kNameAttempts = 100;

// Every Drain write goes through this one process-wide pointer, which starts as the POSIX write,
// so that ReplaceWriteCall can put a test writer in its place.
TMVWriteCall gWrite = &::write;

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Makes the rename itself survive a crash; a file system that cannot sync
// a folder has nothing more to offer, so failure is not an error here.
void SyncFolder(const QString& folder) {
  const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

// Every TMVAtomicFile shares this pointer; returning the old value lets a test put it back.
TMVWriteCall ReplaceWriteCall(TMVWriteCall call) {
  const TMVWriteCall previous = gWrite;
  gWrite = call;
  return previous;
}

TMVAtomicFile::TMVAtomicFile(const QString& path, TLinks links) : FPath(path), FLinks(links) {}

// Without a Commit, the temporary file is unlinked here, so an abandoned object leaves the target
// as it was.
TMVAtomicFile::~TMVAtomicFile() { Cancel(); }

bool TMVAtomicFile::Fail(const QString& reason) {
  FFailed = true;
  setErrorString(reason);
  return false;
}

QString TMVAtomicFile::Refusal(const QString& path, TLinks links) {
  if (IsStandardOutput(path)) return {};
  struct stat st {};
  const QByteArray name = Native(path);
  // With Follow, stat judges what a link points to; with Replace, lstat judges the link itself,
  // which passes as S_ISLNK. A path that does not exist, or that stat cannot reach, is accepted as
  // a target.
  const bool exists = (links == TLinks::Follow ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) == 0;
  if (exists && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return QStringLiteral("Not a regular file");
  return {};
}

bool TMVAtomicFile::open(OpenMode mode) {
  // Only a write-only open of a closed device is accepted; a refusal goes through Fail, so
  // Failed() then reports true.
  if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly)) return Fail(QStringLiteral("Not opened for writing"));
  FFailed = false;
  FBuffer.clear();
  // Standard output is written directly, with no temporary file and no rename, and Cancel never
  // closes its descriptor.
  if (IsStandardOutput(FPath)) {
    FFd = STDOUT_FILENO;
    return QIODevice::open(mode | Unbuffered);
  }
  FTarget = FPath;
  const QFileInfo info(FPath);
  // canonicalFilePath is empty for a dangling link; the link path then stays the target, so the
  // rename puts the new file in the link's place.
  if (FLinks == TLinks::Follow && info.isSymLink() && !info.canonicalFilePath().isEmpty())
    FTarget = info.canonicalFilePath();
  const QString refusal = Refusal(FTarget, FLinks);
  if (!refusal.isEmpty()) return Fail(refusal);

  const QFileInfo targetInfo(FTarget);
  // Example: /home/u/a.lbl gives the stem /home/u/.a.lbl. followed by a base-36 random number, a
  // hidden file in the same folder as the target.
  const QString stem = targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() + QLatin1Char('.');
  for (int attempt = 0; attempt < kNameAttempts && FFd < 0; ++attempt) {
    FTemp = stem + QString::number(QRandomGenerator::global()->generate(), 36);
    // O_EXCL makes the call fail rather than reuse an existing file; EEXIST moves on to the next
    // name, and any other error ends open at once.
    FFd = ::open(Native(FTemp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const int error = errno;
    if (FFd < 0 && error != EEXIST) {
      FTemp.clear();
      return Fail(SystemReason(error));
    }
  }
  // Every attempt hit a name that already existed.
  if (FFd < 0) {
    FTemp.clear();
    return Fail(SystemReason(EEXIST));
  }
  // The new file keeps the permissions of the one it replaces.
  struct stat st {};
  // Only an existing regular target passes on its permission bits; otherwise the file keeps 0666
  // less the umask.
  if (::lstat(Native(FTarget).constData(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(FFd, st.st_mode & 07777);
  // Unbuffered stops QIODevice from buffering too, so every write reaches writeData and this
  // class's own buffer.
  return QIODevice::open(mode | Unbuffered);
}

qint64 TMVAtomicFile::writeData(const char* data, qint64 size) {
  // After a failure every write reports -1, so later writes cannot hide the first error.
  if (FFailed || FFd < 0) return -1;
  FBuffer.append(data, size);
  // Example: three writes of 30 KiB each drain once, when the buffer reaches 90 KiB; whatever is
  // left waits for Commit.
  if (FBuffer.size() >= kChunk && !Drain()) return -1;
  return size;
}

bool TMVAtomicFile::Drain() {
  const char* at = FBuffer.constData();
  qsizetype left = FBuffer.size();
  while (left > 0) {
    // A write may take fewer bytes than it was given; the loop moves on by the count it took.
    const ssize_t n = gWrite(FFd, at, static_cast<size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    // A write that takes zero bytes is treated as EIO, so the loop cannot spin without making
    // progress.
    if (n <= 0) return Fail(SystemReason(n < 0 ? errno : EIO));
    at += n;
    left -= n;
  }
  FBuffer.clear();
  return true;
}

bool TMVAtomicFile::Commit() {
  if (!isOpen()) return false;
  bool ok = !FFailed && Drain();
  // The reason is saved before QIODevice::close and set again after it, so a failure's message is
  // kept.
  if (IsStandardOutput(FPath)) {
    FFd = -1;
    const QString reason = errorString();
    QIODevice::close();
    if (!ok) setErrorString(reason);
    return ok;
  }
  // Each step runs only while ok holds, yet the descriptor is closed even after a failure.
  if (ok && ::fsync(FFd) != 0) ok = Fail(SystemReason(errno));
  const int fd = std::exchange(FFd, -1);
  if (::close(fd) != 0 && ok) ok = Fail(SystemReason(errno));
  // The rename is the single moment the target changes; a failure before it leaves the target as
  // it was.
  if (ok && ::rename(Native(FTemp).constData(), Native(FTarget).constData()) != 0) ok = Fail(SystemReason(errno));
  if (ok) {
    // FTemp is cleared first so that the Cancel below does not unlink the file that has just
    // become the target.
    FTemp.clear();
    SyncFolder(QFileInfo(FTarget).absolutePath());
  }
  const QString reason = errorString();
  // Cancel empties the buffer and closes the device; after a failure it also unlinks the temporary
  // file.
  Cancel();
  if (!ok) setErrorString(reason);
  return ok;
}

void TMVAtomicFile::Cancel() {
  if (FFd >= 0 && !IsStandardOutput(FPath)) ::close(FFd);
  FFd = -1;
  if (!FTemp.isEmpty()) ::unlink(Native(FTemp).constData());
  FTemp.clear();
  FBuffer.clear();
  if (isOpen()) QIODevice::close();
}

QString WriteFileAtomically(const QString& path, const QByteArray& data) {
  TMVAtomicFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // A failed write is not checked here: it sets FFailed, and Commit then returns false with its
  // reason.
  file.write(data);
  if (!file.Commit()) return file.errorString();
  return {};
}
