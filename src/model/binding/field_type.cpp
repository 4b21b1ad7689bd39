#include "model/binding/field_type.h"

#include <array>

namespace {
// Catalogue field type codes 0..7 in order: TEXT, INTEGER NUMBER, DATE - TIME,
// NOTE, DECIMAL NUMBER, IMAGE, CURRENCY, YES/NO.
constexpr std::array<TMVFieldKind, FieldTypeCodeCount> KindOfCode{
    TMVFieldKind::fkText, TMVFieldKind::fkWholeNumber, TMVFieldKind::fkDateTime, TMVFieldKind::fkMemo,
    TMVFieldKind::fkReal, TMVFieldKind::fkImage,       TMVFieldKind::fkCurrency, TMVFieldKind::fkBoolean,
};
}  // namespace

TMVFieldKind FieldKindOfTypeCode(int code) {
  if (code < 0 || code >= FieldTypeCodeCount) return TMVFieldKind::fkText;
  return KindOfCode[static_cast<size_t>(code)];
}

TMVFieldKind FieldKindOfDeclaredType(const QString& declared) {
  const QString t = declared.toUpper();
  if (t.contains(QLatin1String("INT"))) return TMVFieldKind::fkWholeNumber;
  // A bare TEXT column holds notes; VARCHAR(n) holds short text.
  if (t == QLatin1String("TEXT") || t.contains(QLatin1String("CLOB"))) return TMVFieldKind::fkMemo;
  if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT"))) return TMVFieldKind::fkText;
  if (t.contains(QLatin1String("BLOB"))) return TMVFieldKind::fkImage;
  if (t.isEmpty()) return TMVFieldKind::fkText;  // no affinity: shown as it is stored
  return TMVFieldKind::fkReal;                   // REAL and NUMERIC affinity
}
