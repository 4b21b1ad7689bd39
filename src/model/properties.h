#pragma once

// Published properties: every element class lists its properties in
// declaration order, base class first, with a value type and get/set by name.
// The inspector, the command line's dump and the tests all go through this.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <span>
#include <vector>

enum class TMVPropKind : uint8_t { pkInteger, pkChar, pkWChar, pkEnumeration, pkFloat, pkString, pkWString };

class TMVPropList;

// An object with published properties.
class TMVPersistent {
 public:
  virtual ~TMVPersistent() = default;
  virtual const TMVPropList& Properties() const = 0;
};

struct TMVPropInfo {
  QString Name;
  TMVPropKind Kind = TMVPropKind::pkInteger;
  QString TypeName;     // "Integer", "TColor", "Boolean", "TTextAlign", "Single", ...
  QStringList EnumIds;  // identifiers of an enumeration, by ordinal
  // Values: qint64 for ordinals (enumerations by ordinal), double for
  // floats, QString for strings and characters.
  std::function<QVariant(const TMVPersistent&)> Get;
  std::function<void(TMVPersistent&, const QVariant&)> Set;  // empty for read-only
};

class TMVPropList {
 public:
  TMVPropList() = default;
  // The base class's properties followed by the class's own.
  TMVPropList(const TMVPropList& base, std::vector<TMVPropInfo> own);
  explicit TMVPropList(std::vector<TMVPropInfo> own) : FItems(std::move(own)) {}

  const std::vector<TMVPropInfo>& Items() const { return FItems; }
  // Case-insensitive; nullptr when the class has no such property.
  const TMVPropInfo* Find(const QString& name) const;
  QStringList Names() const;

 private:
  std::vector<TMVPropInfo> FItems;
};

// Read and write by name. Enumerations are read as their ordinal and
// accept an ordinal or an identifier when written. Unknown names and values
// that do not fit the type are ignored by SetPropValue (it returns false).
QVariant GetPropValue(const TMVPersistent& object, const QString& name);
bool SetPropValue(TMVPersistent& object, const QString& name, const QVariant& value);
// The identifier of an enumeration property's current value.
QString GetEnumProp(const TMVPersistent& object, const QString& name);

// Builders of property entries for a class C from its getter and setter.
template <class C>
struct TMVProps {
  template <class G, class S>
  static TMVPropInfo Make(const QString& name, TMVPropKind kind, const QString& typeName, G get, S set,
                          QStringList ids = {}) {
    TMVPropInfo p{name, kind, typeName, std::move(ids), {}, {}};
    p.Get = [get](const TMVPersistent& o) { return ToVariant(std::invoke(get, static_cast<const C&>(o))); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>)
      p.Set = [set](TMVPersistent& o, const QVariant& v) {
        using Arg = std::remove_cvref_t<typename SetterArg<S>::type>;
        std::invoke(set, static_cast<C&>(o), FromVariant<Arg>(v));
      };
    return p;
  }
  template <class G, class S>
  static TMVPropInfo Int(const QString& name, G get, S set) {
    return Make(name, TMVPropKind::pkInteger, QStringLiteral("Integer"), get, set);
  }
  template <class G, class S>
  static TMVPropInfo Color(const QString& name, G get, S set) {
    return Make(name, TMVPropKind::pkInteger, QStringLiteral("TColor"), get, set);
  }
  template <class G, class S>
  static TMVPropInfo Float(const QString& name, G get, S set) {
    return Make(name, TMVPropKind::pkFloat, QStringLiteral("Single"), get, set);
  }
  template <class G, class S>
  static TMVPropInfo Bool(const QString& name, G get, S set) {
    return Make(name, TMVPropKind::pkEnumeration, QStringLiteral("Boolean"), get, set,
                {QStringLiteral("False"), QStringLiteral("True")});
  }
  template <class G, class S>
  static TMVPropInfo String(const QString& name, G get, S set) {
    return Make(name, TMVPropKind::pkString, QStringLiteral("String"), get, set);
  }
  template <class G, class S>
  static TMVPropInfo WString(const QString& name, G get, S set) {
    return Make(name, TMVPropKind::pkWString, QStringLiteral("WideString"), get, set);
  }
  template <class G, class S>
  static TMVPropInfo WChar(const QString& name, G get, S set) {
    return Make(name, TMVPropKind::pkWChar, QStringLiteral("WideChar"), get, set);
  }
  template <class G, class S>
  static TMVPropInfo Enum(const QString& name, const QString& typeName, std::span<const char* const> ids, G get,
                          S set) {
    QStringList names;
    for (const char* id : ids) names << QLatin1String(id);
    return Make(name, TMVPropKind::pkEnumeration, typeName, get, set, names);
  }

 private:
  template <class S>
  struct SetterArg;
  template <class R, class K, class A>
  struct SetterArg<R (K::*)(A)> {
    using type = A;
  };

  template <class T>
  static QVariant ToVariant(const T& v) {
    if constexpr (std::is_enum_v<T>)
      return QVariant::fromValue<qint64>(static_cast<qint64>(v));
    else if constexpr (std::is_same_v<T, bool>)
      return QVariant::fromValue<qint64>(v ? 1 : 0);
    else if constexpr (std::is_floating_point_v<T>)
      return QVariant(static_cast<double>(v));
    else if constexpr (std::is_integral_v<T>)
      return QVariant::fromValue<qint64>(static_cast<qint64>(v));
    else if constexpr (std::is_same_v<T, QChar>)
      return QVariant(QString(v));
    else
      return QVariant(v);
  }
  template <class T>
  static T FromVariant(const QVariant& v) {
    if constexpr (std::is_enum_v<T>)
      return static_cast<T>(v.toLongLong());
    else if constexpr (std::is_same_v<T, bool>)
      return v.toLongLong() != 0;
    else if constexpr (std::is_floating_point_v<T>)
      return static_cast<T>(v.toDouble());
    else if constexpr (std::is_integral_v<T>)
      return static_cast<T>(v.toLongLong());
    else if constexpr (std::is_same_v<T, QChar>)
      return v.toString().isEmpty() ? QChar() : v.toString().front();
    else
      return v.value<T>();
  }
};
