/*
 * Merges, searches and lists published property entries, and reads and writes values by name
 * through each entry's Get and Set functions. Name matches ignore case throughout. SetPropValue
 * converts the incoming value to the variant form the entry's setter expects and refuses values
 * that do not convert.
 */
#include "model/properties.h"

#include <algorithm>
#include <cmath>

// A replaced entry keeps the base's position, e.g. base [A, B] with own [b, C] gives [A, b, C].
TMVPropList::TMVPropList(const TMVPropList& base, std::vector<TMVPropInfo> own) : FItems(base.FItems) {
  for (TMVPropInfo& p : own) {
    // A class may publish again what its base already did; keep the first place.
    auto it = std::find_if(FItems.begin(), FItems.end(),
                           [&](const TMVPropInfo& b) { return b.Name.compare(p.Name, Qt::CaseInsensitive) == 0; });
    if (it == FItems.end())
      FItems.push_back(std::move(p));
    else
      *it = std::move(p);
  }
}

// Linear scan that returns the first case-insensitive match.
const TMVPropInfo* TMVPropList::Find(const QString& name) const {
  for (const TMVPropInfo& p : FItems)
    if (p.Name.compare(name, Qt::CaseInsensitive) == 0) return &p;
  return nullptr;
}

QStringList TMVPropList::Names() const {
  QStringList names;
  for (const TMVPropInfo& p : FItems) names << p.Name;
  return names;
}

QVariant GetPropValue(const TMVPersistent& object, const QString& name) {
  const TMVPropInfo* p = object.Properties().Find(name);
  return p ? p->Get(object) : QVariant();
}

bool SetPropValue(TMVPersistent& object, const QString& name, const QVariant& value) {
  const TMVPropInfo* p = object.Properties().Find(name);
  if (!p || !p->Set) return false;
  switch (p->Kind) {
    // An integer-convertible value is taken as an ordinal; a string is looked up exactly, then
    // ignoring case, with the last case-insensitive match winning.
    case TMVPropKind::pkEnumeration: {
      bool ok = false;
      qint64 ordinal = value.toLongLong(&ok);
      if (!ok && value.typeId() == QMetaType::QString) {
        ordinal = p->EnumIds.indexOf(value.toString());
        if (ordinal < 0)
          for (qsizetype i = 0; i < p->EnumIds.size(); ++i)
            if (p->EnumIds[i].compare(value.toString(), Qt::CaseInsensitive) == 0) ordinal = i;
        ok = ordinal >= 0;
      }
      // Out-of-range ordinals are refused, e.g. 2 for a Boolean with False and True.
      if (!ok || ordinal < 0 || ordinal >= p->EnumIds.size()) return false;
      p->Set(object, QVariant::fromValue<qint64>(ordinal));
      return true;
    }
    case TMVPropKind::pkInteger: {
      bool ok = false;
      const qint64 n = value.toLongLong(&ok);
      if (!ok) return false;
      p->Set(object, QVariant::fromValue<qint64>(n));
      return true;
    }
    case TMVPropKind::pkFloat: {
      bool ok = false;
      const double d = value.toDouble(&ok);
      // NaN and infinities are refused.
      if (!ok || !std::isfinite(d)) return false;
      p->Set(object, QVariant(d));
      return true;
    }
    // Strings and characters get the value as text.
    default:
      p->Set(object, QVariant(value.toString()));
      return true;
  }
}

QString GetEnumProp(const TMVPersistent& object, const QString& name) {
  const TMVPropInfo* p = object.Properties().Find(name);
  if (!p || p->Kind != TMVPropKind::pkEnumeration) return {};
  // An ordinal outside the identifiers gives an empty string.
  const qint64 ordinal = p->Get(object).toLongLong();
  return ordinal >= 0 && ordinal < p->EnumIds.size() ? p->EnumIds[ordinal] : QString();
}
