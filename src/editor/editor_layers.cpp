// The editor's three layers and the composition of a frame. Each layer is
// rebuilt only when its flag is set. All three are kept as opaque images,
// each drawn over a copy of the one below: a recording of many elements
// costs more to replay on every frame than to draw once, a transparent layer
// costs a clear and a blend of the whole canvas, and a frame that only
// changes the selection draws nothing but the selected elements.

#include <QPainter>
#include <cstring>

#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "editor/marker_images.h"
#include "model/custom_lab.h"
#include "model/custom_layout.h"
#include "model/element.h"
#include "surface/painter_surface.h"

namespace {
// Bitmaps of the canvas size are reused from frame to frame: a fresh one
// would cost as much in page faults as the copy itself.
void CopyPixels(const QImage& from, QImage& to) {
  if (to.size() == from.size() && to.format() == from.format() && to.bytesPerLine() == from.bytesPerLine())
    std::memcpy(to.bits(), from.constBits(), static_cast<size_t>(from.sizeInBytes()));
  else
    to = from.copy();
}
}  // namespace

void TMVCustomEditor::MarkLayers(bool elements, bool selection) {
  FPaintEle = FPaintEle || elements;
  FPaintSel = FPaintSel || selection;
  Paint();
}

void TMVCustomEditor::Paint() {
  if (FDraw) FBackLab->update();
}

void TMVCustomEditor::RequestRepaint(TMVRepaintKind kind, bool, const QString& propName) {
  // Every request repaints at the next frame, which also refreshes the canvas
  // bitmap that the bitmap kinds ask for.
  switch (kind) {
    case TMVRepaintKind::rkAll:
      FPaintBack = true;
      MarkLayers(true, true);
      break;
    case TMVRepaintKind::rkBackground:
      FPaintBack = true;
      Paint();
      break;
    case TMVRepaintKind::rkElements:
    case TMVRepaintKind::rkElementsBitmap:
      MarkLayers(true, false);
      break;
    case TMVRepaintKind::rkSelection:
    case TMVRepaintKind::rkSelectionBitmap:
      MarkLayers(false, true);
      break;
    case TMVRepaintKind::rkLayersBitmap:
      MarkLayers(true, true);
      break;
  }
  // The inspector follows values changed on the canvas and by commands.
  if (FDraw && FInspector && !propName.isEmpty()) FInspector->RefreshProperty(propName);
}

void TMVCustomEditor::UpdateEditor(bool inspect) {
  Paint();
  ComposeFrame();
  SyncRulerUnits();
  // The drag mode and handles belong to the selection; a drag keeps its own.
  if (!FBackLab->Drag) ChooseDragMode();
  ShowSelectionOnRulers();
  if (inspect && FInspector) FInspector->Inspect();
}

void TMVCustomEditor::ComposeFrame() {
  if (FDraw && FLab) RebuildLayers();
}

// The top layer goes straight to the painter with the marks over it: a
// composed copy of the canvas would cost a full-canvas copy on every frame.
void TMVCustomEditor::PaintFrame(QPainter& p) const {
  const QImage& drawn = FSelBlank ? FUnderSelection : FWithSelection;
  if (!FLab || drawn.isNull()) {  // nothing to show, or no memory for the canvas
    p.fillRect(0, 0, FCanvas.cx, FCanvas.cy, Qt::white);
    return;
  }
  p.drawImage(0, 0, drawn);
  for (const TMvSim& m : FSymbolSelArray) p.drawImage(m.Pos.x, m.Pos.y, MarkerImage(TMVMarker::mkData));
  const bool several = GetSelectedCount() > 1;
  for (const TMvSel& h : FLab->SelectArray) {
    if (h.Tipo == skLineEnds) {
      const QImage& end = MarkerImage(several ? TMVMarker::mkGroupLineEnd : TMVMarker::mkLineEnd);
      p.drawImage(h.Pos1.x - 3, h.Pos1.y - 3, end);
      p.drawImage(h.Pos2.x - 3, h.Pos2.y - 3, end);
    } else if (h.Tipo == skHandles || h.Tipo == skGroupHandles) {
      const QImage& square = MarkerImage(h.Tipo == skHandles ? TMVMarker::mkHandle : TMVMarker::mkGroupHandle);
      p.drawImage(h.Pos1.x, h.Pos1.y, square);
      p.drawImage(h.Pos2.x, h.Pos2.y, square);
    }
  }
  // The reference kinds follow the order of their markers.
  for (const TMvSel& r : FLab->RefArray) {
    if (r.Tipo < rfTrimHorizontal || r.Tipo > rfReference) continue;
    const auto first = static_cast<int>(TMVMarker::mkTrimHorizontal);
    const QImage& image = MarkerImage(static_cast<TMVMarker>(first + r.Tipo - rfTrimHorizontal));
    p.drawImage(r.Pos1.x - 3, r.Pos1.y - 3, image);
    p.drawImage(r.Pos2.x - 3, r.Pos2.y - 3, image);
  }
  DrawOverlay(p);
}

