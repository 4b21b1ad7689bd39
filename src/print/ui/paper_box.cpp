#include "print/ui/paper_box.h"

#include <QPaintEvent>
#include <QPainter>

#include "surface/painter_surface.h"
#include "surface/picture.h"

namespace {
const QColor kShadow(0x80, 0x80, 0x80);
// Papers up to this size are kept whole between paints (32 MB); larger
// ones, deep in a zoom, are drawn part by part as they are exposed.
constexpr int64_t kCachedPixels = 8'000'000;

// The part of paper (widget coordinates) inside exposed, drawn from page.
QImage PaperPart(const TMVPicture& page, const QRect& paper, const QRect& part) {
  QImage image(part.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  const QPoint o = paper.topLeft() - part.topLeft();
  TMVPainterSurface(&image).StretchDraw({o.x(), o.y(), o.x() + paper.width(), o.y() + paper.height()}, page);
  return image;
}

// The paper of a sheet in r: inset for its shadow.
QRect PaperIn(const QRect& r) { return {r.left() + 6, r.top() + 6, r.width() - 18, r.height() - 18}; }
}  // namespace

// A sheet in the half (or whole) of the box given by r: shadow, white paper
// and the page stretched over the paper. The page is drawn into an image
// first: Qt replays the recorded text of a page onto an image reliably.
void TMVPaperBox::PaintSheet(QPainter& painter, const QRect& r, const QRect& exposed,
                             const std::shared_ptr<const TMVPicture>& page, TCache& cache) {
  // Shadow from (12, 12) and paper from (6, 6), both ending short of the
  // far edges by the other offset.
  painter.fillRect(QRect(r.left() + 12, r.top() + 12, r.width() - 18, r.height() - 18), kShadow);
  const QRect paper = PaperIn(r);
  const QRect part = paper.intersected(exposed);
  if (!page || part.isEmpty()) {
    painter.fillRect(paper, Qt::white);
  } else if (int64_t{paper.width()} * paper.height() > kCachedPixels) {
    painter.drawImage(part.topLeft(), PaperPart(*page, paper, part));
  } else {
    if (cache.Page != page || cache.Image.size() != paper.size()) {
      cache.Image = PaperPart(*page, paper, paper);
      cache.Page = page;
    }
    painter.drawImage(paper.topLeft(), cache.Image);
  }
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(paper.adjusted(0, 0, -1, -1));
}

TMVPaperBox::TMVPaperBox(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("PaperBox")); }

void TMVPaperBox::ShowNothing() {
  FLeft.reset();
  FRight.reset();
  FHasPages = false;
  update();
}

void TMVPaperBox::ShowPages(std::shared_ptr<const TMVPicture> left, std::shared_ptr<const TMVPicture> right,
                            bool twoPages) {
  FLeft = std::move(left);
  FRight = std::move(right);
  FHasPages = true;
  FTwoPages = twoPages;
  update();
}

void TMVPaperBox::paintEvent(QPaintEvent* event) {
  if (CheckPaper) return;
  QPainter painter(this);
  if (!FHasPages) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  if (!FTwoPages) {
    PaintSheet(painter, rect(), event->rect(), FLeft, FLeftSheet);
    PaintMark(painter);
    return;
  }
  const int half = width() / 2;
  PaintSheet(painter, QRect(0, 0, half, height()), event->rect(), FLeft, FLeftSheet);
  // The right half stays empty when the left page is the last.
  if (FRight) PaintSheet(painter, QRect(half, 0, width() - half, height()), event->rect(), FRight, FRightSheet);
  PaintMark(painter);
}

void TMVPaperBox::MarkLabel(const QRectF& part) {
  FMark = part;
  FMarkedPage = FLeft;
  update();
}

QRect TMVPaperBox::Mark() const {
  if (FMark.isEmpty() || !FLeft || FLeft != FMarkedPage) return {};
  const QRect paper = PaperIn(FTwoPages ? QRect(0, 0, width() / 2, height()) : rect());
  // Three pixels outside the label, so that its own edges stay in sight.
  return QRectF(paper.left() + FMark.left() * paper.width(), paper.top() + FMark.top() * paper.height(),
                FMark.width() * paper.width(), FMark.height() * paper.height())
      .toAlignedRect()
      .adjusted(-3, -3, 3, 3);
}

void TMVPaperBox::PaintMark(QPainter& painter) const {
  const QRect mark = Mark();
  if (mark.isEmpty()) return;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0xE0, 0x10, 0x10), 3));
  painter.drawRect(mark);
}
