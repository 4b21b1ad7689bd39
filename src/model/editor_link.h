#pragma once

// What the document asks of the design editor linked to it. The Qt editor
// implements it; without a linked editor the document skips every call.

#include <QString>

#include "model/model_types.h"
#include "surface/color.h"
#include "surface/geometry.h"

class TMVElement;
class TMVSurface;

// Editor settings kept in label files.
struct TMVEditorFileSettings {
  TMVSnap Snap = TMVSnap::snNone;
  TColor GridColor = clRed;
  int32_t GridStepX = 1000;
  int32_t GridStepY = 1000;
  bool GridShown = false;
  TColor SelColor = clRed;
};

// What a repaint request asks of the editor. The values are the kinds the
// document has always passed; the three bitmap kinds also refresh the
// editor's label bitmap.
enum class TMVRepaintKind : uint8_t {
  rkAll = 0,  // rebuild the background, repaint elements and selection
  rkBackground = 1,
  rkElements = 2,
  rkSelection = 3,
  rkElementsBitmap = 4,
  rkSelectionBitmap = 5,
  rkLayersBitmap = 6,  // elements and selection
};

// The layer an element's change shows on: the selection layer while it is
// selected, else the elements layer; `bitmap` adds the bitmap refresh.
constexpr TMVRepaintKind LayerRepaint(bool selected, bool bitmap = false) {
  if (bitmap) return selected ? TMVRepaintKind::rkSelectionBitmap : TMVRepaintKind::rkElementsBitmap;
  return selected ? TMVRepaintKind::rkSelection : TMVRepaintKind::rkElements;
}

// Arguments of the selection marks an element asks the editor to draw.
struct TMVSelectionMarks {
  bool Selected = false;
  bool Data = false;
  int32_t Angle = 0;
  TRect Frame;   // label units
  TRect Border;  // editor pixels
  bool Handles = true;
  bool Cross = false;
};

class TMVEditorLink {
 public:
  virtual ~TMVEditorLink() = default;

  virtual void RequestRepaint(TMVRepaintKind kind, bool redraw, const QString& propName) = 0;
  // The label size changed: recompute the canvas and repaint everything.
  virtual void LabelSizeChanged() = 0;
  virtual void UpdateEditor(bool inspect) = 0;
  virtual bool IsDrawing() const = 0;

  // Label (1/100 mm) <-> canvas pixels.
  virtual int32_t LabelToPixelX(int32_t x) const = 0;
  virtual int32_t LabelToPixelY(int32_t y) const = 0;
  virtual int32_t PixelToLabelX(int32_t px) const = 0;
  virtual int32_t PixelToLabelY(int32_t py) const = 0;
  virtual TSize CanvasSize() const = 0;

  // Grid snapping (steps in 1/100 mm).
  virtual bool SnapsToGrid() const = 0;
  virtual int32_t GridStepX() const = 0;
  virtual int32_t GridStepY() const = 0;

  // Selection kept by the editor.
  virtual void Select(TMVElement* element) = 0;
  virtual void Unselect(TMVElement* element) = 0;
  virtual void ClearSelection() = 0;
  virtual int SelectedCount() const = 0;

  // Marks drawn for an element in the editor.
  virtual void DrawSelectionMarks(TMVElement& element, TMVSurface& surface, const TMVSelectionMarks& marks) = 0;
  virtual bool ShowMarks() const = 0;
  // A data mark at a pixel position, for elements whose parts are bound one
  // by one (the editor marks a whole data-bound element from its marks).
  virtual void AddDataMark(TPoint /*pixel*/, bool /*selected*/) {}
  virtual TColor MarkColor() const = 0;

  // Rulers: background guides and the selected element's coordinates.
  // While a guide is dragged by its marker the editor draws the guides on
  // the selection layer, and the marker already follows the mouse.
  virtual bool GuideDragging() const = 0;
  virtual void ShowGuideMarkers(bool show) = 0;
  virtual void MoveGuideMarkers(int32_t alignX, int32_t alignY) = 0;
  virtual void ClearRulerSelection() = 0;

  virtual TMVEditorFileSettings FileSettings() const = 0;
  virtual void ApplyFileSettings(const TMVEditorFileSettings& settings) = 0;
  virtual TColor BackgroundColor() const = 0;
};
