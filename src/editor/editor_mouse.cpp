// The mouse on the canvas with the selection tool: selecting by click,
// Shift+click and rubber band, and dragging elements, their handles, line
// ends and layout dividers. Every drag is one undo step, recorded when the
// mouse first moves so that a plain click leaves the history alone.

#include <algorithm>

#include "common/arith.h"
#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "editor/ruler_control.h"
#include "elements/line.h"
#include "model/custom_lab.h"
#include "model/custom_layout.h"
#include "model/data_element.h"
#include "model/element.h"

namespace {
// Handles and boxes never shrink below this, in pixels.
constexpr int32_t kMinBox = 8;

// These tools drag a band from press to release and insert through InsertBand on release; any
// other drawing tool inserts at the snapped press point at once.
bool IsBandTool(TMVDrawTool tool) {
  switch (tool) {
    case TMVDrawTool::dwLine:
    case TMVDrawTool::dwRect:
    case TMVDrawTool::dwImage:
    case TMVDrawTool::dwParagraph:
    case TMVDrawTool::dwTable:
    case TMVDrawTool::dwLayout:
      return true;
    default:
      return false;
  }
}

// Line tools take plain clicks through LineToolClick, and a right click sends them back to
// choosing a reference.
bool IsLineTool(TMVDrawTool tool) {
  return tool == TMVDrawTool::dwExtendLine || tool == TMVDrawTool::dwTrimLine || tool == TMVDrawTool::dwJoinLines;
}
}  // namespace

// Pixels go to label units, are rounded to a multiple of the grid increment and come back to
// pixels; with an increment of 100, a label x of 149 becomes 100 and 151 becomes 200. A zero or
// negative increment leaves that axis as it is.
TPoint TMVCustomEditor::SnapPixel(TPoint p) const {
  if (!FLab || FSnap != TMVSnap::snGrid) return p;
  auto snap = [](int32_t v, int32_t step) {
    return step > 0 ? static_cast<int32_t>(RoundHalfUp(static_cast<double>(v) / step) * step) : v;
  };
  return {LabelToPixelX(snap(PixelToLabelX(p.x), FGrid.IncXRaw())),
          LabelToPixelY(snap(PixelToLabelY(p.y), FGrid.IncYRaw()))};
}

// The first element in the lab's order whose shape contains the point wins, so that order decides
// between overlapping elements.
TMVElement* TMVCustomEditor::ElementAtPixel(TPoint p) const {
  if (!FLab) return nullptr;
  for (int i = 0; i < FLab->ElementCount(); ++i)
    if (TMVElement* e = FLab->ElementAt(i); e->PointInObject(p)) return e;
  return nullptr;
}

// The first element is recorded with state 1 and the rest with state 2, each with the count, so
// all of them form one undo step. An empty list records nothing and only sets the state to idle.
void TMVCustomEditor::RecordStep(const std::vector<TMVElement*>& elements, int16_t kind) {
  const auto n = static_cast<int32_t>(elements.size());
  for (int32_t i = 0; i < n; ++i) {
    FLab->SetUnReState(i == 0 ? 1 : 2, n);
    FLab->RecordUndo(kind, elements[static_cast<size_t>(i)]);
  }
  // The changes that follow are already recorded.
  FLab->SetUnReState(0, 0);
}

// Closes the step opened by RecordStep once the changes are made.
void TMVCustomEditor::EndStep() {
  if (FLab) FLab->SetUnReState(1, 1);
}

