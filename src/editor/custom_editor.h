#pragma once

// The design editor: shows one label document at a zoom between two rulers,
// paints it from three cached layers (background, elements, selection) and
// is the document's editor link. TMVEditor is the form the main window uses.

#include <QByteArray>
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <functional>
#include <vector>

#include "editor/base_inspector.h"
#include "editor/editor_types.h"
#include "editor/grid.h"
#include "editor/marker_images.h"
#include "editor/rulers.h"
#include "model/editor_link.h"

class QPainter;
class QScrollArea;
class TMVBackLab;
class TMVCustomLab;
class TMVCustomLayout;
class TMVLeftRuler;
class TMVMargin;
class TMVTopRuler;

// How many times each layer was drawn again, for tests and measurements.
struct TMVLayerRecordings {
  int Background = 0;
  int Elements = 0;
  int Selection = 0;
};

class TMVCustomEditor : public QFrame, public TMVEditorLink {
  Q_OBJECT

 public:
  explicit TMVCustomEditor(QWidget* parent = nullptr);
  ~TMVCustomEditor() override;

  // The document, not owned. SetMarvik ignores none and the same document.
  TMVCustomLab* Marvik() const { return FLab; }
  void SetMarvik(TMVCustomLab* lab);
  // The document is going away: stop drawing and forget it.
  void ForgetMarvik();

  // Screen pixels per inch, read from the screen at creation.
  int DPIX() const { return FDPIX; }
  int DPIY() const { return FDPIY; }
  void SetScreenResolution(int dpiX, int dpiY);

  // The property inspector showing the selection; not owned, forgotten
  // when it is destroyed.
  TMVBaseInspector* Inspector() const { return FInspector; }
  void SetInspector(TMVBaseInspector* inspector) {
    FInspector = inspector;
    if (inspector) inspector->SetEditor(this);
  }

  // Published properties.
  void SetShowMarks(bool value);
  void SetMarkColor(TColor value);
  TMVDrawTool DrawTool() const { return FDrawTool; }
  void SetDrawTool(TMVDrawTool tool);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  bool AllowEdit() const { return FAllowEdit; }
  void SetAllowEdit(bool value);
  TMVGrid& Grid() { return FGrid; }
  const TMVGrid& Grid() const { return FGrid; }
  TMVSnap Snap() const { return FSnap; }
  void SetSnap(TMVSnap value) { FSnap = value; }
  TMVZoom Zoom() const { return FZoom; }
  void SetZoom(TMVZoom zoom);
  TMVRulers& Rulers() { return FRulers; }
  const TMVRulers& Rulers() const { return FRulers; }
  TMVineMove LineMove() const { return FLineMove; }
  void SetLineMove(TMVineMove value) { FLineMove = value; }
  bool ShowLines() const { return FShowLines; }
  void SetShowLines(bool value) { FShowLines = value; }
  TMVSelectStyle SelectStyle() const { return FSelectStyle; }
  void SetSelectStyle(TMVSelectStyle value);
  TColor SelColor() const { return FSelColor; }
  void SetSelColor(TColor value);
  TColor SelMultiColor() const { return FSelMultiColor; }
  void SetSelMultiColor(TColor value) { FSelMultiColor = value; }
  TMVAction Action() const { return FAction; }
  // The scale factor, 1.0 = real size.
  double Scale() const { return F; }

  // Drawing is suspended (and undo grouped) between BeginUpdate and EndUpdate.
  void BeginUpdate();
  void EndUpdate(bool inspect = false);
  bool IsDrawing() const override { return FDraw; }
  void UpdateEditor(bool inspect) override;
  // Asks for the canvas to be repainted.
  void Paint();
  // Rebuilds the flagged layers now, which also queues the selection's handles.
  void ComposeFrame();
  // Draws the frame: the top layer, the handles and markers, the overlay.
  void PaintFrame(QPainter& p) const;
  // The frame as the canvas shows it.
  QImage FrameImage();
  // Marks layers for rebuilding at the next frame.
  void MarkLayers(bool elements, bool selection);
  const TMVLayerRecordings& Recordings() const { return FRecordings; }

