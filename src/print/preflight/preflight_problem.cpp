/*
 * Maps each preflight problem kind to the fixed lowercase, hyphenated name that scripts match on
 * in the JSON and text output.
 */
#include "print/preflight/preflight_problem.h"

QString ProblemName(TMVProblemKind kind) {
  switch (kind) {
    case TMVProblemKind::pkPlaceholder:
      return QStringLiteral("placeholder");
    case TMVProblemKind::pkNoReadBack:
      return QStringLiteral("no-read-back");
    case TMVProblemKind::pkNarrowModule:
      return QStringLiteral("narrow-module");
    case TMVProblemKind::pkOutsideLabel:
      return QStringLiteral("outside-label");
    case TMVProblemKind::pkPicture:
      return QStringLiteral("picture");
    case TMVProblemKind::pkEmptyField:
      return QStringLiteral("empty-field");
    case TMVProblemKind::pkTextCut:
      return QStringLiteral("text-cut");
    case TMVProblemKind::pkQuietZone:
      return QStringLiteral("quiet-zone");
  }
  // Reached only by a value outside the listed enumerators, such as an integer cast to the enum;
  // it gets an empty name.
  return {};
}
