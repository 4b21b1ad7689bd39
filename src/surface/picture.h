#pragma once

// A recorded vector picture (preview pages, thumbnails) with its logical size;
// replayed by TMVSurface::StretchDraw onto any other surface at any scale.
// Images drawn into it are held, shared, beside the vector parts instead of
// being encoded into the recording at every draw, so a photo shown by every
// label of a page costs its memory once and no encoding at all.

#include <QImage>
#include <QPainterPath>
#include <QPicture>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

#include "surface/geometry.h"

class QPainter;
class TMVSurface;

class TMVPicture {
 public:
  TMVPicture() = default;
  TMVPicture(int32_t width, int32_t height) : FWidth(width), FHeight(height) {}

  // A surface that records into this picture until it is destroyed; its
  // logical units are the picture's own.
  std::unique_ptr<TMVSurface> Record();
  // Replays the picture through painter at its current transform; like
  // QPicture, it comes out enlarged by the device's resolution over the
  // recording's (LogicalDpiX/Y).
  void Play(QPainter& painter) const;

  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  bool IsEmpty() const;
  // Bytes of the vector recording; the images it shows are not counted.
  int64_t RecordedBytes() const;
  static int LogicalDpiX();
  static int LogicalDpiY();

 private:
  friend class TMVPainterSurface;

  // A vector recording, or an image drawn between two of them with the
  // transform and clip (in the same coordinates) it was drawn with.
  struct TPart {
    QPicture Vector;
    QImage Image;
    QRectF Target;
    QTransform Transform;
    std::optional<QPainterPath> Clip;
  };
  // The recording surface's next vector part, after an image or at the start.
  QPicture& OpenVector();

  std::vector<TPart> FParts;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
};
