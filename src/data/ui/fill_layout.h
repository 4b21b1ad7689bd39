#pragma once

// Where record entry puts the control of each field: columns of controls
// from the top left, a new column when a control would end too low.

#include <QPoint>

class TFillLayout {
 public:
  // Heights a control needs when deciding whether it fits.
  static constexpr int kOneLine = 43;
  static constexpr int kNote = 108;
  static constexpr int kImage = 139;

  // The top left of a control needing height; the next one goes below.
  QPoint Place(int height);
  // Moves down by the space the placed control takes.
  void Advance(int dy) { FY += dy; }
  int X() const { return FX; }
  int Y() const { return FY; }

 private:
  static constexpr int kStart = 8;
  static constexpr int kColumnStep = 336;
  static constexpr int kBottom = 340;
  int FX = kStart;
  int FY = kStart;
};

// The height to fit and the space taken by a field of a type code.
int FillFitHeight(int typeCode);
