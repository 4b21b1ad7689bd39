/*
 * Maps a published property to the kind of inspector row that edits it. It tests the property's
 * value kind first, then its type name or name, always ignoring case, and the first matching test
 * wins. A name that matches nothing falls to the plain kind of its group: integer, enumeration,
 * float or string. Character properties always give epChar.
 */
#include "editor/inspector_types.h"

namespace {
// A case-insensitive comparison of a property's name or type name with a Latin-1 literal.
bool Is(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }
}  // namespace

TMVElementProp PropKind(const TMVPropInfo& info, bool paragraph) {
  using K = TMVElementProp;
  const QString& name = info.Name;
  const QString& type = info.TypeName;
  switch (info.Kind) {
    case TMVPropKind::pkInteger:
      if (Is(type, "TColor")) return K::epColor;
      if (Is(name, "Angle")) return K::epAngle;
      if (Is(name, "RowCount") || Is(name, "ColCount")) return K::epNumber;
      return K::epInteger;
    case TMVPropKind::pkChar:
    case TMVPropKind::pkWChar:
      return K::epChar;
    case TMVPropKind::pkEnumeration:
      if (Is(type, "Boolean")) return K::epBoolean;
      if (Is(type, "TTextFormat")) return K::epAlignPara;
      if (Is(type, "TTextAlign")) return K::epAlignText;
      if (Is(type, "TMVEleAlign")) return K::epAlignEle;
      return K::epEnum;
    case TMVPropKind::pkFloat:
      if (Is(name, "Factor")) return K::epFactor;
      if (Is(name, "Ratio")) return K::epRatio;
      return K::epFloat;
    case TMVPropKind::pkString:
    case TMVPropKind::pkWString:
      if (Is(name, "FontName")) return K::epFontName;
      if (Is(name, "FieldName")) return K::epFieldName;
      if (Is(name, "EditTable")) return K::epTable;
      if (Is(name, "EditPoly")) return K::epDataPoly;
      if (Is(name, "FileImage")) return K::epFileImage;
      if (Is(name, "Code")) return K::epCode;
      // A barcode's code is typed like a text, and picked in the text dialog.
      if (Is(name, "Question") || Is(name, "Answer") || Is(name, "Before") || Is(name, "After") || Is(name, "BarCode"))
        return K::epText;
      // Only a paragraph's Text goes to its dialog; on any other element, Text is typed in place
      // like the other texts.
      if (Is(name, "Text")) return paragraph ? K::epParaText : K::epText;
      return K::epString;
  }
  // Reached only for a value kind the switch does not list.
  return K::epString;
}