  // Pixel -> label position in the document's unit.
  float WorldX(int32_t xs) const;
  float WorldY(int32_t ys) const;

  // Selection: an ordered list, the first entry is the primary element.
  void AddToSelection(TMVElement* element);
  bool DeleteFromSelection(TMVElement* element);
  void ClearSelection() override;
  void SetSelect(TMVElement* element);
  // Adds elements in their order, raising one selection change.
  void SelectElements(const std::vector<TMVElement*>& elements);
  int GetSelectedCount() const { return static_cast<int>(ElementsSelected.size()); }
  TMVElement* GetSelect() const { return ElementsSelected.empty() ? nullptr : ElementsSelected.front(); }
  // 1-based; nullptr outside 1 ... count.
  TMVElement* GetSelected(int n) const;

  // Data markers queued while the elements draw (canvas pixels); handles and
  // line-tool references are queued in the document's lists.
  const std::vector<TMvSim>& DataMarks(bool selected) const { return selected ? FSymbolSelArray : FSymbolArray; }

  // Child controls.
  TMVBackLab* BackLab() const { return FBackLab; }
  TMVTopRuler* TopRuler() const { return FTopRuler; }
  TMVLeftRuler* LeftRuler() const { return FLeftRuler; }
  QScrollArea* Scroller() const { return FScroll; }
  // The scroll box's client size without scroll bars, which the fit modes fill.
  TSize ScrollClientSize() const;
  // Places rulers and scroll box after a change of the rulers' size or visibility.
  void LayoutControls();

