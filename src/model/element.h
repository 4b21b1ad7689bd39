#pragma once

// The base of everything placed on a label: anchor points, the box it
// occupies, colours, pen, angle, flags, placement inside the label or a
// layout cell, the identifier, and the contracts by which the document and
// the editor drive it (setters, geometry, drawing, streaming).

#include <QString>
#include <cstdint>

#include "model/model_types.h"
#include "model/properties.h"
#include "surface/color.h"
#include "surface/drawing_tools.h"
#include "surface/geometry.h"

class TMVCustomLab;
class TMVCustomLayout;
class TMVReader;
class TMVSurface;
class TMVWriter;

// The two anchor points; the second is (-1, -1) for one-point elements.
struct TMVPoints {
  TPoint P1;
  TPoint P2;
};

// How SetFromRect turns a rectangle into anchor points.
enum class TMVPlacement : uint8_t {
  plTwoPoints,  // both corners (rectangles, images, paragraphs, tables, layouts)
  plLine,       // by the line's direction
  plCorner,     // FP1 at the corner that is top-left before rotation (codes, symbols)
  plTextAnchor  // FP1 at the text anchor for FAlign and the angle
};

class TMVElement : public TMVPersistent {
 public:
  explicit TMVElement(TMVCustomLab* owner);
  ~TMVElement() override;
  TMVElement(const TMVElement&) = delete;
  TMVElement& operator=(const TMVElement&) = delete;

  TMVCustomLab* Owner() const { return FOwner; }
  // Stable serial number: undo records refer to elements by it.
  uint32_t Serial() const { return FSerial; }
  void SetSerial(uint32_t serial) { FSerial = serial; }

