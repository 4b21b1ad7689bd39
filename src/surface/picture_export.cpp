/*
 * Turns an area of a recorded picture into a file. PageFormatOf maps a file suffix to a format.
 * SavePicture renders raster formats into an image first, through PictureImage, and sends vector
 * formats straight into a PDF or SVG writer. Both paths draw through DrawArea, which stretches the
 * whole picture so that only the chosen area lands on the target. Output goes to an atomic file
 * that is committed only when both the writer and the device report no error, and cancelled
 * otherwise.
 */
#include "surface/picture_export.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/atomic_file.h"
#include "surface/gif_writer.h"
#include "surface/image_file.h"
#include "surface/painter_surface.h"
#include "surface/picture.h"

namespace {
// A picture unit is 0.1 mm: 254 units to the inch.
constexpr int kUnitsPerInch = 254;
// Fine enough that no coordinate of a page is rounded visibly.
constexpr int kPdfDpi = 1200;

struct TExtension {
  const char* Suffix;
  TMVPageFormat Format;
};
// Suffixes are compared lower-case against these entries, so both jpg and jpeg give JPEG.
constexpr std::array kExtensions = {
    TExtension{"png", TMVPageFormat::pfPng},   TExtension{"jpg", TMVPageFormat::pfJpeg},
    TExtension{"jpeg", TMVPageFormat::pfJpeg}, TExtension{"bmp", TMVPageFormat::pfBmp},
    TExtension{"gif", TMVPageFormat::pfGif},   TExtension{"pdf", TMVPageFormat::pfPdf},
    TExtension{"svg", TMVPageFormat::pfSvg},
};

// Draws area of picture over target (device units of painter).
void DrawArea(QPainter& painter, const TMVPicture& picture, const TRect& area, const QRectF& target) {
  // These are target units per picture unit, and the whole picture is placed so that the area's
  // corner lands on the target's corner. Example: an area from 100 to 300 wide drawn onto a
  // 400-wide target gives sx 2. Then whole.left is 0 - 100*2 = -200 and whole.right is 0 + (Width
  // - 100)*2, so the area spans 0 to 400.
  const double sx = target.width() / area.Width();
  const double sy = target.height() / area.Height();
  const auto at = [](double v) { return static_cast<int32_t>(std::lround(v)); };
  const TRect whole{at(target.left() - area.Left * sx), at(target.top() - area.Top * sy),
                    at(target.left() + (picture.Width() - area.Left) * sx),
                    at(target.top() + (picture.Height() - area.Top) * sy)};
  TMVPainterSurface(painter).StretchDraw(whole, picture);
}

QString WriteVector(const TMVPicture& picture, const TRect& area, TMVAtomicFile& file, TMVPageFormat format) {
  // Page size in millimetres, one picture unit being 0.1 mm: an area 2100 units wide gives a 210
  // mm page.
  const QSizeF mm(area.Width() / 10.0, area.Height() / 10.0);
  if (format == TMVPageFormat::pfPdf) {
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("MARVIK"));
    writer.setResolution(kPdfDpi);
    writer.setPageLayout(QPageLayout(QPageSize(mm, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) return QStringLiteral("The PDF writer cannot start");
    // The writer's width and height are in dots at kPdfDpi, so the area fills the whole page.
    DrawArea(painter, picture, area, QRectF(0, 0, writer.width(), writer.height()));
    painter.end();
    return {};
  }
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(QSize(area.Width(), area.Height()));
  svg.setViewBox(QRect(0, 0, area.Width(), area.Height()));
  // At 254 dots an inch the SVG's user units equal picture units, so the file keeps the area's
  // physical size.
  svg.setResolution(kUnitsPerInch);
  svg.setTitle(QStringLiteral("MARVIK"));
  QPainter painter;
  if (!painter.begin(&svg)) return QStringLiteral("The SVG writer cannot start");
  DrawArea(painter, picture, area, QRectF(0, 0, area.Width(), area.Height()));
  painter.end();
  return {};
}

QString WriteImage(const QImage& image, TMVAtomicFile& file, TMVPageFormat format, int jpegQuality) {
  if (format == TMVPageFormat::pfGif) {
    // EncodeGif hands back bytes without an error, so a failed write here surfaces only through
    // the file's Failed check in SavePicture.
    file.write(EncodeGif(image));
    return {};
  }
  const char* codec = format == TMVPageFormat::pfJpeg ? "JPEG" : format == TMVPageFormat::pfBmp ? "BMP" : "PNG";
  QImageWriter writer(&file, codec);
  if (format == TMVPageFormat::pfJpeg) writer.setQuality(std::clamp(jpegQuality, 1, 100));
  // 24 bits a pixel: no format here keeps an alpha channel.
  if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) return writer.errorString();
  return {};
}
}  // namespace

std::optional<TMVPageFormat> PageFormatOf(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  for (const TExtension& e : kExtensions)
    if (suffix == QLatin1String(e.Suffix)) return e.Format;
  return std::nullopt;
}

QImage PictureImage(const TMVPicture& picture, const TRect& area) {
  QImage image = WhiteImage(area.Width(), area.Height(), kUnitsPerInch);
  QPainter painter(&image);
  DrawArea(painter, picture, area, QRectF(0, 0, image.width(), image.height()));
  return image;
}

QString SavePicture(const TMVPicture& picture, const TRect& area, const QString& path, TMVPageFormat format,
                    int jpegQuality) {
  // An empty or inverted area is refused before any image or file is made.
  if (area.Width() <= 0 || area.Height() <= 0) return QStringLiteral("The page is empty");
  const bool vector = format == TMVPageFormat::pfPdf || format == TMVPageFormat::pfSvg;
  // The image is made before the file, so that one too large leaves no trace.
  const QImage image = vector ? QImage() : PictureImage(picture, area);
  TMVAtomicFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  QString reason = vector ? WriteVector(picture, area, file, format) : WriteImage(image, file, format, jpegQuality);
  // The device's own reason says more than the writer's.
  if (file.Failed()) reason = file.errorString();
  if (!reason.isEmpty()) {
    file.Cancel();
    return reason;
  }
  if (!file.Commit()) return file.errorString();
  return {};
}
