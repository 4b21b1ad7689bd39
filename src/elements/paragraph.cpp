/*
 * Draws a paragraph element: a fill and an optional border, then its text, which is the record's
 * field value when printing bound data. For right-angle turns it builds an unturned frame anchored
 * at a corner of the box and insets it by the pen width plus 5. Wrapping is left to
 * DrawParagraphLines, and FLastFit keeps the fit result until the next draw. Alignment is the one
 * value this class adds to the record, after the base's.
 */
#include "elements/paragraph.h"

#include "elements/paragraph_lines.h"
#include "model/custom_lab.h"
#include "model/enum_names.h"
#include "model/label_stream.h"
#include "model/outline.h"
#include "model/rotation.h"
#include "surface/surface.h"

TMVParagraph::TMVParagraph(TMVCustomLab* owner) : TMVDataText(owner) { FSelType = TMVSelType::stRect; }

const TMVPropList& TMVParagraph::ClassProperties() {
  using P = TMVProps<TMVParagraph>;
  static const TMVPropList list(
      TMVDataText::ClassProperties(),
      {
          IDProperty(),
          P::Float(QStringLiteral("X2"), &TMVElement::X2, &TMVElement::SetX2),
          P::Float(QStringLiteral("Y2"), &TMVElement::Y2, &TMVElement::SetY2),
          P::WString(QStringLiteral("Text"), &TMVDataText::Text, &TMVDataText::SetText),
          P::Int(QStringLiteral("Angle"), &TMVElement::Angle, &TMVElement::SetAngle),
          P::Enum(QStringLiteral("Alignment"), QStringLiteral("TTextFormat"), kTextFormatNames,
                  &TMVParagraph::Alignment, &TMVParagraph::SetAlignment),
          P::Float(QStringLiteral("PenWidth"), &TMVElement::PenWidth, &TMVElement::SetPenWidth),
          P::Color(QStringLiteral("BorderColor"), &TMVElement::BorderColor, &TMVElement::SetBorderColor),
          P::Bool(QStringLiteral("ShowBorder"), &TMVElement::ShowBorder, &TMVElement::SetShowBorder),
      });
  return list;
}

void TMVParagraph::SetAlignment(TTextFormat value) {
  // Values past tfJustify are ignored.
  if (value > TTextFormat::tfJustify) return;
  Change(FAlignment, value, "TextAlign");
}

void TMVParagraph::Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) {
  if (!ShouldDraw(drawType)) return;
  const TPoint p1 = FP1 + po;
  const TPoint p2 = FP2 + po;
  const TRect box{p1.x, p1.y, p2.x, p2.y};
  const int32_t labelWidth = LabelSize().cx;

  surface.SetBrush(BackBrush());
  if (!FTransparent) surface.FillRect(box);
  if (FShowBorder)
    DrawOutline(surface, box,
                {.Color = FBorderColor, .Width = FPenWidth, .HairlineAtZero = true, .Brush = BackBrush()});
  SetCanvasFont(surface);
  // The clear brush is set after the fill and border and before any text is drawn.
  surface.SetBrush({FBackColor, TBrushStyle::bsClear});

  QString text = FText;
  // The record's value as it is: no display format, date reading or counter.
  if (drawType != TMVDrawType::tdLab && FDatabase && !FIsCounter && FillsFields(fill))
    text = FOwner->FieldText(FFieldName, QString(), false);

  // Lines are laid out in an unturned frame L and turned about T into the box.
  const int32_t w = FP2.x - FP1.x;
  const int32_t h = FP2.y - FP1.y;
  // The label's centre, used for a round label's circle of half the label width, is turned back by
  // the inverse angle into the unturned frame.
  TPoint centre = po + TPoint{labelWidth / 2, labelWidth / 2};
  TMVLineFrame frame;
  frame.Box = box;
  frame.Turn = p1;
  switch (FAngle) {
    // For a 1000 by 400 box at (0,0), Turn is (0,400) and the frame is 400 wide and 1000 tall.
    // Each line origin turned by 90 about Turn lands back in the box.
    case 90:
      frame.Turn = {p1.x, p2.y};
      frame.Box = {p1.x, p2.y, p1.x + h, p2.y + w};
      centre = RotatePoint(centre, frame.Turn, 270);
      break;
    case 180:
      frame.Turn = p2;
      frame.Box = {p2.x, p2.y, p2.x + w, p2.y + h};
      centre = RotatePoint(centre, frame.Turn, 180);
      break;
    case 270:
      frame.Turn = {p2.x, p1.y};
      frame.Box = {p2.x, p1.y, p2.x + h, p1.y + w};
      centre = RotatePoint(centre, frame.Turn, 90);
      break;
    default:
      break;
  }
  // A pen of 20 insets 25 units on each side, leaving 950 of a 1000-wide frame for text.
  const int32_t inset = FPenWidth + 5;
  frame.Box = frame.Box.Inflate(-inset, -inset);
  frame.LineHeight = FFontHeight;
  frame.Alignment = FAlignment;
  frame.Angle = FAngle;
  if (FOwner->Measure().LabelType() == TMVLabelType::ltCircle) frame.Round = TMVCircle{centre, labelWidth / 2.0};
  FLastFit = DrawParagraphLines(surface, text, frame);

  if (drawType == TMVDrawType::tdLab) FinishEditorDraw(surface, {FP1.x, FP1.y, FP2.x, FP2.y}, FDatabase, true);
}

void TMVParagraph::WriteRecord(TMVWriter& w) const {
  TMVDataText::WriteRecord(w);
  w.Enum(FAlignment);
}

void TMVParagraph::ReadRecord(TMVReader& r) {
  // Read in the order WriteRecord writes: the base record, then the alignment.
  TMVDataText::ReadRecord(r);
  FAlignment = r.Enum(TTextFormat::tfJustify, TTextFormat::tfLeft);
}
