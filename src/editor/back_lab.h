#pragma once

// The label canvas: shows the frame the editor composes from its layers,
// keeps the handles of the selection, and reports the mouse to the editor.

#include <QWidget>
#include <array>
#include <vector>

#include "editor/editor_types.h"
#include "surface/geometry.h"

class TMVCustomEditor;

class TMVBackLab : public QWidget {
  Q_OBJECT

 public:
  TMVBackLab(TMVCustomEditor* editor, QWidget* parent);

  // Drag state the editor sets for the selection.
  bool Drawing = false;  // a band is being drawn
  bool Drag = false;     // an element drag is under way
  TMVDragType DragType = TMVDragType::dtMove;
  TMVDrag DragMod = TMVDrag::drgNone;
  TPoint Org;      // start of the drag or band
  TPoint MvPt;     // current end of the band
  TPoint DragOff;  // mouse offset from the dragged box or edge
  TRect DragRect;
  std::array<TRect, 4> R;  // side handles: left, right, top, bottom
  TRect RP1;               // line-end handles
  TRect RP2;
  // The dragged box as the mouse makes it, before it is put in order.
  TRect RawRect;
  // Pixel boxes of the selection when the drag started, in selection order.
  std::vector<TRect> StartBorders;
  std::vector<TPoint> StartPoints;  // first points, label units
  // The drag has not yet recorded its undo step: a click that moves nothing
  // leaves the history alone.
  bool UndoPending = false;
  // Layout divider drag: its index and the limits it moves strictly between.
  int ColRow = 0;
  int32_t MinPos = 0;
  int32_t MaxPos = 0;
  // The moving alignment matches: x1, y1, x2, y2 in label units, -1 for none.
  std::array<int32_t, 4> ChkPts{-1, -1, -1, -1};
  // Pixel segments of the alignment lines shown.
  std::vector<std::pair<TPoint, TPoint>> RefLines;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TMVCustomEditor* FEditor;
};