QImage TMVCustomEditor::FrameImage() {
  ComposeFrame();
  if (FCanvas.cx <= 0 || FCanvas.cy <= 0) return {};
  QImage frame(FCanvas.cx, FCanvas.cy, QImage::Format_RGB32);
  QPainter p(&frame);
  PaintFrame(p);
  return frame;
}

// Each layer is drawn over a copy of the one below, so new elements below
// the selection bring the selection back too.
void TMVCustomEditor::RebuildLayers() {
  FLab->SetCurDrawType(TMVDrawType::tdLab);
  const QSize canvas(FCanvas.cx, FCanvas.cy);
  if (FBackImage.size() != canvas) FPaintBack = true;
  if (FUnderSelection.size() != canvas) FPaintEle = true;
  if (FPaintBack) {
    RecordBackground();
    FPaintBack = false;
    FPaintEle = true;
  }
  if (FPaintEle) {
    RecordElements();
    FPaintEle = false;
    FPaintSel = true;
  }
  if (FPaintSel) {
    RecordSelection();
    FPaintSel = false;
    ShowSelectionOnRulers();
  }
}

void TMVCustomEditor::RecordBackground() {
  const QSize canvas(FCanvas.cx, FCanvas.cy);
  if (FBackImage.size() != canvas) FBackImage = QImage(canvas, QImage::Format_RGB32);
  FBackImage.fill(Qt::white);
  TMVPainterSurface surface(&FBackImage);
  FLab->DrawBackground(surface, {0, 0, FCanvas.cx, FCanvas.cy}, TMVDrawType::tdLab);
  ++FRecordings.Background;
}

