/*
 * Hosts the design editor. It places two rulers around a scroll area whose content widget holds
 * the label canvas and two margin strips. It converts between the label's raw units and canvas
 * pixels. Zoom, resolution, resize and label-size changes all pass through RecomputeCanvas, which
 * sizes the canvas, resets scrolling and flags the cached layers. Those changes are usually
 * followed by UpdateEditor. The rulers' data object calls back into the editor for guide drags,
 * and each drawing tool selects its cursor through kToolCursors.
 */
#include "editor/custom_editor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <array>
#include <cmath>

#include "common/arith.h"
#include "editor/back_lab.h"
#include "editor/canvas_geometry.h"
#include "editor/cursors.h"
#include "editor/margin.h"
#include "editor/ruler_control.h"
#include "model/custom_lab.h"
#include "model/element.h"

namespace {
// The canvas keeps this border inside the scroll box on every side.
constexpr int kBorder = 12;

// Falls back to 96 when there is no screen or it reports a non-positive value. For example, a
// reading of 95.8 rounds to 96.
int ScreenDpi(bool horizontal) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 96;
  const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
  return dpi > 0 ? static_cast<int>(std::lround(dpi)) : 96;
}

// The canvas cursor of each drawing tool, by ordinal (0: the arrow of the
// selection tool).
constexpr std::array kToolCursors{crLine,    crRect,      crText,   crBarCode, 0,          crSymbol, crAddText,
                                  crImage,   crParagraph, crTable,  crAskText, crPolyText, crLayout, crRefLine,
                                  crRefLine, crRefLine,   crPdf417, crQRCode,  crQRCode};
// This check requires one entry per drawing tool, from ordinal 0 to dwQRCode, so adding a tool
// means adding its cursor here.
static_assert(kToolCursors.size() == static_cast<size_t>(TMVDrawTool::dwQRCode) + 1);
}  // namespace

TMVCustomEditor::TMVCustomEditor(QWidget* parent)
    : QFrame(parent), FDPIX(ScreenDpi(true)), FDPIY(ScreenDpi(false)), FRulers(FDPIX, FDPIY) {
  setFrameShape(QFrame::NoFrame);
  FTopRuler = new TMVTopRuler(this);
  FLeftRuler = new TMVLeftRuler(this);
  FScroll = new QScrollArea(this);
  FScroll->setFrameShape(QFrame::NoFrame);
  FScroll->setWidgetResizable(false);
  FScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The content widget is created without a parent; setWidget below hands it to the scroll area.
  FScrollContent = new QWidget;
  FScrollContent->setAutoFillBackground(true);
  FBackLab = new TMVBackLab(this, FScrollContent);
  FBackLab->move(kBorder, kBorder);
  FBotMargin = new TMVMargin(FScrollContent);
  FRightMargin = new TMVMargin(FScrollContent);
  FScroll->setWidget(FScrollContent);
  FScroll->viewport()->setAutoFillBackground(true);
  // The rulers follow the scroll box.
  connect(FScroll->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int v) { FTopRuler->SetFirstPos(v); });
  connect(FScroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) { FLeftRuler->SetFirstPos(v); });

  FRulers.OnResize = [this] { LayoutControls(); };
  // A grid change repaints only the elements layer, not the selection layer.
  FGrid.OnChange = [this] {
    MarkLayers(true, false);
    UpdateEditor(false);
  };
  TMVDataRuler& data = FRulers.Data();
  data.FAlignToSelecEvent = [this](TMVDataRuler*) { GuideDragBegins(); };
  data.FBackSurfEvent = [this](TMVDataRuler*) { GuideMoved(); };
  data.FAlignToElementEvent = [this](TMVDataRuler*, Qt::MouseButton) { GuideDragEnds(); };
  FTopRuler->SetData(&data);
  FLeftRuler->SetData(&data);

  // The document is still null here, so this only sets up the palettes and margins.
  SetColor(FColor);
  resize(400, 300);
  // The layout must come first, because RecomputeCanvas reads the scroll area's viewport size for
  // the fit modes.
  LayoutControls();
  RecomputeCanvas();
}

TMVCustomEditor::~TMVCustomEditor() {
  // Drawing is stopped so that nothing paints while child widgets and the document link are torn
  // down.
  FDraw = false;
  // The rulers are deleted after the data ruler they draw from.
  FTopRuler->SetData(nullptr);
  FLeftRuler->SetData(nullptr);
  if (!FLab) return;
  // Without an editor nothing is selected.
  for (TMVElement* e : ElementsSelected) e->SetIsSelected(false);
  FLab->SetEditor(nullptr);
}

void TMVCustomEditor::SetMarvik(TMVCustomLab* lab) {
  // Null and the current document are both ignored, so the old document is never detached without
  // a replacement.
  if (!lab || lab == FLab) return;
  if (FLab) FLab->SetEditor(nullptr);
  FLab = lab;
  FLab->SetEditor(this);
  FGrid.SetMarvik(lab);
  const TMVBackSurf& back = FLab->BackSurf();
  TMVDataRuler& data = FRulers.Data();
  data.ShowAlign = back.ShowAlign();
  SyncRulerUnits();
  data.PutAlignX(back.AlignX(), false);
  data.PutAlignY(back.AlignY(), false);
  // The guide settings are read from the new document's background and pushed to the rulers before
  // the canvas is sized.
  data.Redraw();
  RecomputeCanvas();
  UpdateEditor(false);
}

