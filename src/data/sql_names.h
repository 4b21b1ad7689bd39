#pragma once

// SQL names of the tables and columns the user defines, made from the
// names the user types.

#include <QString>

// Upper case, then without white space, control characters, punctuation,
// symbols and separators: "Precio (€)" gives "PRECIO". Letters, digits and
// marks of any script remain.
QString SqlName(const QString& typed);
// The name shown to the user: the typed text in upper case.
QString UserName(const QString& typed);
// A text literal: single quotes around, inner single quotes doubled.
QString QuoteLiteral(const QString& text);
