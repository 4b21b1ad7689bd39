#pragma once

// One ready-made label sheet of "labels.dls": the label format, its layout
// on the paper and the paper, with lengths in the definition's own unit.

#include <QString>
#include <array>

#include "platform/paper_sizes.h"

// The 14 fields of a line of "labels.dls", in file order.
enum TMVLabelDefField {
  ldName,
  ldUnits,
  ldPaperName,
  ldLabelType,
  ldPaperWidth,
  ldPaperHeight,
  ldWidth,
  ldHeight,
  ldDiHor,
  ldDiVer,
  ldMarLeft,
  ldMarTop,
  ldNuVer,
  ldNuHor,
  ldFieldCount
};
using TMVLabelDefFields = std::array<QString, ldFieldCount>;

struct TMVLabelDef {
  QString Name;
  int Units = 0;  // a TMVUnits: 0 millimetres, 1 inches, 2 centimetres
  QString PaperName = QStringLiteral("A4");
  int LabelType = 0;  // a TMVLabelType: 0 rectangular, 1 round
  double PaperWidth = 210;
  double PaperHeight = 297;
  double Width = 60;  // the diameter of a round label
  double Height = 35;
  double DiHor = 4;  // gap between two labels of a row
  double DiVer = 4;  // gap between two rows
  double MarLeft = 5;
  double MarTop = 10;
  int NuVer = 3;  // labels in one row
  int NuHor = 7;  // rows

  // A length of this definition in millimetres.
  double MM(double value) const;
  // The table entry of PaperName; "User" for a name the table lacks.
  const TMVPaperSize& Paper() const;
  // Whether the paper size comes from PaperWidth and PaperHeight rather
  // than from the table.
  bool UserPaper() const;
  double PaperWidthMM() const;
  double PaperHeightMM() const;
  // Names the paper; a listed paper other than "User" also sets PaperWidth
  // and PaperHeight to its size in this definition's unit.
  void SetPaper(const TMVPaperSize& paper);
  // The definition with every number inside the limits of the sheet
  // dialogs, so a hand-edited file cannot hand the setters a length or a
  // count that the sheet arithmetic overflows on.
  TMVLabelDef Limited() const;

  // Texts that do not convert give 0 for lengths and 1 for integers.
  static TMVLabelDef FromFields(const TMVLabelDefFields& fields);
  // Lengths in the shortest decimal form, as the edit fields write them.
  TMVLabelDefFields ToFields() const;
  // Lengths with two decimals and thousands ("1.189,00"), as "Add" writes them.
  TMVLabelDefFields ToFieldsFixed() const;
};

// Numbers of "labels.dls" use "," for decimals and "." for thousands,
// whatever the user's locale. The shortest form keeps 15 significant digits,
// so that 215.9 mm in inches is written 8,5.
QString FormatLabelDefNumber(double value);
QString FormatLabelDefNumberFixed(double value);
// 0 when text is no number.
double ParseLabelDefNumber(const QString& text);
// 1 when text is no integer.
int ParseLabelDefInteger(const QString& text);
