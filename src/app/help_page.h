#pragma once

// Where the help of a language is: a page in the program's "Help" folder
// named after the language file's help file.

#include <QString>
#include <QUrl>

// The page for helpFile (the language file's "helpfile"), at a topic when
// topic > 0. Only a plain file name is taken; a path, a URL or a name that
// climbs out of the folder gives an empty URL. The page carries the name's
// base with ".html", whatever help format the name was written for.
QUrl HelpPage(const QString& programDir, const QString& helpFile, int topic = 0);
