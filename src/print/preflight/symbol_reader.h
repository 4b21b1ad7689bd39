#pragma once

// Reads a printed symbol back with zxing-cpp and says whether it carries
// the data it must.

#include <QImage>
#include <QString>
#include <optional>

class TMVElement;

// What zxing-cpp is asked to look for and how its answer is compared.
struct TMVReadRule {
  bool Readable = false;  // zxing-cpp knows the symbology
  int Formats = 0;        // ZXing::BarcodeFormats as bits
  bool CompareText = true;
  bool Code39Extended = false;
};

// For a barcode, QR Code, Data Matrix or PDF417 element; unreadable for
// every other element and for symbologies zxing-cpp does not read.
TMVReadRule ReadRuleFor(const TMVElement& element);

// Why the symbol in gray (8-bit grey, dark on light) does not read back as
// one of the expected texts, or nullopt when it does.
std::optional<QString> ReadBackProblem(const QImage& gray, const TMVReadRule& rule, const QStringList& expected);
