#pragma once

// The templates the program ships: ready-made labels a user starts from in
// the templates dialog. None is bound to data, so each works with any
// database; the user replaces the sample texts and codes.

class TMVCustomLab;

// Address label (3 x 7 on A4): sender line, name and three address lines.
void MakeAddressTemplate(TMVCustomLab& lab);
// Product label (2 x 4 on A4): name, price and an EAN-13.
void MakeProductTemplate(TMVCustomLab& lab);
// Shipping label (2 x 2 on A4): from and to blocks, a tracking QR Code.
void MakeShippingTemplate(TMVCustomLab& lab);
// Round jar label, 60 mm (3 x 4 on A4), with a two-line frame.
void MakeJarTemplate(TMVCustomLab& lab);
// Name badge (2 x 5 on A4): event, name and company.
void MakeBadgeTemplate(TMVCustomLab& lab);

// Where each template goes below the templates folder, and who makes it.
struct TExampleTemplate {
  const char* File;  // folder/name.eti
  void (*Make)(TMVCustomLab&);
};
inline constexpr TExampleTemplate kExampleTemplates[] = {
    {"Address/Address 63.5 x 38.1.eti", MakeAddressTemplate},
    {"Products/Product EAN-13.eti", MakeProductTemplate},
    {"Shipping/Shipping QR Code.eti", MakeShippingTemplate},
    {"Jars/Round jar 60.eti", MakeJarTemplate},
    {"Badges/Name badge.eti", MakeBadgeTemplate},
};
