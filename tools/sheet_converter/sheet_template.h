#pragma once

// The parts of the public label sheet database (one XML file per vendor
// family) that a sheet definition can use.

#include <QString>
#include <QStringList>
#include <vector>

struct TSheetLayout {
  int Nx = 0, Ny = 0;     // labels across, rows down
  double X0 = 0, Y0 = 0;  // first label's top-left corner, mm
  double Dx = 0, Dy = 0;  // pitch from one label to the next, mm
};

struct TSheetLabel {
  QString Kind;                  // "rectangle", "round", "cd", "ellipse", "continuous", "path"
  double Width = 0, Height = 0;  // mm; a round or CD label has 2 x Radius
  double Radius = 0, Hole = 0;   // mm, for round and CD labels
  bool Cropped = false;          // a CD label cut straight on two sides
  std::vector<TSheetLayout> Layouts;
};

struct TSheetTemplate {
  QString Brand, Part, Description;
  QString Equiv;                           // part of the same brand this one copies
  QString PaperId;                         // "A4", "US-Letter", "other", "roll", ...
  double PaperWidth = 0, PaperHeight = 0;  // mm, from the paper list or the template
  std::vector<TSheetLabel> Labels;
  QString Error;  // why the template could not be read
};

// Lengths carry "mm", "cm", "in" or "pt"; a bare number is in points.
// Returns NaN for text that is no length.
double LengthMM(const QString& text);

// Reads paper-sizes.xml and every "*-templates.xml" of folder, in file
// name order. Problems with whole files go to errors.
std::vector<TSheetTemplate> ReadSheetTemplates(const QString& folder, QStringList& errors);
