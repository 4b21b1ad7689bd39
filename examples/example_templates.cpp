/*
 * Builds the shipped templates, which hold fixed sample texts and codes and bind to no data. Most
 * texts go through AddText. It sets default placement and alignment, then the text, then any extra
 * properties, so later entries override the defaults. Elements are added in order, and the last
 * one added lies furthest back.
 */
#include "example_templates.h"

#include "label_builder.h"
#include "model/custom_lab.h"
#include "model/element.h"

namespace {
constexpr TColor kNavy = 0x6B3A1F;   // RGB 31, 58, 107
constexpr TColor kGreen = 0x2E7D32;  // RGB 50, 125, 46
constexpr TColor kCream = 0xE6F5FF;  // RGB 255, 245, 230

// Because SetProps applies entries in order, an entry in more replaces a default set above. For
// example, taRiTo on the price replaces taLeTo.
void AddText(TMVCustomLab& lab, double x, double y, double height, const char* text, TProps more = {}) {
  TMVElement* element =
      AddElement(lab, TMVEle::deText, {{"X1", x}, {"Y1", y}, {"TextAlign", "taLeTo"}, {"FontHeight", height}});
  SetProps(*element, {{"Text", text}});
  SetProps(*element, more);
}
}  // namespace

void MakeAddressTemplate(TMVCustomLab& lab) {
  SetSheet(lab, "Address 63.5 x 38.1", 63.5, 38.1, 3, 7, 7.2, 15.15, 2.5, 0);
  // 0x808080 is the same mid grey in either byte order.
  AddText(lab, 4, 3, 2.5, "From: Sender, 1 High Street, Town", {{"Color", 0x808080}});
  AddText(lab, 4, 10, 4.5, "Recipient Name", {{"Bold", true}});
  AddText(lab, 4, 17, 3.5, "Street and number");
  AddText(lab, 4, 22.5, 3.5, "Postcode Town");
  AddText(lab, 4, 28, 3.5, "COUNTRY");
}

void MakeProductTemplate(TMVCustomLab& lab) {
  SetSheet(lab, "Product 99.1 x 67.7", 99.1, 67.7, 2, 4, 4.65, 13.1, 2.5, 0);
  SetProps(lab.Frame(), {{"Style", "fsOneLine"}, {"Dist1", 1.0}, {"Radio", 4.0}, {"PenWidth", 0.3}, {"Color", kNavy}});
  AddText(lab, 5, 5, 6, "Product name", {{"Bold", true}, {"Color", kNavy}});
  AddText(lab, 94, 5, 6, "9.99 \u20AC", {{"TextAlign", "taRiTo"}, {"Bold", true}});
  AddText(lab, 5, 14, 3.5, "Description or weight");
  // Unbound, the barcode prints the literal 13-digit value given here until the user replaces it.
  AddElement(lab, TMVEle::deBar,
             {{"X1", 5.0},
              {"Y1", 24.0},
              {"CodeType", "EAN13"},
              {"BarCode", "5901234123457"},
              {"BarWidth", 0.33},
              {"BHeight", 25.0},
              {"LeftMargin", 3.6}});
}

void MakeShippingTemplate(TMVCustomLab& lab) {
  // Two across as on the product sheet (205.35 mm). Two down: 9.5 + 2 × 139 = 287.5 mm, leaving
  // 9.5 below.
  SetSheet(lab, "Shipping 99.1 x 139", 99.1, 139, 2, 2, 4.65, 9.5, 2.5, 0);
  SetProps(lab.Frame(), {{"Style", "fsOneLine"}, {"Dist1", 1.5}, {"PenWidth", 0.5}, {"Color", clBlack}});
  AddText(lab, 6, 6, 3, "FROM", {{"Bold", true}});
  AddText(lab, 6, 11, 3.5, "Sender Ltd, 1 High Street, Town");
  // This rule and the one at Y 66 span X 4 to 95 and separate the sender, recipient and tracking
  // blocks.
  AddElement(lab, TMVEle::deLine, {{"X1", 4.0}, {"Y1", 20.0}, {"X2", 95.0}, {"Y2", 20.0}, {"PenWidth", 0.4}});
  AddText(lab, 6, 25, 3, "TO", {{"Bold", true}});
  AddText(lab, 6, 31, 6, "Recipient Name", {{"Bold", true}});
  AddText(lab, 6, 40, 5, "Street and number");
  AddText(lab, 6, 47, 5, "Postcode Town");
  AddText(lab, 6, 54, 5, "COUNTRY");
  AddElement(lab, TMVEle::deLine, {{"X1", 4.0}, {"Y1", 66.0}, {"X2", 95.0}, {"Y2", 66.0}, {"PenWidth", 0.4}});
  AddText(lab, 6, 72, 3.5, "Tracking number");
  AddText(lab, 6, 78, 5, "TRK-000123456", {{"Bold", true}});
  // The QR Code repeats the tracking number printed just above it.
  AddElement(lab, TMVEle::deQRCode,
             {{"X1", 58.0}, {"Y1", 70.0}, {"Code", "TRK-000123456"}, {"BarWidth", 1.2}, {"LeftMargin", 1.0}});
}