void TMVCustomEditor::RecordElements() {
  FSymbolArray.clear();
  ++FRecordings.Elements;
  CopyPixels(FBackImage, FUnderSelection);
  if (FUnderSelection.isNull()) return;
  const TSize label{FLab->Measure().WidthRaw(), FLab->Measure().HeightRaw()};
  {
    TMVPainterSurface surface(&FUnderSelection);
    surface.SetMapping({0, 0}, label, {0, 0}, FCanvas);
    FGrid.Draw(surface, label);
    FLab->DrawFrame(surface, {0, 0, label.cx, label.cy});
    const TMVBackSurf& back = FLab->BackSurf();
    if (back.ShowAlign() && !FDrawAlign) back.DrawGuides(surface);
    FLab->DrawElements(surface, {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  }
  QPainter p(&FUnderSelection);
  for (const TMvSim& m : FSymbolArray) p.drawImage(m.Pos.x, m.Pos.y, MarkerImage(TMVMarker::mkData));
}

void TMVCustomEditor::RecordSelection() {
  // Handles and references are queued again by the selected elements.
  FLab->SelectArray.clear();
  FLab->RefArray.clear();
  FSymbolSelArray.clear();
  FBackLab->R = {};
  ++FRecordings.Selection;
  const TMVBackSurf& back = FLab->BackSurf();
  const bool guides = back.ShowAlign() && FDrawAlign;
  // Without a selection the frame is the layer below, not a copy of it.
  FSelBlank = ElementsSelected.empty() && !guides;
  if (FSelBlank) return;
  CopyPixels(FUnderSelection, FWithSelection);
  if (FWithSelection.isNull()) return;
  const TSize label{FLab->Measure().WidthRaw(), FLab->Measure().HeightRaw()};
  TMVPainterSurface surface(&FWithSelection);
  surface.SetMapping({0, 0}, label, {0, 0}, FCanvas);
  for (auto it = ElementsSelected.rbegin(); it != ElementsSelected.rend(); ++it) {
    TMVElement* e = *it;
    // A selected row or column of a layout shows its whole layout.
    if (e->ElementType() == TMVEle::deColRowLay) e = FLab->FindLayout(e->IDLayout);
    if (!e) continue;
    const TMVSavedState saved(surface);
    e->Draw(surface, {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  }
  if (guides) back.DrawGuides(surface);
}

void TMVCustomEditor::ChooseDragMode() {
  TMVBackLab& canvas = *FBackLab;
  const int n = GetSelectedCount();
  if (n == 0) {
    canvas.DragMod = TMVDrag::drgNone;
  } else if (n > 1) {
    canvas.DragMod = TMVDrag::drgMulti;
  } else if (const TMVElement* e = GetSelect(); e->SelType() == TMVSelType::stLine) {
    canvas.DragMod = TMVDrag::drgLine;
    // 7 x 7 handles around both ends.
    auto handle = [this](TPoint p) {
      const TPoint c{LabelToPixelX(p.x), LabelToPixelY(p.y)};
      return TRect{c.x - 3, c.y - 3, c.x + 4, c.y + 4};
    };
    canvas.RP1 = handle(e->P1());
    canvas.RP2 = handle(e->P2());
  } else {
    const bool sizes = e->SelType() == TMVSelType::stRect || FSelectLayout;
    canvas.DragMod = sizes ? TMVDrag::drgSizes : TMVDrag::drgObject;
    canvas.DragRect = e->Border();
  }
}

void TMVCustomEditor::SyncRulerUnits() {
  if (!FLab) return;
  TMVDataRuler& data = FRulers.Data();
  if (data.Units() == FLab->Units()) return;
  const TMVBackSurf& back = FLab->BackSurf();
  data.PutAlignX(back.AlignX(), false);
  data.PutAlignY(back.AlignY(), false);
  data.SetUnits(FLab->Units());
}

void TMVCustomEditor::ShowSelectionOnRulers() {
  TMVDataRuler& data = FRulers.Data();
  if (GetSelectedCount() != 1 || !FLab) {
    data.SetCoorSelect(0, 0, 0, 0);
    return;
  }
  const TRect& f = GetSelect()->Frame();
  data.SetCoorSelect(FLab->InternalToUnits(f.Left), FLab->InternalToUnits(f.Top), FLab->InternalToUnits(f.Right),
                     FLab->InternalToUnits(f.Bottom));
}

// The alignment lines and the band being drawn, over everything else.
void TMVCustomEditor::DrawOverlay(QPainter& p) const {
  const TMVBackLab& c = *FBackLab;
  if (!c.RefLines.empty()) {
    p.setPen(QPen(ToQColor(FSelMultiColor), 1, Qt::DotLine));
    for (const auto& [a, b] : c.RefLines) p.drawLine(a.x, a.y, b.x, b.y);
  }
  if (!c.Drawing) return;
  const bool band = FDrawTool == TMVDrawTool::dwSelection;
  p.setPen(QPen(ToQColor(FSelColor), 1, band ? Qt::DotLine : Qt::SolidLine));
  p.setBrush(Qt::NoBrush);
  if (FDrawTool == TMVDrawTool::dwLine) {
    p.drawLine(c.Org.x, c.Org.y, c.MvPt.x, c.MvPt.y);
    return;
  }
  const TRect r = RectFromPoints(c.Org, c.MvPt);
  p.drawRect(r.Left, r.Top, r.Width(), r.Height());
}