  // The mouse and the keyboard on the canvas, in canvas pixels; global is
  // the same point on the screen.
  void LabelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y, QPoint global = {});
  void LabelMouseMove(int x, int y);
  void LabelMouseUp(Qt::MouseButton button, int x, int y, QPoint global = {});
  void LabelDblClick();
  // False when the key means nothing to the canvas.
  bool LabelKeyDown(int key, Qt::KeyboardModifiers modifiers);
  // Drops a drag or band in progress; dragged elements go back.
  void CancelDrag();
  // A pixel point on the grid when snapping to it.
  TPoint SnapPixel(TPoint p) const;
  // The topmost element at a pixel point.
  TMVElement* ElementAtPixel(TPoint p) const;
  // Where the last right click was, for pasting there.
  TPoint PopupPoint() const { return FPopupPoint; }

  // Selection commands, each one undo step.
  void AlignPos(TMVAlignPos algPos);
  void SameWidth();
  void SameHeight();
  void SpaceHorizontal();
  void SpaceVertical();
  // gap in the document's unit.
  void SpaceHorizontal(float gap);
  void SpaceVertical(float gap);
  void SelecBringToFront();
  void SelecSendToBack();
  void SelectAll();
  void DeleteSelection();
  // The element clipboard, private to the editor.
  void CopySelection();
  void CutSelection();
  // At canvas pixel (x, y); at 0, 0 the copies land a little right of and
  // below their originals (cut elements where they were).
  void PasteSelection(int x = 0, int y = 0);
  void EmptyCopied();
  bool GetElementsCopied() const { return !TempStream.isEmpty(); }

  // Events, sender first. posX, posY: screen coordinates.
  std::function<void(TMVCustomEditor*, int x, int y, int posX, int posY, float xValue, float yValue)> OnLabelMouseDown;
  std::function<void(TMVCustomEditor*, int x, int y, int posX, int posY, float xValue, float yValue)> OnLabelMouseUp;
  std::function<void(TMVCustomEditor*, int x, int y, float xValue, float yValue)> OnLabelMouseMove;
  std::function<void(TMVCustomEditor*, bool select, int x, int y, int posX, int posY)> OnRightMouse;
  std::function<void(TMVCustomEditor*, TMVElement* inserted)> OnBeforeInsert;
  // After an insertion tool placed its element, selected and drawn.
  std::function<void(TMVCustomEditor*, TMVElement* inserted)> OnInserted;
  std::function<void(TMVCustomEditor*, TMVDrawTool oldTool, TMVDrawTool newTool)> OnChangeDrawTool;
  std::function<void(TMVCustomEditor*)> OnSelect;
  std::function<void(TMVCustomEditor*)> OnSelectChange;
  std::function<void(TMVCustomEditor*)> OnSelectDblClick;

  // The document's editor link.
  void RequestRepaint(TMVRepaintKind kind, bool redraw, const QString& propName) override;
  void LabelSizeChanged() override;
  int32_t LabelToPixelX(int32_t x) const override;
  int32_t LabelToPixelY(int32_t y) const override;
  int32_t PixelToLabelX(int32_t px) const override;
  int32_t PixelToLabelY(int32_t py) const override;
  TSize CanvasSize() const override { return FCanvas; }
  bool SnapsToGrid() const override { return FSnap == TMVSnap::snGrid; }
  int32_t GridStepX() const override { return FGrid.IncXRaw(); }
  int32_t GridStepY() const override { return FGrid.IncYRaw(); }
  void Select(TMVElement* element) override { SetSelect(element); }
  void Unselect(TMVElement* element) override { DeleteFromSelection(element); }
  int SelectedCount() const override { return GetSelectedCount(); }
  void DrawSelectionMarks(TMVElement& element, TMVSurface& surface, const TMVSelectionMarks& marks) override;
  bool ShowMarks() const override { return FShowMarks; }
  void AddDataMark(TPoint pixel, bool selected) override {
    if (FShowMarks)
      (selected ? FSymbolSelArray : FSymbolArray).push_back({static_cast<uint16_t>(TMVMarker::mkData), pixel});
  }
  TColor MarkColor() const override { return FMarkColor; }
  bool GuideDragging() const override { return FDrawAlign; }
  void ShowGuideMarkers(bool show) override { FRulers.SetShowAlign(show); }
  void MoveGuideMarkers(int32_t alignX, int32_t alignY) override;
  void ClearRulerSelection() override { FRulers.Data().SetCoorSelect(0, 0, 0, 0); }
  TMVEditorFileSettings FileSettings() const override;
  void ApplyFileSettings(const TMVEditorFileSettings& settings) override;
  TColor BackgroundColor() const override { return FColor; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Canvas size and scale for the zoom; scroll positions back to 0.
  void RecomputeCanvas();
  void RebuildLayers();
  void RecordBackground();
  void RecordElements();
  void RecordSelection();
  // The primary element's box on the rulers; none unless exactly one is selected.
  void ShowSelectionOnRulers();
  void SyncRulerUnits();
  void ClearLineReferences();
  void ChooseDragMode();
  void DrawOverlay(QPainter& p) const;

  // Undo: the elements as one step of a kind, recording then left idle
  // while they change; EndStep makes the next change a step of its own.
  void RecordStep(const std::vector<TMVElement*>& elements, int16_t kind);
  void EndStep();
  // After a command: the step closed, the document modified, repainted.
  void FinishCommand();

  // Mouse handling.
  void SelectionMouseDown(TPoint pt, bool shift);
  bool StartSingleDrag(TPoint pt, bool shift);
  void BeginDrag(TPoint pt, TPoint offset);
  void DragTo(TPoint pt);
  void ResizeTo(TMVElement& e, TPoint p);
  void EndDrag();
  void SelectInBand(const TRect& band, bool touching);
  void RightMouseDown(TPoint pt, QPoint global);
  void ShowHoverCursor(TPoint pt);
  // The end of a line drawn orthogonally from org towards p.
  static TPoint Orthogonal(TPoint org, TPoint p);
  // Layout dividers: dtColumn or dtRow under pt (dtMove for none).
  TMVDragType DividerAt(TPoint pt, int* index = nullptr) const;
  bool StartDividerDrag(TPoint pt);
  void DividerTo(TPoint p);
  // A dropped or abandoned divider gives the selection back to its layout.
  void EndDividerDrag();
  // Alignment lines.
  bool ShowsAlignLines() const;
  void RefreshAlignLines();
  void MovingAlignLines(const TMVElement& e, const TRect& box);
  void SnapToAlignLines(TMVElement& e);
  // Insertion.
  TMVElement* CreateForTool();
  void InsertAtPoint(TPoint p);
  void InsertBand(TPoint org, TPoint end);
  void InsertElement(TMVElement* e);
  // Pasted copies of members join the pasted copy of their layout.
  void JoinPastedLayouts(const std::vector<TMVElement*>& pasted, const std::vector<int>& records);
  // Line tools.
  TMVElement* LineReference() const;
  void LineToolClick(TPoint pt);
  // Commands sharing one body for both axes.
  void SameSize(bool width);
  void Space(bool horizontal);
  void Space(bool horizontal, float gap);
  void MoveInStack(bool front);
  void RaiseSelectChange();
  // The rulers' guide drag: begins, moves a guide, ends.
  void GuideDragBegins();
  void GuideMoved();
  void GuideDragEnds();

  TMVCustomLab* FLab = nullptr;
  QPointer<TMVBaseInspector> FInspector;
  bool FDraw = true;
  double F = 1.0;
  int FDPIX;
  int FDPIY;
  TSize FCanvas{300, 200};
  TMVRulers FRulers;
  TMVGrid FGrid;
  TMVSnap FSnap = TMVSnap::snNone;
  TMVZoom FZoom = TMVZoom::zm100;
  TMVDrawTool FDrawTool = TMVDrawTool::dwSelection;
  TMVineMove FLineMove = TMVineMove::lmNone;
  TMVAction FAction = TMVAction::acNone;
  bool FAllowEdit = true;
  bool FShowLines = false;
  TColor FColor = clWindow;
  TColor FSelColor = clRed;
  TColor FSelMultiColor = 0x808080;
  TColor FMarkColor = 16748083;
  bool FShowMarks = true;
  TMVSelectStyle FSelectStyle = TMVSelectStyle::ssRect;
  TMVCustomLayout* FSelectLayout = nullptr;

  QScrollArea* FScroll = nullptr;
  QWidget* FScrollContent = nullptr;
  TMVBackLab* FBackLab = nullptr;
  TMVMargin* FBotMargin = nullptr;
  TMVMargin* FRightMargin = nullptr;
  TMVTopRuler* FTopRuler = nullptr;
  TMVLeftRuler* FLeftRuler = nullptr;

  // The three layers, each holding those below it: the background; the
  // unselected elements with their data markers; the selected elements.
  QImage FBackImage;
  QImage FUnderSelection;
  QImage FWithSelection;
  bool FSelBlank = true;  // nothing selected: the frame is FUnderSelection
  bool FPaintBack = true;
  bool FPaintEle = true;
  bool FPaintSel = true;
  // The guides move to the selection layer while one is dragged.
  bool FDrawAlign = false;
  TMVLayerRecordings FRecordings;

  std::vector<TMvSim> FSymbolArray;
  std::vector<TMvSim> FSymbolSelArray;
  std::vector<TMVElement*> ElementsSelected;

  TPoint FPopupPoint;
  // The line tools' reference by serial, its own selection type, and the
  // first click in label units.
  uint32_t FRefSerial = 0;
  TMVSelType FRefSelType = TMVSelType::stLine;
  TPoint FRefPoint1;

  QByteArray TempStream;
  bool FCutEle = false;
  // Per clipboard record: whether it was a layout's member, the record of
  // that layout when it was copied too (-1 for none), and its cell there.
  struct TMVCopiedCell {
    bool Member = false;
    int Layout = -1;
    uint16_t Row = 0;
    uint16_t Col = 0;
  };
  std::vector<TMVCopiedCell> FCopiedCells;
};

class TMVEditor : public TMVCustomEditor {
  Q_OBJECT

 public:
  using TMVCustomEditor::TMVCustomEditor;
};
