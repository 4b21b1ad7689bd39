/*
 * Builds the example labels in code. Each label sets its sheet geometry and frame first, then adds
 * elements whose placement and style come as named properties. Most elements are bound to a
 * product field or a counter through AddBoundText. The disc and ticket labels carry fixed texts or
 * their own counter instead. Lengths are in millimetres on the label.
 */
#include "example_labels.h"

#include "label_builder.h"
#include "model/custom_lab.h"
#include "model/element.h"

namespace {
// TColor keeps red in the low byte and blue in the high byte, as the RGB notes on these constants
// show.
constexpr TColor kGrey = 0x808080;
constexpr TColor kNavy = 0x6B3A1F;      // RGB 31, 58, 107
constexpr TColor kPaleBlue = 0xF7E6D9;  // RGB 217, 230, 247

// An element bound to a field or counter, by the name the user sees.
TMVElement* AddBoundText(TMVCustomLab& lab, TMVEle kind, const char* caption, TProps props) {
  TMVElement* element = AddElement(lab, kind, props);
  // Binding is set after the placement properties, so AddElement has already placed and styled the
  // element.
  SetProps(*element, {{"Data", true}, {"FieldName", caption}});
  return element;
}
}  // namespace

void MakeAddressLabels(TMVCustomLab& lab) {
  // Three across: 7.2 + 3 × 63.5 + 2 × 2.5 = 202.7 mm of the 210, leaving 7.3 on the right. Seven
  // down: 15.15 + 7 × 38.1 = 281.85 mm, leaving 15.15 below, the same as the top.
  SetSheet(lab, "Address 63.5 x 38.1", 63.5, 38.1, 3, 7, 7.2, 15.15, 2.5, 0);
  SetProps(lab.Frame(), {{"Style", "fsOneLine"}, {"Dist1", 1.0}, {"Radio", 6.0}, {"PenWidth", 0.2}, {"Color", kGrey}});
  AddBoundText(lab, TMVEle::deText, "NAME",
               {{"X1", 5.0}, {"Y1", 5.0}, {"TextAlign", "taLeTo"}, {"FontHeight", 5.0}, {"Bold", true}});
  AddBoundText(
      lab, TMVEle::deAddText, "CODE",
      {{"X1", 5.0}, {"Y1", 14.0}, {"TextAlign", "taLeTo"}, {"FontHeight", 3.5}, {"Before", "Code "}, {"After", ""}});
  // The caption with the currency sign is the name the user sees; the value is formatted with
  // thousands grouping and two decimals.
  AddBoundText(lab, TMVEle::deAddText, "PRICE (€)",
               {{"X1", 5.0},
                {"Y1", 20.0},
                {"TextAlign", "taLeTo"},
                {"FontHeight", 3.5},
                {"Before", "Price "},
                {"After", " €"},
                {"DisplayFormat", "#,##0.00"}});
  AddBoundText(lab, TMVEle::deAddText, "PACKED ON",
               {{"X1", 5.0},
                {"Y1", 26.0},
                {"TextAlign", "taLeTo"},
                {"FontHeight", 3.5},
                {"Before", "Packed "},
                {"After", ""},
                {"DisplayFormat", "dd/mm/yyyy"}});
}

void MakeProductLabel(TMVCustomLab& lab) {
  // Two across: 4.65 + 2 × 99.1 + 2.5 = 205.35 mm, leaving 4.65 on the right. Four down: 13.1 + 4
  // × 67.7 = 283.9 mm, leaving 13.1 below.
  SetSheet(lab, "Product 99.1 x 67.7", 99.1, 67.7, 2, 4, 4.65, 13.1, 2.5, 0);
  SetProps(lab.Frame(), {{"Style", "fsOneLine"}, {"Dist1", 1.0}, {"Radio", 4.0}, {"PenWidth", 0.3}, {"Color", kNavy}});
  AddBoundText(
      lab, TMVEle::deText, "NAME",
      {{"X1", 5.0}, {"Y1", 5.0}, {"TextAlign", "taLeTo"}, {"FontHeight", 6.0}, {"Bold", true}, {"Color", kNavy}});
  // Right-aligned at X 94, so the price ends 5.1 mm from the label's right edge, mirroring the
  // name's 5 mm on the left.
  AddBoundText(lab, TMVEle::deAddText, "PRICE (€)",
               {{"X1", 94.0},
                {"Y1", 5.0},
                {"TextAlign", "taRiTo"},
                {"FontHeight", 6.0},
                {"Bold", true},
                {"Before", ""},
                {"After", " €"},
                {"DisplayFormat", "0.00"}});
  AddBoundText(lab, TMVEle::deAddText, "WEIGHT (KG)",
               {{"X1", 5.0},
                {"Y1", 13.0},
                {"TextAlign", "taLeTo"},
                {"FontHeight", 3.5},
                {"Before", "Net weight "},
                {"After", " kg"},
                {"DisplayFormat", "0.00"}});
  // The EAN-13 and the Data Matrix both take CODE, and the QR Code takes NAME, so three symbols
  // share the top-left row at Y 22.
  AddBoundText(
      lab, TMVEle::deBar, "CODE",
      {{"X1", 5.0}, {"Y1", 22.0}, {"CodeType", "EAN13"}, {"BarWidth", 0.33}, {"BHeight", 25.0}, {"LeftMargin", 3.6}});
  AddBoundText(lab, TMVEle::deQRCode, "NAME", {{"X1", 58.0}, {"Y1", 22.0}, {"BarWidth", 0.8}, {"LeftMargin", 1.0}});
  AddBoundText(
      lab, TMVEle::deDataMatrix, "CODE",
      {{"X1", 80.0}, {"Y1", 22.0}, {"BarWidth", 0.8}, {"BHeight", 0.8}, {"LeftMargin", 1.0}, {"TopMargin", 1.0}});
}

