/*
 * Implements the shared test helpers. It provides an output folder for images that a person can
 * inspect, white images with a set resolution, pixel comparisons and ink counts, and whole-file
 * reads and writes that give up quietly on failure.
 */
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdlib>

QString TestOutputDir() {
  QString dir = qEnvironmentVariable("MARVIK_TEST_OUTPUT");
  // An unset or empty MARVIK_TEST_OUTPUT selects a folder under the system temporary directory.
  if (dir.isEmpty()) dir = QDir::tempPath() + QStringLiteral("/marvik-test-output");
  QDir().mkpath(dir);
  return dir;
}

QString SaveTestImage(const QImage& image, const QString& name) {
  const QString path = TestOutputDir() + QLatin1Char('/') + name + QStringLiteral(".png");
  image.save(path);
  return path;
}

QImage BlankImage(int width, int height, int dpi) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::white);
  // Converts dots per inch to dots per metre: 96 / 0.0254 is about 3779.5, which rounds to 3780.
  const int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dpm);
  image.setDotsPerMeterY(dpm);
  return image;
}

bool PixelIs(const QImage& image, int x, int y, QRgb rgb, int tolerance) {
  // A point outside the image counts as a mismatch and is never read.
  if (!image.valid(x, y)) return false;
  const QRgb p = image.pixel(x, y);
  return std::abs(qRed(p) - qRed(rgb)) <= tolerance && std::abs(qGreen(p) - qGreen(rgb)) <= tolerance &&
         std::abs(qBlue(p) - qBlue(rgb)) <= tolerance;
}

int InkIn(const QImage& image, const QRect& rect) {
  int ink = 0;
  // The rectangle is clipped to the image first, so one that lies wholly outside gives 0.
  const QRect r = rect.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++ink;
  return ink;
}

QByteArray ReadFileBytes(const QString& path) {
  QFile f(path);
  // A file that cannot be opened gives empty bytes, the same result as an empty file.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray WithoutDates(QByteArray pdf) {
  static const QRegularExpression date(QStringLiteral("/CreationDate ?\\(D:[^)]*\\)"));
  // The Latin-1 round trip keeps every byte value; only the creation date entries are removed.
  return QString::fromLatin1(pdf).remove(date).toLatin1();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}
