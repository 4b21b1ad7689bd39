#pragma once

// A scrollable grid of thumbnails of every label file in one folder; the
// templates dialog shows a folder's templates with it. Files that do not
// load as labels are left out, and symbolic links are not followed.

#include <QAbstractScrollArea>
#include <QColor>
#include <functional>
#include <vector>

#include "app/preview/label_preview.h"

class TMVFilePreview : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TMVFilePreview(QWidget* parent = nullptr);

  // Shows the label files of folder; reloads only when the folder differs.
  void SetCurrentPath(const QString& folder);
  const QString& CurrentPath() const { return FPath; }
  // Reads the folder again.
  void Update();
  // The selected entry's file, empty when none is selected.
  QString GetFileName() const;
  int Count() const { return static_cast<int>(FEntries.size()); }
  int Selected() const { return FSelected; }
  const TMVLabelPreview& Entry(int index) const { return FEntries.at(static_cast<size_t>(index)).Preview; }
  // Selects index clamped to the entries, scrolls it into view and fires OnSelect.
  void Select(int index);

  void SetFileExt(const QString& pattern) { FFileExt = pattern; }
  void SetGap(int gap) { FGap = gap; }
  void SetImageSize(int width, int height);
  // 0 leaves the count to follow from the entries and the other count.
  void SetRows(int rows) { FRows = rows; }
  void SetCols(int cols) { FCols = cols; }
  void SetFrameColor(const QColor& color) { FFrameColor = color; }
  void SetSelectedColor(const QColor& color) { FSelectedColor = color; }
  int Columns() const;
  int RowCount() const;
  // The cell of relative column c and row r, counted from the first shown row.
  QRect Cell(int c, int r) const;

  // Fires whenever the selection changes and after every reload.
  std::function<void(TMVFilePreview*)> OnSelect;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  struct TEntry {
    TMVLabelPreview Preview;
    QImage Thumbnail;  // fitted to a cell once, when the folder is read
  };
  QRect ImageRect(const QRect& cell) const;
  void SelectAndNotify(int index);

  QString FPath;
  QString FFileExt = QStringLiteral("*.ETI");
  int FGap = 4;
  int FImageWidth = 60;
  int FImageHeight = 40;
  int FRows = 1;
  int FCols = 0;
  QColor FFrameColor{128, 128, 128};
  QColor FSelectedColor{255, 0, 0};
  std::vector<TEntry> FEntries;
  int FSelected = -1;
};
