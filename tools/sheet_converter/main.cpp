// Builds the shipped "labels.dls" from the public label sheet database:
//   sheet_converter <database folder> <labels.dls>
// and prints how many sheets became definitions and why the others did not.

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTextStream>
#include <algorithm>

#include "platform/label_definitions_file.h"
#include "template_conversion.h"

// The exit status is 2 for a wrong argument count and 1 when the database had errors or the output
// could not be saved.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    out << "usage: sheet_converter <database folder> <labels.dls>\n";
    return 2;
  }
  QStringList errors;
  const std::vector<TSheetTemplate> templates = ReadSheetTemplates(args[1], errors);
  for (const QString& e : errors) out << "error: " << e << '\n';
  // Any file-level error stops the run before conversion, even when other files gave templates.
  if (!errors.isEmpty() || templates.empty()) return 1;

  // Only templates without Equiv go in, so an equivalent resolves in one step to a template with
  // its own geometry. For a repeated brand and part, the later template replaces the earlier.
  QHash<QString, const TSheetTemplate*> byPart;  // brand + part -> template
  for (const TSheetTemplate& t : templates)
    if (t.Equiv.isEmpty()) byPart.insert(t.Brand + QLatin1Char('\n') + t.Part, &t);

  std::vector<TMVLabelDef> defs;
  QMap<QString, int> skipped;
  QSet<QString> names;
  for (const TSheetTemplate& t : templates) {
    // Equiv names a part of the same brand, so the key joins t's own brand to Equiv.
    const TSheetTemplate* source = t.Equiv.isEmpty() ? &t : byPart.value(t.Brand + QLatin1Char('\n') + t.Equiv);
    if (!source) {
      ++skipped[QStringLiteral("equivalent of a part the database lacks")];
      continue;
    }
    auto result = ConvertTemplate(t, *source);
    if (const QString* reason = std::get_if<QString>(&result)) {
      ++skipped[*reason];
      continue;
    }
    TMVLabelDef& def = std::get<TMVLabelDef>(result);
    // Names compare case-folded, so the first sheet converted under a name wins and later ones are
    // counted as skipped.
    if (names.contains(def.Name.toCaseFolded())) {
      ++skipped[QStringLiteral("same brand and part as an earlier sheet")];
      continue;
    }
    names.insert(def.Name.toCaseFolded());
    defs.push_back(std::move(def));
  }
  std::stable_sort(defs.begin(), defs.end(), [](const TMVLabelDef& a, const TMVLabelDef& b) {
    return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
  });

  TMVLabelDefinitions list;
  // Lengths in their shortest form, as the dialog's edit fields write them.
  for (const TMVLabelDef& def : defs) list.SetDefinition(list.Append(def), def);
  if (const QString failed = list.Save(args[2]); !failed.isEmpty()) {
    out << "error: " << failed << '\n';
    return 1;
  }
  out << templates.size() << " sheets, " << defs.size() << " converted\n";
  // QMap iterates its keys sorted, so the reasons print alphabetically with their counts.
  for (auto it = skipped.cbegin(); it != skipped.cend(); ++it)
    out << it.value() << " not converted: " << it.key() << '\n';
  return 0;
}