void TMVCustomEditor::LabelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y,
                                     QPoint global) {
  if (!FLab || !FAllowEdit) return;
  const TPoint pt{x, y};
  // The callback receives both the pixel and the world position, but only while a lab is loaded
  // and editing is allowed.
  if (OnLabelMouseDown) OnLabelMouseDown(this, x, y, global.x(), global.y(), WorldX(x), WorldY(y));
  if (button == Qt::RightButton) {
    RightMouseDown(pt, global);
    return;
  }
  if (button != Qt::LeftButton) return;
  // The canvas takes keyboard focus on every left press before any tool handles it.
  FBackLab->setFocus();
  if (FDrawTool == TMVDrawTool::dwSelection) {
    SelectionMouseDown(pt, modifiers.testFlag(Qt::ShiftModifier));
    return;
  }
  if (IsLineTool(FDrawTool)) {
    LineToolClick(pt);
    return;
  }
  TMVBackLab& c = *FBackLab;
  // Band tools start the band at the snapped point; other tools insert there straight away.
  c.Org = c.MvPt = SnapPixel(pt);
  if (IsBandTool(FDrawTool))
    c.Drawing = true;
  else
    InsertAtPoint(c.Org);
}

// A press first tries to drag the current selection and only then hit-tests for a new one.
void TMVCustomEditor::SelectionMouseDown(TPoint pt, bool shift) {
  TMVBackLab& c = *FBackLab;
  // The handles and the drag mode are those of the selection as last drawn.
  ComposeFrame();
  ChooseDragMode();
  // With several elements selected and no Shift, a press on any of them drags them all, with the
  // offset taken from the primary's border. With Shift, or off every selected element, it falls
  // through to the hit test.
  if (c.DragMod == TMVDrag::drgMulti && !shift) {
    if (std::ranges::any_of(ElementsSelected, [pt](const TMVElement* e) { return e->PointInObject(pt); })) {
      c.DragType = TMVDragType::dtMulti;
      BeginDrag(pt, pt - GetSelect()->Border().TopLeft());
      return;
    }
  } else if (GetSelectedCount() == 1 && StartSingleDrag(pt, shift)) {
    return;
  }
  TMVElement* hit = ElementAtPixel(pt);
  // A press on empty canvas drops the selection and its handles and starts an unsnapped rubber
  // band.
  if (!hit) {
    ClearSelection();
    c.DragMod = TMVDrag::drgNone;
    c.R = {};
    ClearRulerSelection();
    c.Drawing = true;
    c.Org = c.MvPt = pt;
    UpdateEditor(true);
    return;
  }
  // SetSelect runs UpdateEditor, which composes the frame and picks the drag mode, so
  // StartSingleDrag sees the new element's handles.
  if (!shift) {
    // A pressed button goes on to drag what it selected.
    SetSelect(hit);
    StartSingleDrag(pt, false);
  } else if (hit->IsSelected()) {
    DeleteFromSelection(hit);
  } else {
    AddToSelection(hit);
  }
  UpdateEditor(true);
}

// Tries, in order, the side handles, the line end handles, the line body, a layout divider and
// then the box body; false means nothing was grabbed and the caller goes on to hit-test.
bool TMVCustomEditor::StartSingleDrag(TPoint pt, bool shift) {
  TMVBackLab& c = *FBackLab;
  TMVElement* e = GetSelect();
  if (!e) return false;
  const TRect& b = c.DragRect;
  // The order matches the handle rectangles in R: left, right, top, bottom.
  constexpr std::array kSides{TMVDragType::dtLeft, TMVDragType::dtRight, TMVDragType::dtTop, TMVDragType::dtBottom};
  if (c.DragMod == TMVDrag::drgSizes)
    for (size_t i = 0; i < kSides.size(); ++i) {
      if (!c.R[i].Contains(pt)) continue;
      c.DragType = kSides[i];
      // Only one coordinate of the edge is used: the x of the left or right side for the first
      // two, the y of the top or bottom side for the others. With Left at 100 and a press at x 103
      // the offset is (3, 0), so the edge keeps following the mouse three pixels to its left.
      const TPoint edge{i == 0 ? b.Left : b.Right, i == 2 ? b.Top : b.Bottom};
      BeginDrag(pt, {i < 2 ? pt.x - edge.x : 0, i < 2 ? 0 : pt.y - edge.y});
      return true;
    }
  if (c.DragMod == TMVDrag::drgLine) {
    for (const auto& [handle, type] :
         {std::pair{c.RP1, TMVDragType::dtPoint1}, std::pair{c.RP2, TMVDragType::dtPoint2}})
      if (handle.Contains(pt)) {
        c.DragType = type;
        // The handle's Left plus 3 is the end point itself, so the offset is the press's distance
        // from that end.
        BeginDrag(pt, pt - TPoint{handle.Left + 3, handle.Top + 3});
        return true;
      }
    // A line grabbed by its body switches to drgObject so that DragTo moves it like any other
    // element; Shift or a press off the line grabs nothing.
    if (shift || !e->PointInObject(pt)) return false;
    c.DragMod = TMVDrag::drgObject;
    c.DragType = TMVDragType::dtLine;
    BeginDrag(pt, pt - e->Border().TopLeft());
    return true;
  }
  // Dividers are tried before the box body, so a divider inside the box takes the press.
  if (StartDividerDrag(pt)) return true;
  if (shift || !b.Contains(pt)) return false;
  c.DragType = TMVDragType::dtMove;
  BeginDrag(pt, pt - b.TopLeft());
  return true;
}