void TMVCustomEditor::ForgetMarvik() {
  FDraw = false;
  FLab = nullptr;
  FGrid.SetMarvik(nullptr);
  // The list is emptied without calling SetIsSelected on the elements, unlike the destructor.
  ElementsSelected.clear();
  FSelectLayout = nullptr;
}

void TMVCustomEditor::SetScreenResolution(int dpiX, int dpiY) {
  // Values below 1 become 1.
  FDPIX = std::max(1, dpiX);
  FDPIY = std::max(1, dpiY);
  FRulers.Data().SetResolution(FDPIX, FDPIY);
  RecomputeCanvas();
  UpdateEditor(false);
}

void TMVCustomEditor::LayoutControls() {
  // The rulers take a strip t pixels thick along the top and left; the max calls keep sizes at
  // zero when the editor is smaller than the strip.
  const int t = FRulers.Thickness();
  FTopRuler->setGeometry(0, 0, width(), t);
  FLeftRuler->setGeometry(0, t, t, std::max(0, height() - t));
  FScroll->setGeometry(t, t, std::max(0, width() - t), std::max(0, height() - t));
}

TSize TMVCustomEditor::ScrollClientSize() const {
  // The maximum viewport size is the area without scroll bars, so the fit modes do not change when
  // bars appear.
  const QSize s = FScroll->maximumViewportSize();
  return {s.width(), s.height()};
}

void TMVCustomEditor::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  LayoutControls();
  RecomputeCanvas();
  UpdateEditor(false);
}

void TMVCustomEditor::RecomputeCanvas() {
  // Without a document the label size is empty, and CanvasGeometry works from that.
  const TSize label = FLab ? TSize{FLab->Measure().WidthRaw(), FLab->Measure().HeightRaw()} : TSize{};
  const TMVCanvasGeometry g = CanvasGeometry(FZoom, label, {FDPIX, FDPIY}, ScrollClientSize());
  F = g.Factor;
  FCanvas = g.Canvas;
  FBackLab->resize(FCanvas.cx, FCanvas.cy);
  // The content is the canvas plus a 12-pixel border on each side. For example, a 300 by 200
  // canvas gives 324 by 224.
  FScrollContent->resize(FCanvas.cx + 2 * kBorder, FCanvas.cy + 2 * kBorder);
  // The right strip covers the full height, including the corner; the bottom strip stops where the
  // right strip begins.
  FRightMargin->setGeometry(FCanvas.cx + kBorder, 0, kBorder, FCanvas.cy + 2 * kBorder);
  FBotMargin->setGeometry(0, FCanvas.cy + kBorder, FCanvas.cx + kBorder, kBorder);
  // New sizes invalidate old scroll offsets, so both bars return to the origin and the rulers
  // restart from there.
  FScroll->horizontalScrollBar()->setValue(0);
  FScroll->verticalScrollBar()->setValue(0);
  FRulers.Data().SetFactor(F);
  FTopRuler->SetPosT(-1);
  FLeftRuler->SetPosT(-1);
  FTopRuler->ResetFirstPos();
  FLeftRuler->ResetFirstPos();
  FPaintBack = true;
  FBackLab->RefLines.clear();
  // The background is flagged directly above; this flags the other two layers.
  MarkLayers(true, true);
}

void TMVCustomEditor::SetZoom(TMVZoom zoom) {
  if (zoom == FZoom) return;
  FZoom = zoom;
  RecomputeCanvas();
  UpdateEditor(false);
}

void TMVCustomEditor::LabelSizeChanged() {
  RecomputeCanvas();
  UpdateEditor(false);
}

void TMVCustomEditor::SetColor(TColor value) {
  FColor = value;
  // Both the viewport and the content get the colour, so the area outside the canvas matches the
  // editor.
  for (QWidget* w : {static_cast<QWidget*>(FScroll->viewport()), FScrollContent}) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, ToQColor(value));
    w->setPalette(palette);
  }
  FBotMargin->SetFillColor(value);
  FRightMargin->SetFillColor(value);
  // Round labels show the editor's colour around the disc.
  FPaintBack = true;
  Paint();
}

