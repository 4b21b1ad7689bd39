/*
 * Lays out the label files of one folder as a grid of thumbnails and lets the user pick one by
 * mouse or keys. Update() reads the folder, loads each file with LoadLabelPreview, drops the ones
 * that fail and renders each thumbnail once at the size that fits the first cell's image area.
 * Painting and hit testing then map entry indices to cells. The vertical scroll bar's value counts
 * rows and Cell() takes rows relative to it; every reload and every call to SelectAndNotify fires
 * OnSelect.
 */
#include "app/preview/file_preview.h"

#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
constexpr int kFrameGrow = 2;     // the frame is drawn this much outside the cell
constexpr int kImageInsetX = 4;   // the thumbnail keeps this far from the cell's sides
constexpr int kImageInsetY = 10;  // and this far from its top and bottom, room for the name
// Height of the strip under each thumbnail where the label name is drawn and clipped.
constexpr int kNameHeight = 10;

// Rounds up: DivideUp(7, 3) is 3. A zero or negative divisor gives 0.
int DivideUp(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

// The largest rectangle of the picture's proportions inside box, centred
// along the shorter direction.
QRect Fitted(const TMVPicture& picture, const QRect& box) {
  // A picture with no size, or an empty box, gets the whole box back.
  if (picture.Width() <= 0 || picture.Height() <= 0 || box.isEmpty()) return box;
  QSize size(picture.Width(), picture.Height());
  size.scale(box.size(), Qt::KeepAspectRatio);
  // At least one pixel each way. Example: a 260x130 picture in a 52x20 box scales to 40x20 and
  // sits (52 - 40) / 2 = 6 pixels in from the left.
  size = size.expandedTo({1, 1});
  return {box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2, size.width(),
          size.height()};
}
}  // namespace

TMVFilePreview::TMVFilePreview(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::Box);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The scroll bar steps in rows; its range stays 0 until Update counts them.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setRange(0, 0);
}

void TMVFilePreview::SetImageSize(int width, int height) {
  FImageWidth = width;
  FImageHeight = height;
}

void TMVFilePreview::SetCurrentPath(const QString& folder) {
  // The same folder neither reloads nor fires OnSelect; Update() forces a reread.
  if (folder == FPath) return;
  FPath = folder;
  Update();
}

void TMVFilePreview::Update() {
  FEntries.clear();
  // All cells have one size, so the first cell's image area sizes every thumbnail.
  const QRect box = ImageRect(Cell(0, 0));
  if (!FPath.isEmpty()) {
    const QFileInfoList files =
        QDir(FPath).entryInfoList({FFileExt}, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
      TMVLabelPreview preview = LoadLabelPreview(file.filePath());
      // Files that fail to load are skipped, so entry indices need not match the folder listing.
      if (!preview.Valid) continue;
      QImage thumbnail = RenderThumbnail(preview.Picture, Fitted(preview.Picture, box).size());
      FEntries.push_back({std::move(preview), std::move(thumbnail)});
    }
  }
  verticalScrollBar()->setRange(0, RowCount());
  verticalScrollBar()->setValue(0);
  // Every reload scrolls to the top and selects the first entry, or -1 when nothing loaded.
  FSelected = FEntries.empty() ? -1 : 0;
  viewport()->update();
  if (OnSelect) OnSelect(this);
}

QString TMVFilePreview::GetFileName() const { return FSelected >= 0 ? Entry(FSelected).FileName : QString(); }

// With FCols 0 the columns follow from the entries over FRows: 7 entries on the default single row
// give 7 columns.
int TMVFilePreview::Columns() const { return FCols > 0 ? FCols : DivideUp(Count(), FRows); }

// With FRows 0 the rows follow from the entries over FCols: 10 entries in 4 columns give 3 rows.
int TMVFilePreview::RowCount() const { return FRows > 0 ? FRows : DivideUp(Count(), FCols); }

QRect TMVFilePreview::Cell(int c, int r) const {
  // Each cell is FImageWidth by FImageHeight with FGap before it; with the defaults column 1
  // starts at 60 + 2 * 4 = 68.
  const int left = c * FImageWidth + (c + 1) * FGap;
  const int top = r * FImageHeight + (r + 1) * FGap;
  return QRect(QPoint(left, top), QPoint((c + 1) * (FImageWidth + FGap), (r + 1) * (FImageHeight + FGap)));
}

