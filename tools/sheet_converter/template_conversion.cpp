/*
 * Decides whether one database template fits the single grid a sheet definition describes, and
 * builds that definition if so. ConvertTemplate runs its checks in a fixed order and returns the
 * reason of the first that fails, so each rejected sheet counts under one reason. The name comes
 * from named; the paper, label and grid come from source.
 */
#include "template_conversion.h"

#include <QHash>
#include <cmath>

namespace {
// Lengths are kept to the hundredth of a millimetre, the label's own unit.
double Hundredths(double mm) { return std::round(mm * 100) / 100; }

// The database's paper names for the sizes the paper table lists; any other
// sheet is a "User" paper of its own size.
const QHash<QString, QString>& TablePapers() {
  static const QHash<QString, QString> papers = {
      {QStringLiteral("A4"), QStringLiteral("A4")},
      {QStringLiteral("A3"), QStringLiteral("A3")},
      {QStringLiteral("A5"), QStringLiteral("A5")},
      {QStringLiteral("B4"), QStringLiteral("B4 (ISO)")},
      {QStringLiteral("US-Letter"), QStringLiteral("LETTER")},
      {QStringLiteral("US-Legal"), QStringLiteral("LEGAL")},
      {QStringLiteral("US-Executive"), QStringLiteral("EXECUTIVE")},
      {QStringLiteral("c5"), QStringLiteral("Envelope C5")},
      {QStringLiteral("c6"), QStringLiteral("Envelope C6")},
      {QStringLiteral("dl"), QStringLiteral("Envelope DL")},
  };
  return papers;
}

// Half a millimetre of tolerance, so a database width of 209.8 matches a table width of 210.
bool SameLength(double a, double b) { return std::abs(a - b) < 0.5; }

// Minimum label size the label geometry accepts (5 mm).
constexpr double kMinLabelMM = 5;
// The database rounds some pitches and sizes: labels that overlap by less
// than half a millimetre touch, and a grid may pass the paper edge by 1 mm.
constexpr double kOverlapMM = 0.5;
constexpr double kBeyondMM = 1;

QString Name(const TSheetTemplate& named, const TSheetTemplate& source, const TSheetLabel& label) {
  QString name = QStringLiteral("%1 %2 \u2014 %3").arg(named.Brand, named.Part, source.Description);
  // The text shows twice Hole, so a Hole of 7.5 gives 15 mm.
  if (label.Kind == QLatin1String("cd") && label.Hole > 0)
    name += QStringLiteral(" (centre hole \u00D8 %1 mm)").arg(FormatLabelDefNumber(Hundredths(2 * label.Hole)));
  return name.simplified();
}
}  // namespace

std::variant<TMVLabelDef, QString> ConvertTemplate(const TSheetTemplate& named, const TSheetTemplate& source) {
  if (!source.Error.isEmpty()) return source.Error;
  if (source.Labels.size() != 1) return QStringLiteral("several label shapes on one sheet");
  const TSheetLabel& label = source.Labels.front();
  if (label.Kind == QLatin1String("ellipse")) return QStringLiteral("elliptical labels");
  if (label.Kind == QLatin1String("continuous")) return QStringLiteral("continuous tape");
  if (label.Kind == QLatin1String("path")) return QStringLiteral("free-form label outline");
  if (label.Cropped) return QStringLiteral("CD label cut straight on two sides");
  if (label.Layouts.size() != 1) return QStringLiteral("labels in several grids");
  const TSheetLayout& grid = label.Layouts.front();
  // A NaN in any one of these makes the sum NaN, so one test catches every unreadable length.
  if (std::isnan(label.Width + label.Height + grid.X0 + grid.Y0 + grid.Dx + grid.Dy + source.PaperWidth +
                 source.PaperHeight))
    return QStringLiteral("unreadable length");
  if (grid.Nx < 1 || grid.Ny < 1) return QStringLiteral("empty grid");
  if (label.Width < kMinLabelMM || label.Height < kMinLabelMM) return QStringLiteral("labels smaller than 5 mm");
  // Pitch is checked only along an axis with more than one label. With a width of 63.5, a Dx of
  // 62.9 is under 63.0 and rejected, while 63.2 passes and later gives a gap of 0.
  if ((grid.Nx > 1 && grid.Dx < label.Width - kOverlapMM) || (grid.Ny > 1 && grid.Dy < label.Height - kOverlapMM))
    return QStringLiteral("overlapping labels");
  // Nx 3, X0 7, Dx 66 and Width 63.5 give 7 + 132 + 63.5 = 202.5 mm, within 210 + 1 of an A4
  // sheet.
  const double right = grid.X0 + (grid.Nx - 1) * grid.Dx + label.Width;
  const double bottom = grid.Y0 + (grid.Ny - 1) * grid.Dy + label.Height;
  if (grid.X0 < -kBeyondMM || grid.Y0 < -kBeyondMM || right > source.PaperWidth + kBeyondMM ||
      bottom > source.PaperHeight + kBeyondMM)
    return QStringLiteral("labels beyond the paper");

  TMVLabelDef def;
  def.Name = Name(named, source, label);
  def.Units = 0;
  def.LabelType = label.Kind == QLatin1String("rectangle") ? 0 : 1;
  // The definition starts as a User paper of the sheet's own size. Only a database id that maps to
  // a table name FindPaperSize knows, with a size matching within 0.5 mm, is passed to SetPaper.
  def.PaperName = QStringLiteral("User");
  def.PaperWidth = Hundredths(source.PaperWidth);
  def.PaperHeight = Hundredths(source.PaperHeight);
  const QString table = TablePapers().value(source.PaperId);
  if (const TMVPaperSize* paper = FindPaperSize(table);
      paper && SameLength(paper->WidthMM, source.PaperWidth) && SameLength(paper->HeightMM, source.PaperHeight))
    def.SetPaper(*paper);
  def.Width = Hundredths(label.Width);
  def.Height = Hundredths(label.Height);
  // A single label along an axis gets no gap. Otherwise the gap is pitch minus size, held at 0 or
  // more because touching labels may overlap by up to 0.5 mm.
  def.DiHor = grid.Nx > 1 ? std::max(0.0, Hundredths(grid.Dx - label.Width)) : 0;
  def.DiVer = grid.Ny > 1 ? std::max(0.0, Hundredths(grid.Dy - label.Height)) : 0;
  // An origin up to 1 mm before the paper edge, which the check above allows, becomes a margin of
  // 0.
  def.MarLeft = Hundredths(std::max(0.0, grid.X0));
  def.MarTop = Hundredths(std::max(0.0, grid.Y0));
  // NuVer takes the column count Nx, and NuHor the row count Ny.
  def.NuVer = grid.Nx;
  def.NuHor = grid.Ny;
  return def;
}
