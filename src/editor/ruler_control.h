#pragma once

// The two ruler controls beside the canvas. Each draws into its own bitmap
// from the shared data ruler, marks the mouse position and lets the user
// drag the background guide's marker along it.

#include <QImage>
#include <QWidget>

class TMVDataRuler;

class TMVRulerControl : public QWidget {
  Q_OBJECT

 public:
  // Attaches to a data ruler (nullptr detaches) and takes its redraw event.
  void SetData(TMVDataRuler* data);

  // Mouse mark in ruler pixels, -1 = none.
  int Mark() const { return FPos; }
  // Marks the canvas pixel v; a negative v removes the mark.
  void SetPosT(int v);
  int FirstPos() const { return FFirstPos; }
  void SetFirstPos(int pos);
  void ResetFirstPos() { SetFirstPos(0); }
  bool Draging() const { return FDraging; }
  // The guide marker's hit rectangle.
  QRect AlignRect() const { return FAlRect; }
  int Thickness() const { return FTop ? height() : width(); }

 protected:
  TMVRulerControl(bool top, QWidget* parent);
  ~TMVRulerControl() override;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Redraw();

  const bool FTop;
  TMVDataRuler* FData = nullptr;
  QImage FOffScreen;
  int FPos = -1;
  int FFirstPos = 0;
  bool FDraging = false;
  QRect FAlRect;
};

class TMVTopRuler : public TMVRulerControl {
  Q_OBJECT
 public:
  explicit TMVTopRuler(QWidget* parent) : TMVRulerControl(true, parent) {}
};

class TMVLeftRuler : public TMVRulerControl {
  Q_OBJECT
 public:
  explicit TMVLeftRuler(QWidget* parent) : TMVRulerControl(false, parent) {}
};
