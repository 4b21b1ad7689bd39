#pragma once

// Label files holding the barcode kinds, as a user makes them, for the
// label loader's fuzz corpus.

#include <QString>

// Writes barcode_*.eti into folder; RegisterBarcodeKinds must have run.
void WriteBarcodeCorpus(const QString& folder);
