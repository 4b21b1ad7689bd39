#pragma once

// The paper box of the preview window: one page or two side by side, each
// on white paper over a grey shadow, or an empty white box; one label of
// the left page may be marked by an outline.

#include <QImage>
#include <QWidget>
#include <memory>

class QPainter;
class TMVPicture;

class TMVPaperBox : public QWidget {
  Q_OBJECT

 public:
  explicit TMVPaperBox(QWidget* parent);

  // No pages: the box is plain white.
  void ShowNothing();
  // right is shown beside left (two-page mode) unless twoPages is false.
  void ShowPages(std::shared_ptr<const TMVPicture> left, std::shared_ptr<const TMVPicture> right, bool twoPages);
  const TMVPicture* Left() const { return FLeft.get(); }
  const TMVPicture* Right() const { return FRight.get(); }
  // Outlines part of the left page shown now (fractions of its width and
  // height) for as long as that page shows; an empty part marks nothing.
  void MarkLabel(const QRectF& part);
  // The mark in widget coordinates; empty when none shows.
  QRect Mark() const;
  // While set (the window lays the box out), painting is skipped.
  bool CheckPaper = false;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct TCache {
    std::shared_ptr<const TMVPicture> Page;
    QImage Image;
  };
  void PaintMark(QPainter& painter) const;
  static void PaintSheet(QPainter& painter, const QRect& r, const QRect& exposed,
                         const std::shared_ptr<const TMVPicture>& page, TCache& cache);

  std::shared_ptr<const TMVPicture> FLeft;
  std::shared_ptr<const TMVPicture> FRight;
  TCache FLeftSheet;
  TCache FRightSheet;
  std::shared_ptr<const TMVPicture> FMarkedPage;
  QRectF FMark;
  bool FHasPages = false;
  bool FTwoPages = false;
};
