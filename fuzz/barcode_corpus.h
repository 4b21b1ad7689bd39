#pragma once

// Label files holding the barcode kinds, as a user makes them, for the
// label loader's fuzz corpus.

#include <QString>

// Writes barcode_*.eti into folder; make_label_corpus calls it after the
// labels of the elements library.
void WriteBarcodeCorpus(const QString& folder);