// Nothing is recorded yet: UndoPending holds the undo step back until the mouse first moves.
// RawRect is the unnormalized rectangle that ResizeTo edits, and the start borders and points are
// stored in the same order as ElementsSelected, so DragTo can match them by index.
void TMVCustomEditor::BeginDrag(TPoint pt, TPoint offset) {
  TMVBackLab& c = *FBackLab;
  c.Drag = true;
  c.Org = pt;
  c.DragOff = offset;
  c.RawRect = c.DragRect;
  c.UndoPending = true;
  c.ChkPts = {-1, -1, -1, -1};
  c.StartBorders.clear();
  c.StartPoints.clear();
  for (const TMVElement* e : ElementsSelected) {
    c.StartBorders.push_back(e->Border());
    c.StartPoints.push_back(e->P1());
  }
}

// The rulers track the mouse even with no lab loaded.
void TMVCustomEditor::LabelMouseMove(int x, int y) {
  if (OnLabelMouseMove) OnLabelMouseMove(this, x, y, WorldX(x), WorldY(y));
  if (FRulers.Visible()) {
    FTopRuler->SetPosT(x);
    FLeftRuler->SetPosT(y);
  }
  if (!FLab) return;
  TMVBackLab& c = *FBackLab;
  const TPoint pt{x, y};
  if (c.Drawing) {
    // The selection band follows the raw mouse; drawing tools snap, and an orthogonal line is held
    // to one axis.
    c.MvPt = FDrawTool == TMVDrawTool::dwSelection ? pt : SnapPixel(pt);
    if (FDrawTool == TMVDrawTool::dwLine && FLineMove == TMVineMove::lmOrto) c.MvPt = Orthogonal(c.Org, c.MvPt);
    Paint();
  } else if (c.Drag) {
    DragTo(pt);
  } else if (FDrawTool == TMVDrawTool::dwSelection) {
    ShowHoverCursor(pt);
  }
}

// Keeps the axis with the larger movement; from (10,10), (50,20) gives (50,10), and a tie such as
// (20,20) gives the vertical (10,20).
TPoint TMVCustomEditor::Orthogonal(TPoint org, TPoint p) {
  return std::abs(p.y - org.y) < std::abs(p.x - org.x) ? TPoint{p.x, org.y} : TPoint{org.x, p.y};
}