void MakeDiscLabel(TMVCustomLab& lab) {
  // A circular label has no height, so the measure is set directly and SetSheet is not used. The
  // column is centred on a 210 mm sheet: 46.5 + 117 leaves 46.5 on the right. Two discs down take
  // 21.5 + 117 + 19.5 + 117 = 275 mm.
  SetProps(lab.Measure(), {{"LabelName", "Disc 117"},
                           {"LabelType", "ltCircle"},
                           {"Width", 117.0},
                           {"NuVer", 1},
                           {"NuHor", 2},
                           {"MarLeft", 46.5},
                           {"MarTop", 21.5},
                           {"DiHor", 0.0},
                           {"DiVer", 19.5},
                           {"InnerCircle", 20.5}});
  SetProps(lab.BackSurf(), {{"Color", kPaleBlue}, {"ToColor", clWhite}, {"Style", "biGraCircle"}, {"Print", true}});
  SetProps(lab.Frame(), {{"Style", "fsTwoLine"}, {"Dist1", 0.5}, {"Dist2", 1.5}, {"PenWidth", 0.4}, {"Color", kNavy}});
  lab.PrintInfo().SetNumLabs(2);
  // X 58.5 is half the 117 mm width, so the centred texts sit on the disc's vertical axis.
  AddElement(lab, TMVEle::deText,
             {{"X1", 58.5},
              {"Y1", 14.0},
              {"TextAlign", "taCeTo"},
              {"FontHeight", 12.0},
              {"Bold", true},
              {"Color", kNavy},
              {"Text", "MARVIK"}});
  AddElement(lab, TMVEle::deText,
             {{"X1", 58.5},
              {"Y1", 28.0},
              {"TextAlign", "taCeTo"},
              {"FontHeight", 5.0},
              {"Italic", true},
              {"Text", "Sample disc"}});
  AddElement(lab, TMVEle::deText,
             {{"X1", 58.5}, {"Y1", 86.0}, {"TextAlign", "taCeTo"}, {"FontHeight", 4.0}, {"Text", "Labels, 2026"}});
}

void MakeTicketSheet(TMVCustomLab& lab) {
  // Two across: 10 + 2 × 90 + 10 = 200 mm. Five down with 5 mm gaps: 13.5 + 5 × 50 + 4 × 5 = 283.5
  // mm, leaving 13.5 below.
  SetSheet(lab, "Ticket 90 x 50", 90, 50, 2, 5, 10, 13.5, 10, 5);
  TMVCounter* ticket = lab.AddCounter();
  ticket->SetName(QStringLiteral("TICKET"));
  ticket->SetNumFrom(1);
  ticket->SetNumTo(100);
  ticket->SetStep(1);
  // The format pads the number to four digits, so 7 prints as 0007 and 100 as 0100.
  ticket->SetFormat(QStringLiteral("0000"));
  // The rectangle is inset 2 mm on every side of the 90 × 50 label.
  AddElement(lab, TMVEle::deRect,
             {{"X1", 2.0},
              {"Y1", 2.0},
              {"X2", 88.0},
              {"Y2", 48.0},
              {"Radio", 4.0},
              {"PenWidth", 0.5},
              {"Color", kNavy},
              {"Transparent", true}});
  AddElement(lab, TMVEle::deText,
             {{"X1", 45.0},
              {"Y1", 6.0},
              {"TextAlign", "taCeTo"},
              {"FontHeight", 7.0},
              {"Bold", true},
              {"Color", kNavy},
              {"Text", "ADMIT ONE"}});
  // FieldName names the counter added above, so this text and the barcode below print the ticket
  // number.
  AddBoundText(
      lab, TMVEle::deAddText, "TICKET",
      {{"X1", 45.0}, {"Y1", 17.0}, {"TextAlign", "taCeTo"}, {"FontHeight", 5.0}, {"Before", "No. "}, {"After", ""}});
  AddBoundText(lab, TMVEle::deBar, "TICKET",
               {{"X1", 22.0},
                {"Y1", 27.0},
                {"CodeType", "CODE128B"},
                {"BarWidth", 0.33},
                {"BHeight", 14.0},
                {"LeftMargin", 3.0}});
}

void MakeBenchLabel(TMVCustomLab& lab) {
  // Three 70 mm labels fill the full 210 mm width with no margin or gap. Eight rows take 0.5 + 8 ×
  // 37 = 296.5 of the 297 mm.
  SetSheet(lab, "Bench 70 x 37", 70, 37, 3, 8, 0, 0.5, 0, 0);
  AddBoundText(lab, TMVEle::deText, "NAME",
               {{"X1", 3.0}, {"Y1", 3.0}, {"TextAlign", "taLeTo"}, {"FontHeight", 4.0}, {"Bold", true}});
  AddBoundText(lab, TMVEle::deText, "CODE", {{"X1", 3.0}, {"Y1", 9.0}, {"TextAlign", "taLeTo"}, {"FontHeight", 3.0}});
  AddBoundText(lab, TMVEle::deBar, "CODE",
               {{"X1", 3.0},
                {"Y1", 15.0},
                {"CodeType", "CODE128B"},
                {"BarWidth", 0.25},
                {"BHeight", 12.0},
                {"LeftMargin", 0.0}});
  // With a zero left margin, the QR Code starts right at X 48, beside the Code 128 that starts at
  // X 3.
  AddBoundText(lab, TMVEle::deQRCode, "NAME", {{"X1", 48.0}, {"Y1", 12.0}, {"BarWidth", 0.6}, {"LeftMargin", 0.0}});
}