  virtual TMVEle ElementType() const = 0;
  // Base name of new identifiers ("Text", "Barcode", ...).
  virtual QString IDStem() const = 0;
  virtual TMVPoints GetPoints() const = 0;
  // Draws at the label position po (1/100 mm) on surface for a target.
  virtual void Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) = 0;
  virtual TMVPlacement Placement() const;

  // Streaming: the kind byte, then the records of each class from the base down.
  void SaveToStream(TMVWriter& w) const;
  void LoadFromStream(TMVReader& r) { ReadRecord(r); }

  const TMVPropList& Properties() const override;
  static const TMVPropList& ClassProperties();
  // The published identifier, which every element kind lists in its own
  // place of the property order.
  static TMVPropInfo IDProperty();

  // Published properties (lengths in the document's unit).
  const QString& ID() const { return FID; }
  void SetID(const QString& id);
  // A new element's identifier: not an edit of the label.
  void SetIDRaw(const QString& id) { FID = id; }
  TColor Color() const { return FColor; }
  virtual void SetColor(TColor value);
  TColor BackColor() const { return FBackColor; }
  virtual void SetBackColor(TColor value);
  bool Transparent() const { return FTransparent; }
  virtual void SetTransparent(bool value);
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value);
  bool ShowBorder() const { return FShowBorder; }
  void SetShowBorder(bool value);
  float BorderRadio() const;
  void SetBorderRadio(float value);
  float PaddingX() const;
  void SetPaddingX(float value);
  float PaddingY() const;
  void SetPaddingY(float value);
  float PenWidth() const;
  void SetPenWidth(float value);
  bool Print() const { return FPrint; }
  void SetPrint(bool value);
  bool Locked() const { return FLocked; }
  void SetLocked(bool value);
  int32_t Angle() const { return FAngle; }
  virtual void SetAngle(int32_t value);
  float Margin() const;
  void SetMargin(float value);
  TMVEleAlign EleAlign() const { return FPLEleAlign; }
  virtual void SetEleAlign(TMVEleAlign value);
  float X1() const;
  virtual void SetX1(float value);
  float Y1() const;
  virtual void SetY1(float value);
  float X2() const;
  virtual void SetX2(float value);
  float Y2() const;
  virtual void SetY2(float value);

  // Internal values (1/100 mm) for the document, the editor and the file.
  TPoint P1() const { return FP1; }
  TPoint P2() const { return FP2; }
  void SetP1Raw(TPoint p) { FP1 = p; }
  void SetP2Raw(TPoint p) { FP2 = p; }
  int32_t PenWidthRaw() const { return FPenWidth; }
  void SetPenWidthRaw(int32_t v) { FPenWidth = v; }
  int32_t MarginRaw() const { return FMargin; }
  TPoint PaddingRaw() const { return FPadding; }
  int32_t FrameRadioRaw() const { return FFrameRadio; }
  int32_t TextD() const { return FTextD; }
  void SetTextD(int32_t v) { FTextD = v; }
  TPenStyle PenStyle() const { return FPenStyle; }
  void SetPenStyle(TPenStyle v) { FPenStyle = v; }
  TTextAlign Align() const { return FAlign; }
  void SetAlignRaw(TTextAlign a) { FAlign = a; }
  uint16_t Direction() const { return FDirection; }
  void SetDirection(uint16_t d) { FDirection = d; }
  TMVSelType SelType() const { return FSelType; }
  void SetSelType(TMVSelType t) { FSelType = t; }
  void SetAngleRaw(int32_t a) { FAngle = a; }
  void SetEleAlignRaw(TMVEleAlign a) { FPLEleAlign = a; }

  // Box in label coordinates and in editor pixels, set when drawing.
  const TRect& Frame() const { return FFrame; }
  void SetFrame(const TRect& r) { FFrame = r; }
  const TRect& Border() const { return FBorder; }
  virtual void SetBorder(const TRect& r);

  bool IsSelected() const { return GetIsSelected(); }
  void SetIsSelected(bool v) { FIsSelected = v; }
  virtual bool GetIsSelected() const { return FIsSelected; }

  // Layout membership.
  int32_t IDLayout = 0;
  uint16_t RowLayout = 0;
  uint16_t ColLayout = 0;
  void ClearLayout() {
    IDLayout = 0;
    RowLayout = 0;
    ColLayout = 0;
  }

  // Geometry.
  void SetFromRect(TPoint p, TPoint q, bool snap);
  void SetBoundsPixels(TRect rect, bool keep, bool snap);
  virtual void UpdateFromBorder();
  virtual void SetPoint1(int32_t x, int32_t y);
  virtual void SetPoint2(int32_t x, int32_t y);
  virtual void NormalizePoints();
  void Move(double dx, double dy);
  void ShiftBy(int32_t dx, int32_t dy);
  void AlignPos(TMVAlignPos algPos, int32_t pos, bool updateEditor);
  virtual bool PointInObject(TPoint pu) const;
  // Anchor and second point in pixels as SetFromRect would place them.
  TMVPoints GetHandlePoints(const TRect& rect) const;

  // Placement by EleAlign inside the label or the layout cell.
  void ApplyEleAlign(bool realign);
  void MatchTextAlign();
  // Empties owned sub-objects (parts, columns, rows) before a record is read again.
  virtual void ClearOwned() {}
  // Gives an element the user has just created the content it starts with;
  // one read from a file, the clipboard or the undo lists brings its own.
  virtual void AddFirstContent() {}
  // Called after the document turned the label by 90 degrees.
  virtual void Rotated() {}
  // Elements whose anchor is a text anchor follow their cell's corner.
  virtual bool FollowsTextAlign() const { return false; }
  // Point-placed elements whose extent turns with their angle (codes, symbols).
  bool IsCornerPlaced() const { return Placement() == TMVPlacement::plCorner; }

 protected:
  // Record readers and writers; overrides call the parent first.
  virtual void WriteRecord(TMVWriter& w) const;
  virtual void ReadRecord(TMVReader& r);

  // The common setter pattern: record undo, store, repaint (unless the
  // change does not show), mark modified. Returns false when nothing changed.
  template <class T>
  bool Change(T& field, const T& value, const char* propName, bool shows = true) {
    if (field == value) return false;
    RecordUndo();
    field = value;
    if (shows) Repaint(propName);
    Modified();
    return true;
  }
  // Records this element's state for undo; parts owned by an element record
  // their owner instead.
  virtual void RecordUndo();
  void Repaint(const char* propName, bool bitmap = false);
  void Modified();
  int32_t ToInternal(double v) const;
  float ToUnits(int32_t v) const;
  TSize LabelSize() const;
  int32_t SnapX(int32_t x) const;
  int32_t SnapY(int32_t y) const;
  bool EditorSnaps() const;

  // Whether to draw at all for this target (the Print flag and print kind).
  bool ShouldDraw(TMVDrawType drawType) const;
  // In the editor: store the drawn box, in label units and in pixels, and
  // let the editor draw the selection marks.
  void FinishEditorDraw(TMVSurface& surface, const TRect& frame, bool data, bool handles = true, bool cross = false);
  // Only the first half of FinishEditorDraw: the box in label units and in
  // pixels, for elements whose marks are not the editor's selection marks.
  void StoreEditorBox(const TRect& frame);
  // The anchor points SetFromRect gives for the rectangle p..q.
  TMVPoints PointsFromRect(TPoint p, TPoint q) const;
  // Snapped to the grid when the editor snaps, then clamped to the label.
  TPoint ClampToLabel(int32_t x, int32_t y) const;
  // The framed box of texts and symbols: BorderColor, PenWidth kept inside
  // (no line at width 0), BackColor unless transparent, corners rounded by
  // BorderRadio. `box` is in target coordinates, corners included.
  void DrawBorderBox(TMVSurface& surface, const TRect& box) const;
  // BackColor, or no fill when transparent.
  TMVBrush BackBrush() const { return {FBackColor, FTransparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid}; }
  // The editor's anchor mark: 0.5 mm each way from p, when marks are shown.
  void DrawAnchorCross(TMVSurface& surface, TPoint p) const;
  // The editor's lock mark: a dark red square of 8 screen pixels at `at`
  // with a yellow square inset by a quarter of its side.
  void DrawLockMark(TMVSurface& surface, TPoint at) const;
  // Hook after the text anchor followed the cell (tables recompute).
  virtual void AfterTextAlignMatched() {}

  TPoint FP1;
  TPoint FP2;
  TPoint FPadding;
  int32_t FFrameRadio = 0;
  TMVCustomLab* FOwner;
  bool FIsSelected = false;
  TRect FBorder;
  TRect FFrame;
  QString FID;
  int32_t FPenWidth = 10;
  int32_t FAngle = 0;
  TColor FBackColor = clWhite;
  TColor FBorderColor = clRed;
  TPenStyle FPenStyle = TPenStyle::psSolid;
  bool FShowBorder = false;
  bool FTransparent = true;
  bool FPrint = true;
  int32_t FTextD = 0;
  bool FLocked = false;
  TMVEleAlign FPLEleAlign = TMVEleAlign::eaNone;
  int32_t FMargin = 0;
  TMVSelType FSelType = TMVSelType::stPoint;
  uint16_t FDirection = 0;
  TColor FColor = clBlack;
  TTextAlign FAlign = TTextAlign::taLeBo;

 private:
  uint32_t FSerial = 0;
};
