#pragma once

// Filter expressions as saved filters produce them: comparisons
// "field op value" joined by AND and OR (AND binds tighter), grouped with
// parentheses, values being numbers or quoted text. An expression is
// compiled into an SQL condition whose values are bound parameters, so no
// text of it ever runs as SQL.

#include <QString>
#include <QStringList>
#include <vector>

#include "model/binding/field_type.h"

struct TSqlCondition {
  QString Text;
  std::vector<TMVValue> Params;
};

// Field names must be among columns (compared ignoring case). Anything
// else raises EMvDataError saying what is wrong and where.
TSqlCondition CompileFilter(const QString& expression, const QStringList& columns);
