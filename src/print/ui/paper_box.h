#pragma once

// The paper box of the preview window: one page or two side by side, each
// on white paper over a grey shadow, or an empty white box.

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
  // While set (the window lays the box out), painting is skipped.
  bool CheckPaper = false;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct TCache {
    std::shared_ptr<const TMVPicture> Page;
    QImage Image;
  };
  static void PaintSheet(QPainter& painter, const QRect& r, const QRect& exposed,
                         const std::shared_ptr<const TMVPicture>& page, TCache& cache);

  std::shared_ptr<const TMVPicture> FLeft;
  std::shared_ptr<const TMVPicture> FRight;
  TCache FLeftSheet;
  TCache FRightSheet;
  bool FHasPages = false;
  bool FTwoPages = false;
};
