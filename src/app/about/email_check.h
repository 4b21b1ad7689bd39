#pragma once

// Whether the text is an e-mail address the feedback form accepts: a local
// part of atoms joined by periods or quoted text, an at sign, and at least
// two sub-domains that start with a letter and hold letters, digits and
// inner hyphens.

#include <QString>

bool IsValidEmail(const QString& address);
