/*
 * Makes blank page images sized in pixels at a given resolution, refusing any over the pixel limit
 * or beyond what memory can hold. Writes images as PNG through an atomic file, which is committed
 * only after the codec has written everything.
 */
#include "surface/image_file.h"

#include <QImageWriter>
#include <algorithm>
#include <cmath>

#include "surface/printer.h"

namespace {
constexpr double kInchesPerMetre = 1000.0 / 25.4;
}  // namespace

QImage WhiteImage(int64_t width, int64_t height, int dpi) {
  width = std::max<int64_t>(1, width);
  height = std::max<int64_t>(1, height);
  // Dividing the limit by height avoids overflowing the product. For 30000 × 20000, width 30000
  // exceeds 512000000 / 20000 = 25600, so it raises. Passing also keeps each side within int.
  if (width > kMaxImagePixels / height)
    throw EPrinterError(
        QStringLiteral("The image of %1 x %2 pixels exceeds the limit of 512 megapixels").arg(width).arg(height));
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  if (image.isNull())
    throw EPrinterError(QStringLiteral("Not enough memory for an image of %1 x %2 pixels").arg(width).arg(height));
  image.fill(Qt::white);
  // At 300 dpi this gives lround(300 × 39.37…) = 11811 dots per metre.
  const int dpm = static_cast<int>(std::lround(dpi * kInchesPerMetre));
  image.setDotsPerMeterX(dpm);
  image.setDotsPerMeterY(dpm);
  return image;
}

QString SavePngAtomically(const QImage& image, const QString& path, TMVAtomicFile::TLinks links) {
  TMVAtomicFile file(path, links);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  QImageWriter writer(&file, "PNG");
  if (!writer.write(image)) {
    // The device's own reason says more than the codec's.
    const QString reason = file.Failed() ? file.errorString() : writer.errorString();
    // Cancel leaves any existing file at path as it was.
    file.Cancel();
    return reason;
  }
  if (!file.Commit()) return file.errorString();
  return {};
}