void TMVCustomEditor::DragTo(TPoint pt) {
  TMVBackLab& c = *FBackLab;
  // Until the mouse leaves the press point nothing is recorded, so a return to that point before
  // any movement changes nothing.
  if (c.UndoPending) {
    if (pt == c.Org) return;
    c.UndoPending = false;
    // Divider drags record their layout through the column's own setter.
    if (c.DragType != TMVDragType::dtColumn && c.DragType != TMVDragType::dtRow) RecordStep(ElementsSelected, 0);
  }
  // With the grab offset removed, p is where the dragged edge, end or top-left corner should go,
  // snapped to the grid.
  const TPoint p = SnapPixel(pt - c.DragOff);
  TMVElement* e = GetSelect();
  if (!e) return;
  switch (c.DragMod) {
    case TMVDrag::drgLine:
      if (auto* line = dynamic_cast<TMVLine*>(e)) {
        // The ends stay apart while dragged; the drop puts them in order.
        if (c.DragType == TMVDragType::dtPoint1)
          line->PlacePoint1(PixelToLabelX(p.x), PixelToLabelY(p.y));
        else
          line->PlacePoint2(PixelToLabelX(p.x), PixelToLabelY(p.y));
      }
      break;
    case TMVDrag::drgObject:
    case TMVDrag::drgMulti: {
      // Moved in label units from where the drag started, so that sizes
      // stay exact whatever the zoom; ShiftBy snaps and keeps each inside.
      const TRect& start = c.StartBorders.front();
      const TPoint d{PixelToLabelX(p.x) - PixelToLabelX(start.Left), PixelToLabelY(p.y) - PixelToLabelY(start.Top)};
      // The bound on StartPoints keeps the indices inside what BeginDrag stored.
      for (size_t i = 0; i < ElementsSelected.size() && i < c.StartPoints.size(); ++i) {
        TMVElement* s = ElementsSelected[i];
        const TPoint to = c.StartPoints[i] + d;
        s->ShiftBy(to.x - s->P1().x, to.y - s->P1().y);
      }
      // The alignment lines follow the primary's starting pixel box moved to p.
      MovingAlignLines(*e, start.Offset(p.x - start.Left, p.y - start.Top));
      break;
    }
    case TMVDrag::drgSizes:
      if (c.DragType == TMVDragType::dtColumn || c.DragType == TMVDragType::dtRow) {
        DividerTo(p);
        break;
      }
      ResizeTo(*e, p);
      break;
    default:
      // Without a drag mode nothing is repainted.
      return;
  }
  // Only the selection layer is marked, and the frame is composed now rather than at the next
  // paint.
  MarkLayers(false, true);
  ComposeFrame();
}

// RawRect may turn inside out while an edge is dragged past the opposite one, so the box is built
// from a normalized copy, which is then given the minimum size and moved back inside the canvas
// without changing that size.
void TMVCustomEditor::ResizeTo(TMVElement& e, TPoint p) {
  TMVBackLab& c = *FBackLab;
  TRect& r = c.RawRect;
  switch (c.DragType) {
    case TMVDragType::dtMove:
      r = r.Offset(p.x - r.Left, p.y - r.Top);
      break;
    case TMVDragType::dtLeft:
      r.Left = p.x;
      break;
    case TMVDragType::dtRight:
      r.Right = p.x;
      break;
    case TMVDragType::dtTop:
      r.Top = p.y;
      break;
    case TMVDragType::dtBottom:
      r.Bottom = p.y;
      break;
    default:
      break;
  }
  TRect b = r.Normalized();
  b.Right = std::max(b.Right, b.Left + kMinBox);
  b.Bottom = std::max(b.Bottom, b.Top + kMinBox);
  // Right and bottom are pulled in before left and top are pushed out, so a box wider than the
  // canvas ends up starting at 0. On a canvas 200 wide, 195..203 becomes 192..200.
  if (b.Right > FCanvas.cx) b = b.Offset(FCanvas.cx - b.Right, 0);
  if (b.Bottom > FCanvas.cy) b = b.Offset(0, FCanvas.cy - b.Bottom);
  if (b.Left < 0) b = b.Offset(-b.Left, 0);
  if (b.Top < 0) b = b.Offset(0, -b.Top);
  c.DragRect = b;
  e.SetBorder(b);
  e.UpdateFromBorder();
  MovingAlignLines(e, b);
}

