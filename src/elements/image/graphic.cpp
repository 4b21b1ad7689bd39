#include "elements/image/graphic.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "surface/picture.h"
#include "surface/surface.h"

namespace {
// Readers refuse pictures above this many megabytes of decoded pixels: an
// 8000 x 8000 picture at 32 bits needs 245; a file that claims more is
// refused rather than let it and its working copy exhaust memory.
constexpr int kAllocationLimitMB = 256;

bool IsSvgName(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  return suffix == QLatin1String("svg") || suffix == QLatin1String("svgz");
}

QImage Decode(QImageReader& reader) {
  reader.setAllocationLimit(kAllocationLimitMB);
  reader.setAutoTransform(true);
  return reader.read();
}
}  // namespace

TMVGraphic::TMVGraphic() = default;
TMVGraphic::~TMVGraphic() = default;
TMVGraphic::TMVGraphic(TMVGraphic&&) noexcept = default;
TMVGraphic& TMVGraphic::operator=(TMVGraphic&&) noexcept = default;

void TMVGraphic::Clear() {
  FImage = QImage();
  FVector.reset();
}

bool TMVGraphic::LoadFromFile(const QString& fileName) {
  Clear();
  // Only regular files: a device or a pipe named in a label could block or
  // never end. Names with a NUL character name no file at all.
  QFile file(fileName);
  if (fileName.contains(QChar::Null) || !QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  if (IsSvgName(fileName)) return LoadSvg(file.readAll());
  QImageReader reader(&file);
  FImage = Decode(reader);
  return !FImage.isNull();
}

bool TMVGraphic::LoadFromData(const QByteArray& bytes, const char* format) {
  Clear();
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  FImage = Decode(reader);
  return !FImage.isNull();
}

bool TMVGraphic::LoadSvg(const QByteArray& bytes) {
  QSvgRenderer renderer(bytes);
  const QSize size = renderer.defaultSize();
  if (!renderer.isValid() || size.isEmpty()) return false;
  // Recorded once: every later draw replays vectors at the target's resolution.
  FVector = std::make_unique<TMVPicture>(size.width(), size.height());
  {
    auto recorder = FVector->Record();
    renderer.render(&recorder->Painter(), QRectF(0, 0, size.width(), size.height()));
  }
  return true;
}

bool TMVGraphic::HasAlpha() const { return FVector || FImage.hasAlphaChannel(); }

QSize TMVGraphic::Size() const {
  if (FVector) return {FVector->Width(), FVector->Height()};
  return FImage.size();
}

void TMVGraphic::Draw(TMVSurface& surface, const TRect& r, bool transparent, TColor back) const {
  if (IsEmpty() || r.IsEmpty()) return;
  if (!transparent && HasAlpha()) {
    surface.SetBrush({back, TBrushStyle::bsSolid});
    surface.FillRect(r);
  }
  if (FVector)
    surface.StretchDraw(r, *FVector);
  else
    surface.StretchDraw(r, FImage);
}

QImage TMVGraphic::Rasterize(int minSide) const {
  if (!FVector) return FImage;
  const QSize size = Size();
  const double scale = std::max(1.0, static_cast<double>(minSide) / std::max(size.width(), size.height()));
  QImage image(std::max(1, qRound(size.width() * scale)), std::max(1, qRound(size.height() * scale)),
               QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  FVector->Play(painter);
  painter.end();
  return image;
}

QByteArray TMVGraphic::ToBitmapFile() const {
  const QImage image = Rasterize(0);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.isNull()) image.save(&buffer, "BMP");
  return bytes;
}
