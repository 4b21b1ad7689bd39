#pragma once

// The picture an image element holds: a raster image read by Qt's image
// readers, or an SVG drawing kept as a vector recording.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

#include "surface/color.h"
#include "surface/geometry.h"

class TMVPicture;
class TMVSurface;

class TMVGraphic {
 public:
  TMVGraphic();
  ~TMVGraphic();
  TMVGraphic(TMVGraphic&&) noexcept;
  TMVGraphic& operator=(TMVGraphic&&) noexcept;

  // False (and the graphic emptied) when the file is missing, of a format
  // without a reader (metafiles) or not decodable.
  bool LoadFromFile(const QString& fileName);
  // Bytes of a known format; `format` is a Qt reader name ("png", "bmp", ...).
  bool LoadFromData(const QByteArray& bytes, const char* format);
  void Clear();

  bool IsEmpty() const { return FImage.isNull() && !FVector; }
  bool IsVector() const { return FVector != nullptr; }
  bool HasAlpha() const;
  // Size in pixels (an SVG drawing's own size).
  QSize Size() const;
  const QImage& Raster() const { return FImage; }

  // Stretches the picture into r; without `transparent` its see-through
  // pixels show `back`.
  void Draw(TMVSurface& surface, const TRect& r, bool transparent, TColor back) const;
  // A raster copy of at least minSide pixels on the longer side, for
  // working bitmaps of vector pictures.
  QImage Rasterize(int minSide) const;

  // The picture in the device-independent bitmap file format ("BM").
  QByteArray ToBitmapFile() const;

 private:
  bool LoadSvg(const QByteArray& bytes);

  QImage FImage;
  std::unique_ptr<TMVPicture> FVector;
};