void MakeJarTemplate(TMVCustomLab& lab) {
  // A circular label has no height, so the measure is set directly, with the A4 paper named here
  // as SetSheet would name it. Three across: 10 + 3 × 60 + 2 × 5 = 200 mm. Four down: 18.5 + 4 ×
  // 60 + 3 × 5 = 273.5 mm.
  SetProps(lab.Measure(), {{"LabelName", "Round jar 60"},
                           {"LabelType", "ltCircle"},
                           {"Width", 60.0},
                           {"NuVer", 3},
                           {"NuHor", 4},
                           {"MarLeft", 10.0},
                           {"MarTop", 18.5},
                           {"DiHor", 5.0},
                           {"DiVer", 5.0},
                           {"PaperName", "A4"},
                           {"PaperWidth", 210.0},
                           {"PaperHeight", 297.0}});
  SetProps(lab.BackSurf(), {{"Color", kCream}, {"Print", true}});
  SetProps(lab.Frame(), {{"Style", "fsTwoLine"}, {"Dist1", 1.5}, {"Dist2", 3.0}, {"PenWidth", 0.4}, {"Color", kGreen}});
  // X 30 is half the 60 mm diameter, the centre line for every centred text on the jar.
  AddText(lab, 30, 16, 7, "Honey", {{"TextAlign", "taCeTo"}, {"Bold", true}, {"Color", kGreen}});
  AddText(lab, 30, 28, 3.5, "Wildflower", {{"TextAlign", "taCeTo"}, {"Italic", true}});
  AddText(lab, 30, 38, 3, "Best before 12/2027", {{"TextAlign", "taCeTo"}});
}

void MakeBadgeTemplate(TMVCustomLab& lab) {
  // Two across: 10 + 2 × 90 + 10 = 200 mm. Five down with no gap: 13.5 + 5 × 54 = 283.5 mm,
  // leaving 13.5 below.
  SetSheet(lab, "Badge 90 x 54", 90, 54, 2, 5, 10, 13.5, 10, 0);
  SetProps(lab.Frame(), {{"Style", "fsOneLine"}, {"Dist1", 1.0}, {"Radio", 3.0}, {"PenWidth", 0.3}, {"Color", kNavy}});
  // White text sits at Y 3 inside the navy band from Y 0 to 12.
  AddText(lab, 45, 3, 5, "EVENT 2026", {{"TextAlign", "taCeTo"}, {"Bold", true}, {"Color", clWhite}});
  AddText(lab, 45, 20, 9, "First Name", {{"TextAlign", "taCeTo"}, {"Bold", true}});
  AddText(lab, 45, 33, 5, "Last Name", {{"TextAlign", "taCeTo"}});
  AddText(lab, 45, 43, 4, "Company", {{"TextAlign", "taCeTo"}, {"Italic", true}, {"Color", 0x808080}});
  // Added last, the band lies behind the texts: the first element is the front-most.
  AddElement(lab, TMVEle::deRect,
             {{"X1", 0.0},
              {"Y1", 0.0},
              {"X2", 90.0},
              {"Y2", 12.0},
              {"BackColor", kNavy},
              {"Color", kNavy},
              {"Transparent", false}});
}
