#pragma once

// Turns one sheet of the public database into a sheet definition, or says
// why it cannot be one.

#include <QString>
#include <variant>

#include "platform/label_definition.h"
#include "sheet_template.h"

// The template's own definition; equivalent parts are resolved beforehand
// by the caller, which passes the template it copies as source.
std::variant<TMVLabelDef, QString> ConvertTemplate(const TSheetTemplate& named, const TSheetTemplate& source);
