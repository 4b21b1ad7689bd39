/*
 * Writes four label files into a folder, each built in code around barcode elements. They cover
 * eight linear symbologies and a turned, styled barcode beside one whose text is not digits. They
 * also cover QR Code, Data Matrix and PDF417 with non-default settings, and codes bound to a
 * counter or a field. Each builder fills a new label, which is saved under its name with the .eti
 * extension.
 */
#include "barcode_corpus.h"

#include <QDir>
#include <utility>

#include "barcodes/barcode_element.h"
#include "barcodes/datamatrix_element.h"
#include "barcodes/pdf417_element.h"
#include "barcodes/qr_element.h"
#include "model/custom_lab.h"

namespace {
void LinearCodes(TMVCustomLab& lab) {
  const std::pair<TMVBar, const char*> codes[] = {
      {TMVBar::EAN13, "590123412345"},
      {TMVBar::UPCE0, "0123450"},
      {TMVBar::CODE39EX, "Label #42"},
      {TMVBar::CODE93, "CODE93"},
      {TMVBar::EAN128C, "0109501101530003"},
      {TMVBar::INTER_25, "1234567"},
      {TMVBar::CODABAR, "40156"},
      {TMVBar::POSTNET, "555551237"},
  };
  // Raw positions step 1500 down the label, so the eighth code sits at y = 100 + 7 × 1500 = 10600.
  int32_t y = 100;
  for (const auto& [codeType, text] : codes) {
    auto* bar = lab.Create<TMVBarCode>();
    bar->SetCodeType(codeType);
    // The checksum is on for every code except EAN128C.
    bar->SetChecksum(codeType != TMVBar::EAN128C);
    bar->SetBarCode(QString::fromLatin1(text));
    bar->SetP1Raw({200, y});
    y += 1500;
  }
}

void TurnedAndDressedBarcode(TMVCustomLab& lab) {
  auto* bar = lab.Create<TMVBarCode>();
  bar->SetCodeType(TMVBar::CODE128B);
  bar->SetBarCode(QStringLiteral("Turned 128"));
  bar->SetAngle(90);
  bar->SetFactor(2.5f);
  bar->SetDistance(0.2f);
  bar->SetTopMargin(1);
  bar->SetTransparent(false);
  bar->SetBackColor(0x00FFFF);
  bar->SetFontName(QStringLiteral("Liberation Mono"));
  bar->SetP1Raw({1000, 5000});
  // This second barcode gets no position, so it keeps whatever Create gives it, and its EAN-8 text
  // has no digits.
  auto* invalid = lab.Create<TMVBarCode>();
  invalid->SetCodeType(TMVBar::EAN8);
  invalid->SetBarCode(QStringLiteral("not digits"));
  invalid->SetEleAlign(TMVEleAlign::eaRigthBottom);
}

void TwoDimensionalCodes(TMVCustomLab& lab) {
  auto* qr = lab.Create<TMVQRCode>();
  // The text includes non-ASCII characters, so the QR payload is not plain ASCII.
  qr->SetCode(QStringLiteral("https://example.org/\u00E9t\u00E9 \u03A9"));
  qr->SetBarWidth(0.4f);
  qr->SetAngle(270);
  auto* dm = lab.Create<TMVDataMatrix>();
  dm->SetCode(QStringLiteral("DM 1234567890 \u00A7"));
  dm->SetRatio(1.5f);
  dm->SetP1Raw({3000, 200});
  auto* pdf = lab.Create<TMVPdf417>();
  // The C++ literal holds single backslashes, which are stored as part of the PDF417 text.
  pdf->SetCode(QStringLiteral("PDF417 \\X41\\G000003 12345678901234567890"));
  pdf->SetCorrectionLevel(TMVPdf417CorrectionLevel::Level4);
  pdf->SetColCount(4);
  pdf->SetTruncated(true);
  pdf->SetP1Raw({200, 2500});
}

// The barcode takes the counter by name. No counter or table named URL is added here, so the QR
// field is not found on this label.
void BoundCodes(TMVCustomLab& lab) {
  TMVCounter* counter = lab.AddCounter();
  counter->SetName(QStringLiteral("Serial"));
  counter->SetFormat(QStringLiteral("000000"));
  auto* bar = lab.Create<TMVBarCode>();
  bar->SetCodeType(TMVBar::CODE128C);
  bar->SetFieldName(QStringLiteral("Serial"));
  bar->SetData(true);
  auto* qr = lab.Create<TMVQRCode>();
  qr->SetFieldName(QStringLiteral("URL"));
  qr->SetData(true);
  qr->SetP1Raw({3000, 500});
}
}  // namespace

void WriteBarcodeCorpus(const QString& folder) {
  // The folder is not created here, so it must already exist.
  const QDir out(folder);
  const std::pair<const char*, void (*)(TMVCustomLab&)> labels[] = {
      {"barcode_linear", LinearCodes},
      {"barcode_turned", TurnedAndDressedBarcode},
      {"barcode_2d", TwoDimensionalCodes},
      {"barcode_bound", BoundCodes},
  };
  for (const auto& [name, fill] : labels) {
    TMVCustomLab lab;
    fill(lab);
    lab.SaveLabel(out.filePath(QString::fromLatin1(name) + QStringLiteral(".eti")));
  }
}
