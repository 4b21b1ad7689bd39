/*
 * Keeps a picture as an ordered list of parts, each either a vector recording or an image with the
 * transform and clip it was drawn with. Record empties the list and returns a painter surface that
 * opens vector parts through OpenVector. Play replays the parts in order, so images stay layered
 * between the vectors drawn before and after them.
 */
#include "surface/picture.h"

#include <QPainter>

#include "surface/painter_surface.h"

std::unique_ptr<TMVSurface> TMVPicture::Record() {
  FParts.clear();
  return std::make_unique<TMVPainterSurface>(*this);
}

QPicture& TMVPicture::OpenVector() {
  FParts.emplace_back();
  return FParts.back().Vector;
}

bool TMVPicture::IsEmpty() const {
  for (const TPart& part : FParts)
    if (!part.Image.isNull() || !part.Vector.isNull()) return false;
  return true;
}

int64_t TMVPicture::RecordedBytes() const {
  int64_t bytes = 0;
  for (const TPart& part : FParts) bytes += part.Vector.size();
  return bytes;
}

// The logical resolution of a fresh QPicture, against which Play scales the image parts.
int TMVPicture::LogicalDpiX() { return QPicture().logicalDpiX(); }

int TMVPicture::LogicalDpiY() { return QPicture().logicalDpiY(); }

void TMVPicture::Play(QPainter& painter) const {
  const QPaintDevice* device = painter.device();
  for (const TPart& part : FParts) {
    if (part.Image.isNull()) {
      painter.drawPicture(0, 0, part.Vector);
      continue;
    }
    // The scale QPicture applies to its own replay, then the image's own
    // transform on top of it, as a recorded transform would be.
    painter.save();
    painter.scale(static_cast<double>(device->logicalDpiX()) / LogicalDpiX(),
                  static_cast<double>(device->logicalDpiY()) / LogicalDpiY());
    painter.setWorldTransform(part.Transform, true);
    if (part.Clip) painter.setClipPath(*part.Clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(part.Target, part.Image);
    painter.restore();
  }
}
