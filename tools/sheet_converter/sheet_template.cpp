/*
 * Reads the label sheet database into plain template structs. The paper table from paper-sizes.xml
 * is read first, so each template can look up its sheet size by id. Every file is walked with
 * QXmlStreamReader: one readNextStartElement enters the root, then one call per child, and unused
 * elements are skipped whole. Lengths become millimetres through LengthMM as they are read.
 */
#include "sheet_template.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>

namespace {
struct TPaper {
  double Width = 0, Height = 0;
};

QString Attr(const QXmlStreamReader& xml, const char* name) {
  return xml.attributes().value(QLatin1String(name)).toString();
}

// Only an absent or empty attribute maps to 0; LengthMM alone would give NaN for it.
double LengthAttr(const QXmlStreamReader& xml, const char* name) {
  const QString text = Attr(xml, name);
  return text.isEmpty() ? 0 : LengthMM(text);
}

bool Open(const QString& path, QFile& file, QStringList& errors) {
  file.setFileName(path);
  if (file.open(QIODevice::ReadOnly)) return true;
  errors << QStringLiteral("%1: %2").arg(path, file.errorString());
  return false;
}

QHash<QString, TPaper> ReadPapers(const QString& path, QStringList& errors) {
  QHash<QString, TPaper> papers;
  QFile file;
  if (!Open(path, file, errors)) return papers;
  QXmlStreamReader xml(&file);
  if (xml.readNextStartElement())
    while (xml.readNextStartElement()) {
      if (xml.name() == QLatin1String("Paper-size"))
        papers.insert(Attr(xml, "id"), {LengthAttr(xml, "width"), LengthAttr(xml, "height")});
      // Skipping is needed even after reading an element's attributes, or the next
      // readNextStartElement would descend into its children instead of moving to the next
      // sibling.
      xml.skipCurrentElement();
    }
  if (xml.hasError()) errors << QStringLiteral("%1: %2").arg(path, xml.errorString());
  return papers;
}

TSheetLabel ReadLabel(QXmlStreamReader& xml) {
  TSheetLabel label;
  // For example, "Label-round" gives "round".
  label.Kind = xml.name().toString().mid(6);  // after "Label-"
  label.Radius = LengthAttr(xml, "radius");
  label.Hole = LengthAttr(xml, "hole");
  if (label.Kind == QLatin1String("round") || label.Kind == QLatin1String("cd")) {
    // A round or CD label's size comes from the radius alone: a radius of 58 mm gives 116 by 116
    // mm. Any width or height attribute only sets Cropped.
    label.Width = label.Height = 2 * label.Radius;
    label.Cropped = !Attr(xml, "width").isEmpty() || !Attr(xml, "height").isEmpty();
  } else {
    label.Width = LengthAttr(xml, "width");
    label.Height = LengthAttr(xml, "height");
  }
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("Layout")) {
      TSheetLayout layout;
      layout.Nx = Attr(xml, "nx").toInt();
      layout.Ny = Attr(xml, "ny").toInt();
      layout.X0 = LengthAttr(xml, "x0");
      layout.Y0 = LengthAttr(xml, "y0");
      layout.Dx = LengthAttr(xml, "dx");
      layout.Dy = LengthAttr(xml, "dy");
      label.Layouts.push_back(layout);
    }
    xml.skipCurrentElement();
  }
  return label;
}

TSheetTemplate ReadTemplate(QXmlStreamReader& xml, const QHash<QString, TPaper>& papers) {
  TSheetTemplate t;
  t.Brand = Attr(xml, "brand");
  t.Part = Attr(xml, "part");
  t.Equiv = Attr(xml, "equiv");
  t.Description = Attr(xml, "_description");
  if (t.Description.isEmpty()) t.Description = Attr(xml, "description");
  t.PaperId = Attr(xml, "size");
  // A known size id wins over the template's own width and height. An unknown id without those
  // attributes leaves the paper at 0 by 0.
  if (papers.contains(t.PaperId)) {
    t.PaperWidth = papers[t.PaperId].Width;
    t.PaperHeight = papers[t.PaperId].Height;
  } else {
    t.PaperWidth = LengthAttr(xml, "width");
    t.PaperHeight = LengthAttr(xml, "height");
  }
  while (xml.readNextStartElement()) {
    if (xml.name().startsWith(QLatin1String("Label-")))
      t.Labels.push_back(ReadLabel(xml));
    else
      xml.skipCurrentElement();
  }
  // An equivalent template takes its paper from the part it copies, so only a template with
  // neither Equiv nor size is marked.
  if (t.Equiv.isEmpty() && t.PaperId.isEmpty()) t.Error = QStringLiteral("no paper size");
  return t;
}
}  // namespace

double LengthMM(const QString& text) {
  struct Unit {
    const char* Suffix;
    double MM;
  };
  // Points are 1/72 inch.
  static constexpr Unit kUnits[] = {{"mm", 1}, {"cm", 10}, {"in", 25.4}, {"pt", 25.4 / 72}};
  QString number = text.trimmed();
  // With no suffix the number is taken as points, so "72" gives 72 × 25.4 / 72 = 25.4 mm. "2.5in"
  // is chopped to "2.5" and gives 63.5 mm.
  double factor = 25.4 / 72;
  for (const Unit& u : kUnits)
    if (number.endsWith(QLatin1String(u.Suffix))) {
      // Every suffix in kUnits has two characters, so chopping two removes exactly the matched
      // one.
      number.chop(2);
      factor = u.MM;
      break;
    }
  bool ok = false;
  const double value = number.toDouble(&ok);
  return ok ? value * factor : std::numeric_limits<double>::quiet_NaN();
}

std::vector<TSheetTemplate> ReadSheetTemplates(const QString& folder, QStringList& errors) {
  const QDir dir(folder);
  const QHash<QString, TPaper> papers = ReadPapers(dir.filePath(QStringLiteral("paper-sizes.xml")), errors);
  std::vector<TSheetTemplate> templates;
  for (const QString& name : dir.entryList({QStringLiteral("*-templates.xml")}, QDir::Files, QDir::Name)) {
    QFile file;
    if (!Open(dir.filePath(name), file, errors)) continue;
    QXmlStreamReader xml(&file);
    if (xml.readNextStartElement())
      while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Template"))
          templates.push_back(ReadTemplate(xml, papers));
        else
          xml.skipCurrentElement();
      }
    if (xml.hasError()) errors << QStringLiteral("%1: %2").arg(name, xml.errorString());
  }
  return templates;
}
