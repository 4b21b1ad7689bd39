#pragma once

// Documents and canvases for the image and symbol tests.

#include <QImage>
#include <QVariantMap>
#include <memory>

#include "model/custom_lab.h"
#include "model/label_stream.h"
#include "support/test_support.h"
#include "surface/painter_surface.h"

// A document whose current record is a map of field values, with every
// element kind registered.
class TRecordLab : public TMVCustomLab {
 public:
  TRecordLab();
  QVariantMap Record;
  QVariant FieldValue(const QString& name) const override { return Record.value(name); }
};

// A white picture of width x height pixels whose pixels stand for
// unitsPerPixel label units each, with a surface mapped to label units.
class TUnitCanvas {
 public:
  TUnitCanvas(int width, int height, int unitsPerPixel);
  ~TUnitCanvas();
  TMVPainterSurface& Surface() { return *FSurface; }
  // Ends painting; the picture as drawn.
  const QImage& Image();
  // The colour at label point (x, y) as 0xRRGGBB.
  QRgb At(int32_t x, int32_t y);

 private:
  QImage FImage;
  int FUnits;
  std::unique_ptr<TMVPainterSurface> FSurface;
};

// The base and data records of an element as a file of that version holds
// them: anchors (10, 20) and (90, 60) as stored, no frame, transparent.
void WriteBaseAndData(TMVWriter& w, int32_t version);

// A picture of w x h pixels in four coloured quarters: top-left red,
// top-right green, bottom-left blue, bottom-right yellow.
QImage QuarterPicture(int w, int h);
// The picture in a format Qt writes ("PNG", "BMP", "JPG", ...).
QByteArray Encode(const QImage& image, const char* format);
// A GIF of one red pixel (Qt reads GIF but does not write it).
QByteArray RedGif();
// Pixels of rect that are (nearly) the colour.
int Count(const QImage& image, const QRect& rect, QRgb rgb);
// Writes bytes to a file, creating its folder.
void WriteFile(const QString& path, const QByteArray& bytes);

inline constexpr QRgb kRed = 0xFF0000;
inline constexpr QRgb kGreen = 0x00FF00;
inline constexpr QRgb kBlue = 0x0000FF;
inline constexpr QRgb kYellow = 0xFFFF00;
inline constexpr QRgb kWhite = 0xFFFFFF;