void TMVCustomEditor::LabelMouseUp(Qt::MouseButton button, int x, int y, QPoint global) {
  if (!FLab) return;
  // The callback fires for any button, even when editing is off; only a left release ends a drag
  // or a band.
  if (OnLabelMouseUp) OnLabelMouseUp(this, x, y, global.x(), global.y(), WorldX(x), WorldY(y));
  if (button != Qt::LeftButton || !FAllowEdit) return;
  TMVBackLab& c = *FBackLab;
  if (c.Drag) {
    EndDrag();
  } else if (c.Drawing) {
    c.Drawing = false;
    // A band drawn leftward or upward also selects elements it only touches; from (100,100) to
    // (50,120) counts as inverted.
    const bool inverted = c.MvPt.x < c.Org.x || c.MvPt.y < c.Org.y;
    if (FDrawTool == TMVDrawTool::dwSelection)
      SelectInBand(RectFromPoints(c.Org, c.MvPt), inverted);
    else
      InsertBand(c.Org, c.MvPt);
  }
}

// Changes are applied only when the drag actually moved something: point drags put the line ends
// in order, moves free each moved element from its alignment and its layout, and a single element
// snaps to the alignment lines. The step is closed, the divider drag ended and the editor
// refreshed in every case.
void TMVCustomEditor::EndDrag() {
  TMVBackLab& c = *FBackLab;
  c.Drag = false;
  TMVElement* e = GetSelect();
  if (!c.UndoPending && e) {
    switch (c.DragType) {
      case TMVDragType::dtPoint1:
      case TMVDragType::dtPoint2:
        e->NormalizePoints();
        break;
      case TMVDragType::dtMove:
      case TMVDragType::dtLine:
      case TMVDragType::dtMulti:
        for (TMVElement* s : ElementsSelected) {
          s->SetEleAlignRaw(TMVEleAlign::eaNone);
          if (TMVCustomLayout* layout = s->IDLayout > 0 ? FLab->FindLayout(s->IDLayout) : nullptr)
            layout->RemoveMember(s);
          s->ClearLayout();
        }
        if (c.DragType == TMVDragType::dtMove && c.DragMod == TMVDrag::drgSizes) e->UpdateFromBorder();
        if (FShowLines && GetSelectedCount() == 1) SnapToAlignLines(*e);
        break;
      default:
        break;
    }
    FLab->SetModified(true);
  }
  c.UndoPending = false;
  c.RefLines.clear();
  EndStep();
  EndDividerDrag();
  UpdateEditor(true);
  RefreshAlignLines();
}

// Members of an existing layout are skipped, so only the layout itself is picked up. Touching also
// accepts any box the band intersects.
void TMVCustomEditor::SelectInBand(const TRect& band, bool touching) {
  std::vector<TMVElement*> hits;
  for (int i = 0; i < FLab->ElementCount(); ++i) {
    TMVElement* e = FLab->ElementAt(i);
    // Members move with their layout.
    if (e->IDLayout > 0 && FLab->FindLayout(e->IDLayout)) continue;
    const TRect& b = e->Border();
    const bool inside = b.Left >= band.Left && b.Right <= band.Right && b.Top >= band.Top && b.Bottom <= band.Bottom;
    if (touching ? band.Intersects(b) || inside : inside) hits.push_back(e);
  }
  // The band replaces the selection rather than adding to it.
  ClearSelection();
  SelectElements(hits);
  UpdateEditor(true);
  FBackLab->setFocus();
}

void TMVCustomEditor::RightMouseDown(TPoint pt, QPoint global) {
  // Join goes back to choosing a line; extend and trim may choose a line or a rectangle.
  if (IsLineTool(FDrawTool)) {
    ClearLineReferences();
    FAction = FDrawTool == TMVDrawTool::dwJoinLines ? TMVAction::acSelRefLine : TMVAction::acSelRefLineOrRect;
  }
  const TMVElement* primary = GetSelect();
  const bool onPrimary = primary && primary->PointInObject(pt);
  // A click on any selected element keeps the selection for its popup menu.
  const bool onSelection =
      std::ranges::any_of(ElementsSelected, [pt](const TMVElement* e) { return e->PointInObject(pt); });
  // A click away from the selection drops it and returns to the selection tool; onPrimary tells
  // the callback whether the click hit the primary element.
  if (!onSelection) {
    SetDrawTool(TMVDrawTool::dwSelection);
    FBackLab->DragMod = TMVDrag::drgNone;
    FBackLab->R = {};
    ClearSelection();
    ClearRulerSelection();
    UpdateEditor(true);
  }
  FPopupPoint = pt;
  if (OnRightMouse) OnRightMouse(this, onPrimary, pt.x, pt.y, global.x(), global.y());
}

