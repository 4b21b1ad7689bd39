#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace {
// Closes the descriptor whatever way the read ends.
struct TFd {
  int Fd;
  ~TFd() {
    if (Fd >= 0) ::close(Fd);
  }
};
}  // namespace

std::optional<QByteArray> ReadInputFile(const QString& path, qint64 maxBytes) {
  // Non-blocking, so that opening a FIFO without a writer returns at once.
  const TFd file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  struct stat st {};
  if (file.Fd < 0 || ::fstat(file.Fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes) return std::nullopt;
  QByteArray data(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
  qsizetype done = 0;
  while (done < data.size()) {
    const ssize_t n = ::read(file.Fd, data.data() + done, static_cast<size_t>(data.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;  // the file shrank while we read it
    done += n;
  }
  data.truncate(done);
  return data;
}

std::optional<TMVFileId> FileIdOf(const QString& path, bool followLinks) {
  struct stat st {};
  const QByteArray name = QFile::encodeName(path);
  if (path.isEmpty() || (followLinks ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0)
    return std::nullopt;
  return TMVFileId{st.st_dev, st.st_ino};
}
