#pragma once

// Label files holding poly-texts, tables and layouts, as a user makes them,
// for the label loader's fuzz corpus.

#include <QString>

// Writes compound_*.eti into folder; make_label_corpus calls it after the
// labels of the elements library.
void WriteCompoundCorpus(const QString& folder);
