/*
 * Gives the property inspector its captions and its painting. Inspect tags each row with its row
 * in the caption table. Caption looks up a property's caption either in the English table or, once
 * a language file is loaded, in FCustom, which holds one string per table row in the same order.
 * paintEvent draws each visible row's caption and value as a colour swatch, a picture, a symbol
 * character or formatted text, depending on the row's kind.
 */
#include "editor/inspector.h"

#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <array>
#include <optional>

#include "editor/custom_editor.h"
#include "editor/inspector_pictures.h"
#include "elements/symbol/symbol.h"
#include "model/custom_lab.h"
#include "platform/ini_file.h"

namespace {
struct TCaption {
  const char* Name;
  const char* English;  // nullptr: the name itself
};

// The caption table: property names in table order with their English
// captions; a language file replaces them by key "MVI" + name.
constexpr std::array<TCaption, 90> kCaptions{{
    {"NotFound", "Not Found"},
    {"ID", nullptr},
    {"Color", nullptr},
    {"BackColor", "Back Color"},
    {"GridColor", "Grid Color"},
    {"RowColor", "Row Color"},
    {"Transparent", nullptr},
    {"Print", nullptr},
    {"X1", "X1 ="},
    {"Y1", "Y1 ="},
    {"X2", "X2 ="},
    {"Y2", "Y2 ="},
    {"Text", nullptr},
    {"DisplayFormat", nullptr},
    {"Ellipse", nullptr},
    {"Radio", nullptr},
    {"Name", nullptr},
    {"Angle", nullptr},
    {"FontName", "Font"},
    {"Database", nullptr},
    {"FieldName", nullptr},
    {"TextD", "Caracter distance"},
    {"Italic", nullptr},
    {"Bold", nullptr},
    {"Underline", nullptr},
    {"Before", nullptr},
    {"After", nullptr},
    {"Height", nullptr},
    {"Width", nullptr},
    {"Circle", nullptr},
    {"Radius", nullptr},
    {"Style", nullptr},
    {"PenWidth", "Pen Width"},
    {"BarCode", nullptr},
    {"ShowNumber", "Show Number"},
    {"LeftMargin", "L. Margin"},
    {"TopMargin", "T. Margin"},
    {"BarWidth", "Bar Width"},
    {"Distance", nullptr},
    {"BHeight", "Bar Height"},
    {"CodeType", "BarCode Type"},
    {"Factor", nullptr},
    {"Properties", nullptr},
    {"FontHeight", "Font height"},
    {"Aspect", nullptr},
    {"Autosize", nullptr},
    {"FileImage", "Image"},
    {"Symbol", nullptr},
    {"Bold", nullptr},
    {"Alignment", nullptr},
    {"TextAlign", nullptr},
    {"Kind", nullptr},
    {"ShowBorder", "Show Border"},
    {"BorderColor", "Border Color"},
    {"Shadow", nullptr},
    {"ShadowColor", "Shadow Color"},
    {"GapX", "Gap.x ="},
    {"GapY", "Gap.y ="},
    {"GrayScale", "Gray Scale"},
    {"Character", "Symbol"},
    {"EditTable", "Edit Table"},
    {"RowHeight", "Row Height"},
    {"TitleHeight", "Title Height"},
    {"TitleVisible", "Title Visible"},
    {"TitleFontHeight", "Title Font Height"},
    {"TitleText", "Title Text"},
    {"GridStyle", "Grid Style"},
    {"Locked", nullptr},
    {"Question", nullptr},
    {"EleAlign", "Position"},
    {"Answer", nullptr},
    {"EditPoly", "Edit PolyText"},
    {"IsBarcode", "BarCode?"},
    {"Checksum", nullptr},
    {"Data", "Database"},
    {"Margin", nullptr},
    {"ColCount", nullptr},
    {"RowCount", nullptr},
    {"EqualRows", nullptr},
    {"EqualCols", nullptr},
    {"LineColor", "Line Color"},
    {"Truncated", nullptr},
    {"CorrectionLevel", "Correction Level"},
    {"Ratio", nullptr},
    {"Code", nullptr},
    {"PaddingX", "Padding X ="},
    {"PaddingY", "Padding Y ="},
    {"BorderRadio", "Border Radius"},
    {"Separation", nullptr},
    {"Encoding", nullptr},
}};

// Uses the table's text, or the property name where the table has none, so "ID" shows as "ID" and
// "BackColor" as "Back Color".
QString English(const TCaption& c) { return QLatin1String(c.English ? c.English : c.Name); }

// The caption table row of a property; 0 when it is not listed.
int CaptionRow(const QString& name) {
  // The search starts at 1 so that row 0, "NotFound", is never matched and can mean not listed.
  // Names compare without case, and a name listed twice finds its first row.
  for (size_t i = 1; i < kCaptions.size(); ++i)
    if (name.compare(QLatin1String(kCaptions[i].Name), Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return 0;
}

// Millimetres is also the fallback for any unit the switch does not list.
QString LengthSuffix(TMVUnits units) {
  switch (units) {
    case TMVUnits::unINCH:
      return QStringLiteral(" inch");
    case TMVUnits::unCM:
      return QStringLiteral(" cm");
    case TMVUnits::unMM:
      break;
  }
  return QStringLiteral(" mm");
}
}  // namespace

TMVInspector::TMVInspector(QWidget* parent) : TMVCustomInspector(parent) {}

void TMVInspector::Inspect() {
  TMVCustomInspector::Inspect();
  // The base class fills FPropArray, and each row's IdProp then becomes its caption table row, 0
  // for an unlisted property.
  for (TMvProp& row : FPropArray) row.IdProp = CaptionRow(row.Name);
}

void TMVInspector::SetIniTranslate(const QString& fileName) {
  // Setting the file reloads the captions at once.
  FIniTranslate = fileName;
  LoadCaptions();
}

// FCustom is rebuilt index for index with kCaptions, so Caption can index it by table row. A key
// missing from the inspector section falls back to the English caption. Without a file, or when
// the file does not exist, FCustom stays empty and the English table is used.
void TMVInspector::LoadCaptions() {
  FCustom.clear();
  if (FIniTranslate.isEmpty() || !QFileInfo::exists(FIniTranslate)) return;
  TIniFile ini;
  ini.Load(FIniTranslate);
  for (const TCaption& c : kCaptions)
    FCustom << ini.ReadString(QStringLiteral("inspector"), QStringLiteral("MVI") + QLatin1String(c.Name), English(c));
  viewport()->update();
}

QString TMVInspector::Caption(const QString& propName) const {
  const int row = CaptionRow(propName);
  // Properties the table does not list (the sheet settings) show their name.
  if (row == 0) return propName;
  // For example, "backcolor" finds row 3 and shows "Back Color", or FCustom[3] once a translation
  // is loaded.
  return FCustom.isEmpty() ? English(kCaptions[static_cast<size_t>(row)]) : FCustom[row];
}

void TMVInspector::SetNamesColor(TColor value) {
  FNamesColor = value;
  // The new colour applies at the next paint, which the update requests.
  viewport()->update();
}

void TMVInspector::SetValuesColor(TColor value) {
  FValuesColor = value;
  viewport()->update();
}

const TMVSymbol* TMVInspector::PrimarySymbol() const {
  // Answers the editor's selected element from GetSelect, but only when something is selected and
  // that element is a TMVSymbol; otherwise it answers null.
  return FEditor && FEditor->GetSelectedCount() > 0 ? dynamic_cast<const TMVSymbol*>(FEditor->GetSelect()) : nullptr;
}

// The stored value is read as an integer ordinal and clamped to the enum's range before the cast,
// so a text alignment of 12 draws as 8. A symbol character gets a picture only when the selected
// symbol's number is above 0; otherwise paintEvent draws the character in the symbol's font.
std::optional<QImage> TMVInspector::ValuePicture(const TMvProp& row) const {
  using K = TMVElementProp;
  const auto ordinal = static_cast<int>(row.Valor.toLongLong());
  switch (row.Kind) {
    case K::epBoolean:
      return CheckPicture(row.Valor.toBool());
    case K::epAlignText:
      return TextPosPicture(static_cast<TTextAlign>(std::clamp(ordinal, 0, 8)));
    case K::epAlignEle:
      return ElementPosPicture(static_cast<TMVEleAlign>(std::clamp(ordinal, 0, 14)));
    case K::epAlignPara:
      return ParaAlignPicture(static_cast<TTextFormat>(std::clamp(ordinal, 0, 3)));
    case K::epTable:
    case K::epDataPoly:
      return TablePicture();
    case K::epChar:
      if (const TMVSymbol* symbol = PrimarySymbol(); symbol && symbol->Number() > 0)
        return SymbolPicture(symbol->Number());
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// Lengths get two decimals in the locale's format plus the suffix of the document's unit, or
// millimetres without an editor or document, e.g. 12.5 in a centimetre document reads as 12.50 cm.
// An enum shows its name from EnumIds, or nothing when the ordinal is out of range. Colours get no
// text because paintEvent fills a swatch instead.
QString TMVInspector::ValueText(const TMvProp& row) const {
  using K = TMVElementProp;
  const QLocale locale;
  switch (row.Kind) {
    case K::epFloat: {
      const TMVCustomLab* lab = FEditor ? FEditor->Marvik() : nullptr;
      return locale.toString(row.Valor.toDouble(), 'f', 2) + LengthSuffix(lab ? lab->Units() : TMVUnits::unMM);
    }
    case K::epRatio:
    case K::epFactor:
      return locale.toString(row.Valor.toDouble(), 'f', 2);
    case K::epEnum: {
      const qint64 ordinal = row.Valor.toLongLong();
      const QStringList& ids = row.TypeInfo->EnumIds;
      return ordinal >= 0 && ordinal < ids.size() ? ids[ordinal] : QString();
    }
    case K::epColor:
      return {};
    default:
      return row.Valor.toString();
  }
}

void TMVInspector::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), palette().color(QPalette::Button));
  const int h = ItemHeight();
  // Only rows from FTopProp that fit the viewport are drawn, plus one more for a partly shown last
  // row.
  const int visible = viewport()->height() / h + 1;
  for (int v = 0; v < visible && FTopProp + v < Count(); ++v) {
    const TMvProp& row = Row(FTopProp + v);
    const QRect name = GetVisibleItemRect(v, false).adjusted(2, 2, -2, -2);
    const QRect value = GetVisibleItemRect(v, true);
    // The active row is marked on its caption cell only, in a lightened highlight colour.
    if (FTopProp + v == ActiveProp()) p.fillRect(name, palette().color(QPalette::Highlight).lighter(170));
    p.setPen(ToQColor(FNamesColor));
    p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, Caption(row.Name));
    if (row.Kind == TMVElementProp::epColor) {
      p.fillRect(value.adjusted(4, 4, -4, -4), ToQColor(static_cast<TColor>(row.Valor.toLongLong())));
    } else if (const std::optional<QImage> picture = ValuePicture(row)) {
      // Centred: 7 pixels left of and above the middle of the cell.
      p.drawImage((value.left() + value.right()) / 2 - 7, (value.top() + value.bottom()) / 2 - 7, *picture);
    } else if (const TMVSymbol* symbol = PrimarySymbol(); symbol && row.Kind == TMVElementProp::epChar) {
      // The character is drawn at 11 points in the symbol's own font so that its glyph shows, and
      // the widget font is restored for the following rows.
      p.setFont(QFont(symbol->FontName(), 11));
      p.setPen(ToQColor(FValuesColor));
      p.drawText(value, Qt::AlignCenter, row.Valor.toString());
      p.setFont(font());
    } else {
      // Text and paragraph values use the font named by FontName at the widget's point size, while
      // other kinds use the widget font.
      const bool text = row.Kind == TMVElementProp::epText || row.Kind == TMVElementProp::epParaText;
      p.setFont(text ? QFont(FontName(), font().pointSize()) : font());
      p.setPen(ToQColor(FValuesColor));
      p.drawText(value.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, ValueText(row));
      p.setFont(font());
    }
    // Each row ends in a groove: a dark line on its last pixel with a lighter line just above it.
    const int bottom = (v + 1) * h - 1;
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, bottom, viewport()->width(), bottom);
    p.setPen(palette().color(QPalette::Midlight));
    p.drawLine(0, bottom - 1, viewport()->width(), bottom - 1);
  }
  // The split between captions and values is drawn last, as a dark line at FSplit - 1 and a light
  // one at FSplit across the whole height.
  p.setPen(palette().color(QPalette::Dark));
  p.drawLine(FSplit - 1, 0, FSplit - 1, viewport()->height());
  p.setPen(palette().color(QPalette::Light));
  p.drawLine(FSplit, 0, FSplit, viewport()->height());
}