void TMVCustomEditor::LabelDblClick() {
  // Without a selection a double click does nothing; otherwise the drag begun by its press is
  // cancelled before the event is raised.
  if (ElementsSelected.empty()) return;
  FBackLab->setCursor(Qt::ArrowCursor);
  FBackLab->ChkPts = {-1, -1, -1, -1};
  CancelDrag();
  if (OnSelectDblClick) OnSelectDblClick(this);
}

void TMVCustomEditor::CancelDrag() {
  TMVBackLab& c = *FBackLab;
  if (!c.Drag && !c.Drawing) return;
  // Only a drag that has recorded its step has anything to revert; a band or an unmoved drag is
  // simply dropped.
  const bool moved = c.Drag && !c.UndoPending;
  c.Drag = false;
  c.Drawing = false;
  c.UndoPending = false;
  c.RefLines.clear();
  if (!FLab) return;
  EndStep();
  // Before the step is undone: undoing a layout makes its dividers anew.
  EndDividerDrag();
  // The drag's step puts the elements back and is forgotten; undoing leaves
  // recording idle, and the next edit must still be recorded.
  if (moved) FLab->RevertStep();
  EndStep();
  UpdateEditor(false);
}

// The cursor shows what a press at this point would grab, according to the current drag mode and
// handles, and it is set only when it changes.
void TMVCustomEditor::ShowHoverCursor(TPoint pt) {
  const TMVBackLab& c = *FBackLab;
  Qt::CursorShape shape = Qt::ArrowCursor;
  const TMVElement* e = GetSelect();
  if (e && GetSelectedCount() == 1) {
    if (c.DragMod == TMVDrag::drgLine) {
      if (c.RP1.Contains(pt) || c.RP2.Contains(pt))
        shape = Qt::SizeAllCursor;
      else if (e->PointInObject(pt))
        shape = Qt::PointingHandCursor;
    } else if (c.DragMod == TMVDrag::drgSizes) {
      const TMVDragType divider = DividerAt(pt);
      if (divider == TMVDragType::dtColumn)
        shape = Qt::SplitHCursor;
      else if (divider == TMVDragType::dtRow)
        shape = Qt::SplitVCursor;
      else if (c.R[0].Contains(pt) || c.R[1].Contains(pt))
        shape = Qt::SizeHorCursor;
      else if (c.R[2].Contains(pt) || c.R[3].Contains(pt))
        shape = Qt::SizeVerCursor;
      else if (c.DragRect.Contains(pt))
        shape = Qt::PointingHandCursor;
    } else if (c.DragMod == TMVDrag::drgObject && c.DragRect.Contains(pt)) {
      shape = Qt::PointingHandCursor;
    }
  } else if (c.DragMod == TMVDrag::drgMulti &&
             std::ranges::any_of(ElementsSelected, [pt](const TMVElement* s) { return s->PointInObject(pt); })) {
    shape = Qt::PointingHandCursor;
  }
  if (FBackLab->cursor().shape() != shape) FBackLab->setCursor(shape);
  // Without a selection the hint names the field of the data element under the mouse.
  QString hint;
  // The data field hint appears only when there is no selection.
  if (c.DragMod == TMVDrag::drgNone)
    if (const auto* data = dynamic_cast<const TMVData*>(ElementAtPixel(pt)); data && data->Data())
      hint = data->FieldName();
  if (FBackLab->toolTip() != hint) FBackLab->setToolTip(hint);
}