QRect TMVFilePreview::ImageRect(const QRect& cell) const {
  return cell.adjusted(kImageInsetX, kImageInsetY, -kImageInsetX, -kImageInsetY);
}

void TMVFilePreview::paintEvent(QPaintEvent*) {
  // Drawn off-screen first and copied, so the grid does not flicker.
  QImage page(viewport()->size().expandedTo({1, 1}), QImage::Format_RGB32);
  page.fill(palette().color(QPalette::Window));
  QPainter painter(&page);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(7);
  painter.setFont(font);
  // At least one column, so the division and modulo below never use zero.
  const int columns = std::max(1, Columns());
  const int first = verticalScrollBar()->value();
  // Starts at the first entry of the top shown row; Cell gets each row relative to that one.
  for (int i = first * columns; i < Count(); ++i) {
    const QRect cell = Cell(i % columns, i / columns - first);
    // Entries go row by row, so once a cell starts below the page every later one does too.
    if (cell.top() > page.height()) break;
    painter.setPen(QPen(i == FSelected ? FSelectedColor : FFrameColor, 2));
    painter.setBrush(Qt::NoBrush);
    // The frame is drawn kFrameGrow outside the cell, clear of the thumbnail.
    painter.drawRect(cell.adjusted(-kFrameGrow, -kFrameGrow, kFrameGrow, kFrameGrow));
    const TEntry& entry = FEntries[static_cast<size_t>(i)];
    // The stored thumbnail was sized to this same box, so fitting it again gives its centred place
    // in the cell.
    const QRect image = Fitted(entry.Preview.Picture, ImageRect(cell));
    painter.drawImage(image, entry.Thumbnail);
    painter.setPen(palette().color(QPalette::WindowText));
    // The name strip runs from the thumbnail's left edge to the cell's right edge just below the
    // image; the clip keeps long names inside it.
    const QRect strip(image.left(), image.bottom() + 1, cell.right() - image.left(), kNameHeight);
    painter.save();
    painter.setClipRect(strip);
    painter.drawText(strip, Qt::AlignLeft | Qt::AlignTop, entry.Preview.LabelName);
    painter.restore();
  }
  painter.end();
  QPainter(viewport()).drawImage(0, 0, page);
}

void TMVFilePreview::mousePressEvent(QMouseEvent* event) {
  setFocus();
  const int columns = std::max(1, Columns());
  const int first = verticalScrollBar()->value();
  for (int i = first * columns; i < Count(); ++i) {
    // A click outside every cell changes only the focus.
    if (Cell(i % columns, i / columns - first).contains(event->position().toPoint())) {
      SelectAndNotify(i);
      return;
    }
  }
}

void TMVFilePreview::keyPressEvent(QKeyEvent* event) {
  const int columns = std::max(1, Columns());
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_PageUp:
      // SelectAndNotify clamps at the ends, so Left on entry 0 stays on 0 and Right on the last
      // entry stays there.
      SelectAndNotify(FSelected - 1);
      break;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
      SelectAndNotify(FSelected + 1);
      break;
    case Qt::Key_Up:
      // Up moves only when a row exists above; Down relies on the clamp, so from the last row it
      // lands on the last entry.
      if (FSelected >= columns) SelectAndNotify(FSelected - columns);
      break;
    case Qt::Key_Down:
      SelectAndNotify(FSelected + columns);
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
  }
}

void TMVFilePreview::Select(int index) { SelectAndNotify(index); }

void TMVFilePreview::SelectAndNotify(int index) {
  if (FEntries.empty()) return;
  // Clamped to the entries: with 10 entries index 12 selects 9. The scroll value then becomes the
  // selection's row, making it the top shown row.
  FSelected = std::clamp(index, 0, Count() - 1);
  verticalScrollBar()->setValue(FSelected / std::max(1, Columns()));
  viewport()->update();
  if (OnSelect) OnSelect(this);
}

// paintEvent reads the scroll value itself, so a scroll only needs a repaint.
void TMVFilePreview::scrollContentsBy(int, int) { viewport()->update(); }