void TMVCustomEditor::SetDrawTool(TMVDrawTool tool) {
  if (tool == FDrawTool) return;
  // Any drag, action and line reference are cleared before OnChangeDrawTool runs, so its handler
  // sees an idle editor.
  CancelDrag();
  FAction = TMVAction::acNone;
  ClearLineReferences();
  const TMVDrawTool old = FDrawTool;
  if (OnChangeDrawTool) OnChangeDrawTool(this, old, tool);
  FDrawTool = FAllowEdit ? tool : TMVDrawTool::dwSelection;
  if (FDrawTool == TMVDrawTool::dwExtendLine || FDrawTool == TMVDrawTool::dwTrimLine)
    FAction = TMVAction::acSelRefLineOrRect;
  else if (FDrawTool == TMVDrawTool::dwJoinLines)
    FAction = TMVAction::acSelRefLine;
  // The selection tool maps to 0, which is below crText, so EditorCursor returns the arrow for it.
  FBackLab->setCursor(EditorCursor(kToolCursors[static_cast<size_t>(FDrawTool)]));
  FBackLab->DragMod = TMVDrag::drgNone;
}

void TMVCustomEditor::SetAllowEdit(bool value) {
  FAllowEdit = value;
  // SetDrawTool returns early when the tool is already dwSelection, so this is harmless if
  // repeated.
  if (!value) SetDrawTool(TMVDrawTool::dwSelection);
}

void TMVCustomEditor::SetSelColor(TColor value) {
  if (value == FSelColor) return;
  FSelColor = value;
  // The selection colour affects only the selection layer.
  MarkLayers(false, true);
  UpdateEditor(false);
}

void TMVCustomEditor::SetMarkColor(TColor value) {
  if (value == FMarkColor) return;
  FMarkColor = value;
  // Marks are drawn into the elements layer as well, so both layers are rebuilt.
  MarkLayers(true, true);
  UpdateEditor(false);
}

void TMVCustomEditor::SetShowMarks(bool value) {
  if (value == FShowMarks) return;
  FShowMarks = value;
  MarkLayers(true, true);
  UpdateEditor(false);
}

void TMVCustomEditor::SetSelectStyle(TMVSelectStyle value) {
  if (value == FSelectStyle) return;
  FSelectStyle = value;
  MarkLayers(false, true);
  UpdateEditor(false);
}

void TMVCustomEditor::BeginUpdate() {
  FDraw = false;
  // FDraw is a flag, not a counter: one EndUpdate ends any number of BeginUpdate calls. The undo
  // state is set to (0, 1) here and to (1, 1) in EndUpdate.
  if (FLab) FLab->SetUnReState(0, 1);
}

void TMVCustomEditor::EndUpdate(bool inspect) {
  FDraw = true;
  if (FLab) FLab->SetUnReState(1, 1);
  UpdateEditor(inspect);
}

int32_t TMVCustomEditor::LabelToPixelX(int32_t x) const {
  // MulDiv scales raw units by canvas pixels over label width. For example, x 500 on a 1000-wide
  // label shown 300 pixels wide gives 150.
  return FLab ? MulDiv(x, FCanvas.cx, FLab->Measure().WidthRaw()) : 0;
}
int32_t TMVCustomEditor::LabelToPixelY(int32_t y) const {
  return FLab ? MulDiv(y, FCanvas.cy, FLab->Measure().HeightRaw()) : 0;
}
int32_t TMVCustomEditor::PixelToLabelX(int32_t px) const {
  // The pixel-to-label direction divides by the canvas size, so an empty canvas yields 0.
  return FLab && FCanvas.cx > 0 ? MulDiv(px, FLab->Measure().WidthRaw(), FCanvas.cx) : 0;
}
int32_t TMVCustomEditor::PixelToLabelY(int32_t py) const {
  return FLab && FCanvas.cy > 0 ? MulDiv(py, FLab->Measure().HeightRaw(), FCanvas.cy) : 0;
}
// Pixels are converted to raw label units first, then to the document's display unit.
float TMVCustomEditor::WorldX(int32_t xs) const { return FLab ? FLab->InternalToUnits(PixelToLabelX(xs)) : 0.0f; }
float TMVCustomEditor::WorldY(int32_t ys) const { return FLab ? FLab->InternalToUnits(PixelToLabelY(ys)) : 0.0f; }

TMVEditorFileSettings TMVCustomEditor::FileSettings() const {
  TMVEditorFileSettings s;
  s.Snap = FSnap;
  s.GridColor = FGrid.Color();
  s.GridStepX = FGrid.IncXRaw();
  s.GridStepY = FGrid.IncYRaw();
  s.GridShown = FGrid.Show();
  s.SelColor = FSelColor;
  return s;
}

void TMVCustomEditor::ApplyFileSettings(const TMVEditorFileSettings& s) {
  // Called while a label is being read: the load repaints once it is complete.
  FSnap = s.Snap;
  FGrid.SetRaw(s.GridColor, s.GridStepX, s.GridStepY, s.GridShown);
  FSelColor = s.SelColor;
  // Only the layers are flagged; the repaint is left to the code that loads the label.
  MarkLayers(true, true);
}

void TMVCustomEditor::MoveGuideMarkers(int32_t alignX, int32_t alignY) {
  if (!FLab) return;
  TMVDataRuler& data = FRulers.Data();
  // The guides arrive in raw units and are converted to the document's unit, which the rulers work
  // in.
  data.PutAlignX(FLab->InternalToUnits(alignX), true);
  data.PutAlignY(FLab->InternalToUnits(alignY), true);
}
