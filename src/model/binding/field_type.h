#pragma once

// Field type codes stored in the catalogue (DEF_FIELDS.TYPE) and the kinds
// of value a cursor field holds.

#include <QString>
#include <cstdint>
#include <variant>

// Catalogue codes; stored in the database, so the values never change.
enum TMVFieldTypeCode : int {
  tcText = 0,
  tcInteger = 1,
  tcDateTime = 2,
  tcNote = 3,
  tcDecimal = 4,
  tcImage = 5,
  tcCurrency = 6,
  tcYesNo = 7,
};
constexpr int FieldTypeCodeCount = 8;

enum class TMVFieldKind : uint8_t { fkText, fkWholeNumber, fkReal, fkCurrency, fkDateTime, fkBoolean, fkMemo, fkImage };

// The kind of a catalogue type code; fkText for codes outside the table.
TMVFieldKind FieldKindOfTypeCode(int code);
// The kind of a column known only by its declared SQL type, after SQLite's
// affinity rules; a bare TEXT column holds notes.
TMVFieldKind FieldKindOfDeclaredType(const QString& declared);
// Whole-number fields are INTEGER NUMBER and YES/NO fields.
inline bool IsWholeNumberKind(TMVFieldKind kind) {
  return kind == TMVFieldKind::fkWholeNumber || kind == TMVFieldKind::fkBoolean;
}

// One value as the database stores it: null, whole number, real, text or bytes.
using TMVValue = std::variant<std::monostate, qint64, double, QString, QByteArray>;
