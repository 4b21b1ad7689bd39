#pragma once

// The rows of the property inspector: how each published property is shown
// and edited, chosen from its value type, type name and name.

#include <QVariant>
#include <cstdint>

#include "model/properties.h"

enum class TMVElementProp : uint8_t {
  epBoolean,
  epString,
  epInteger,
  epFloat,
  epEnum,
  epRatio,
  epFactor,
  epFontName,
  epText,
  epFieldName,
  epAngle,
  epNumber,
  epChar,
  epParaText,
  epFileImage,
  epAlignText,
  epTable,
  epDataPoly,
  epAlignEle,
  epAlignPara,
  epColor,
  epCode
};

enum class TMVInspectMode : uint8_t { imClick, imDblClick };

// One row of the inspector.
struct TMvProp {
  int IdProp = 0;  // row of the caption table, 0 when not listed
  bool Enabled = true;
  QVariant Valor;  // read from the primary selected element
  QString Name;
  const TMVPropInfo* TypeInfo = nullptr;
  TMVElementProp Kind = TMVElementProp::epString;
};

// The kind of row for a property; paragraph: the primary element is a
// paragraph, whose "Text" is edited in its dialog.
TMVElementProp PropKind(const TMVPropInfo& info, bool paragraph);
