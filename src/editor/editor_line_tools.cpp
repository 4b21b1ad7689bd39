// The line tools on the canvas: the first click chooses the reference (a
// line, or for extend and trim also a rectangle or a layout's box), each
// further click on a line adjusts it against the reference as one undo step.

#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "editor/line_tools.h"
#include "elements/layout/layout.h"
#include "model/custom_lab.h"
#include "model/element.h"

namespace {
// Checked by element type alone, so a null pointer or any other kind of element gives false.
bool IsLine(const TMVElement* e) { return e && e->ElementType() == TMVEle::deLine; }
// The element type is checked before the cast, so a null pointer or any other element gives null
// rather than a failed cast.
TMVLayout* AsLayout(TMVElement* e) {
  return e && e->ElementType() == TMVEle::deLayout ? dynamic_cast<TMVLayout*>(e) : nullptr;
}
// A layout counts as a rectangle, so a layout reference takes the rectangle paths of extend and
// trim, using the box of its two points.
bool IsRect(TMVElement* e) { return e && (e->ElementType() == TMVEle::deRect || AsLayout(e)); }

// Both raw points are set before normalizing, so the ends come out in order whatever the tool
// computed.
void Place(TMVElement& e, const TMVPoints& p) {
  e.SetP1Raw(p.P1);
  e.SetP2Raw(p.P2);
  e.NormalizePoints();
}

bool Same(const TMVPoints& a, const TMVPoints& b) { return a.P1 == b.P1 && a.P2 == b.P2; }
}  // namespace

// The reference is held as a serial and looked up in the lab again on each call; without a lab
// there is none.
TMVElement* TMVCustomEditor::LineReference() const { return FLab ? FLab->ElementBySerial(FRefSerial) : nullptr; }

void TMVCustomEditor::LineToolClick(TPoint pt) {
  TMVElement* hit = ElementAtPixel(pt);
  const TPoint at{PixelToLabelX(pt.x), PixelToLabelY(pt.y)};
  TMVElement* ref = LineReference();
  // A reference that can no longer be found also falls back to choosing a new one, even while the
  // action still says a line is being adjusted.
  if (FAction != TMVAction::acSelLineToAdjust || !ref) {
    const bool rectAllowed = FAction == TMVAction::acSelRefLineOrRect;
    if (!IsLine(hit) && !(rectAllowed && IsRect(hit))) return;
    // Clearing first gives the old reference back its saved selection type before FRefSelType is
    // overwritten by the new one.
    ClearLineReferences();
    FRefSerial = hit->Serial();
    FRefSelType = hit->SelType();
    FRefPoint1 = at;
    TMVSelType kind = TMVSelType::stRefRect;
    if (IsLine(hit))
      kind = FDrawTool == TMVDrawTool::dwExtendLine ? TMVSelType::stRefExtLine
             : FDrawTool == TMVDrawTool::dwTrimLine ? TMVSelType::stRefTrimLine
                                                    : TMVSelType::stRefJoinLine;
    // A layout shows itself as a reference by its dotted outline; its
    // selection type keeps it resizable.
    if (TMVLayout* layout = AsLayout(hit))
      layout->SetIsRefRect(true);
    else
      hit->SetSelType(kind);
    FAction = TMVAction::acSelLineToAdjust;
    SetSelect(hit);
    return;
  }
  // Clicks on the reference itself, or on anything that is not a line, are ignored, and the
  // reference stays chosen.
  if (!IsLine(hit) || hit == ref) return;
  const TMVPoints target{hit->P1(), hit->P2()};
  const TMVPoints reference{ref->P1(), ref->P2()};
  const TRect box = RectFromPoints(ref->P1(), ref->P2());
  TMVPoints adjusted = target;
  // A join changes both lines as one undo step and then drops the reference, so each join starts
  // by choosing again; extend and trim keep the reference for further lines.
  if (FDrawTool == TMVDrawTool::dwJoinLines) {
    const TMVJoined j = JoinLines(reference, target, FRefPoint1, at);
    if (Same(j.Reference, reference) && Same(j.Target, target)) return;
    RecordStep({ref, hit}, 0);
    Place(*ref, j.Reference);
    Place(*hit, j.Target);
    ClearLineReferences();
    FAction = TMVAction::acSelRefLine;
  } else {
    if (FDrawTool == TMVDrawTool::dwExtendLine)
      adjusted = IsRect(ref) ? ExtendToRect(target, box) : ExtendToLine(target, reference);
    else
      adjusted = IsRect(ref) ? TrimToRect(target, box) : TrimAtLine(target, reference, at);
    // An adjustment that changes nothing records no undo step and leaves the lab unmodified.
    if (Same(adjusted, target)) return;
    RecordStep({hit}, 0);
    Place(*hit, adjusted);
  }
  EndStep();
  FLab->SetModified(true);
  MarkLayers(true, true);
  UpdateEditor(true);
}

void TMVCustomEditor::ClearLineReferences() {
  if (TMVElement* ref = LineReference()) {
    ref->SetSelType(FRefSelType);
    if (TMVLayout* layout = AsLayout(ref)) layout->SetIsRefRect(false);
    DeleteFromSelection(ref);
  }
  FRefSerial = 0;
  if (!FLab || FLab->RefArray.empty()) return;
  FLab->RefArray.clear();
  Paint();
}
