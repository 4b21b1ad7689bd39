/*
 * Builds the JSON that the info command prints. LabelJson gathers the label's settings objects,
 * its data-source fields, its counters and its elements, and a small helper converts each one.
 * Element and settings properties are read from each object's published property list, so any
 * property in that list is included with no change here. Float properties of settings objects go
 * through UnitsToInternal, while element properties are written as read. RunInfo loads the label
 * through a session and writes the indented document atomically to the path "-".
 */
#include "label_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <array>
#include <stdexcept>

#include "cli_commands.h"
#include "cli_session.h"
#include "model/element.h"
#include "platform/atomic_file.h"

namespace {
// Element classes by kind code, as the document's kind table lists them.
constexpr std::array<const char*, 17> kClassNames = {
    "",           "TMVLine",   "TMVText",       "TMVBarCode",    "TMVRect",    "TMVSymbol",
    "TMVAddText", "TMVImage",  "TMVParagraph",  "TMVTable",      "TMVAskText", "TMVPolyText",
    "TMVLayout",  "TMVPdf417", "TMVColRowBase", "TMVDataMatrix", "TMVQRCode"};

// 64-bit integers and doubles stay JSON numbers. Every other variant type, bool included, is
// written as its string form.
QJsonValue ToJson(const QVariant& value) {
  if (value.typeId() == QMetaType::LongLong) return value.toLongLong();
  if (value.typeId() == QMetaType::Double) return value.toDouble();
  return value.toString();
}

// A point as the two-number array [x, y].
QJsonArray Point(TPoint p) { return {p.x, p.y}; }

// The published properties of an object by name.
QJsonObject Properties(const TMVPersistent& object) {
  QJsonObject json;
  for (const TMVPropInfo& p : object.Properties().Items()) json[p.Name] = ToJson(p.Get(object));
  return json;
}

// A settings object: its float properties are lengths in the label's unit,
// given here as the internal 1/100 mm.
QJsonObject Settings(const TMVCustomLab& lab, const TMVPersistent& object) {
  QJsonObject json;
  for (const TMVPropInfo& p : object.Properties().Items()) {
    const QVariant value = p.Get(object);
    json[p.Name] = p.Kind == TMVPropKind::pkFloat ? QJsonValue(lab.UnitsToInternal(value.toDouble())) : ToJson(value);
  }
  return json;
}

// Each counter field is keyed by the name of its accessor; the range bounds are widened to qint64.
QJsonObject Counter(const TMVCounter& c) {
  return {{"Name", c.Name()}, {"NumFrom", qint64{c.NumFrom()}}, {"NumTo", qint64{c.NumTo()}}, {"Num", c.Num()},
          {"Step", c.Step()}, {"NumBefore", c.NumBefore()},     {"NumAfter", c.NumAfter()},   {"Format", c.Format()}};
}

// The class name comes from kClassNames only when the kind is below its 17 entries. Any larger
// kind gets an empty string, and so does kind 0, whose entry is empty.
QJsonObject Element(const TMVElement& e) {
  const auto kind = static_cast<size_t>(e.ElementType());
  return {{"kind", static_cast<int>(kind)},
          {"class", kind < kClassNames.size() ? QLatin1String(kClassNames[kind]) : QLatin1String("")},
          {"P1", Point(e.P1())},
          {"P2", Point(e.P2())},
          {"properties", Properties(e)}};
}
}  // namespace

QJsonObject LabelJson(const TMVCustomLab& lab) {
  QJsonArray counters;
  // Counters are numbered from 1 through CounterCount, while elements below are indexed from 0.
  for (int i = 1; i <= lab.CounterCount(); ++i) counters.append(Counter(*lab.GetCounter(i)));
  QJsonArray elements;
  for (int i = 0; i < lab.ElementCount(); ++i) elements.append(Element(*lab.ElementAt(i)));
  const QJsonObject data{{"ExtractData", lab.ExtractData}, {"DataAccessType", static_cast<int>(lab.DataAccessType)},
                         {"DatasetName", lab.DatasetName}, {"DetailName", lab.DetailName},
                         {"TableName", lab.TableName},     {"Filter", lab.TableFilter}};
  // Each settings object goes through Settings, so its float lengths appear in 1/100 mm whatever
  // the label's units are.
  return {{"fileVersion", lab.FileVersion()},
          {"version", lab.Version()},
          {"units", static_cast<int>(lab.Units())},
          {"measure", Settings(lab, lab.Measure())},
          {"frame", Settings(lab, lab.Frame())},
          {"title", Settings(lab, lab.Title())},
          {"background", Settings(lab, lab.BackSurf())},
          {"printInfo", Settings(lab, lab.PrintInfo())},
          {"data", data},
          {"counters", counters},
          {"elements", elements}};
}

int RunInfo(const TCliArguments& args) {
  TCliSession session(args.Job);
  session.Load(args.LabelFile);
  const QByteArray json = QJsonDocument(LabelJson(session.Lab())).toJson(QJsonDocument::Indented);
  const QString why = WriteFileAtomically(QStringLiteral("-"), json);
  if (!why.isEmpty()) throw std::runtime_error(QStringLiteral("Cannot write the output: %1").arg(why).toStdString());
  return 0;
}
