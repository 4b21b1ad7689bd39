#include "print/preflight/symbol_reader.h"

#include <ZXing/ReadBarcode.h>

#include <QStringList>

#include "barcodes/barcode_element.h"
#include "model/element.h"

namespace {
using ZXing::BarcodeFormat;

// zxing-cpp's name for each of our linear symbologies; None for those it
// does not read (Industrial and Matrix 2 of 5, Code 11, MSI, POSTNET).
BarcodeFormat LinearFormat(TMVBar codeType) {
  switch (codeType) {
    case TMVBar::EAN13:
      return BarcodeFormat::EAN13;
    case TMVBar::EAN8:
      return BarcodeFormat::EAN8;
    case TMVBar::UPCA:
      return BarcodeFormat::UPCA;
    case TMVBar::UPCE0:
      return BarcodeFormat::UPCE;
    case TMVBar::CODE39:
    case TMVBar::CODE39EX:
      return BarcodeFormat::Code39;
    case TMVBar::CODE93:
    case TMVBar::CODE93EX:
      return BarcodeFormat::Code93;
    case TMVBar::CODABAR:
      return BarcodeFormat::Codabar;
    case TMVBar::EAN128A:
    case TMVBar::EAN128B:
    case TMVBar::EAN128C:
    case TMVBar::CODE128A:
    case TMVBar::CODE128B:
    case TMVBar::CODE128C:
      return BarcodeFormat::Code128;
    case TMVBar::INTER_25:
      return BarcodeFormat::ITF;
    default:
      return BarcodeFormat::None;
  }
}

ZXing::Result Decode(const QImage& gray, const TMVReadRule& rule, bool tryHarder) {
  ZXing::DecodeHints hints;
  hints.setFormats(static_cast<BarcodeFormat>(rule.Formats));
  hints.setTryHarder(tryHarder);
  hints.setTryRotate(true);
  hints.setTryCode39ExtendedMode(rule.Code39Extended);
  const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(gray.bytesPerLine()));
  return ZXing::ReadBarcode(view, hints);
}
}  // namespace

TMVReadRule ReadRuleFor(const TMVElement& element) {
  TMVReadRule rule;
  BarcodeFormat format = BarcodeFormat::None;
  switch (element.ElementType()) {
    case TMVEle::deBar: {
      const TMVBar type = static_cast<const TMVBarCode&>(element).CodeType();
      format = LinearFormat(type);
      rule.Code39Extended = type == TMVBar::CODE39EX;
      // GS1 data comes back with its function characters rewritten and
      // Codabar with or without its start and stop characters: only
      // whether they read at all is judged.
      rule.CompareText =
          type != TMVBar::CODABAR && type != TMVBar::EAN128A && type != TMVBar::EAN128B && type != TMVBar::EAN128C;
      break;
    }
    case TMVEle::deQRCode:
      format = BarcodeFormat::QRCode;
      break;
    case TMVEle::deDataMatrix:
      format = BarcodeFormat::DataMatrix;
      break;
    case TMVEle::dePdf417:
      format = BarcodeFormat::PDF417;
      break;
    default:
      break;
  }
  rule.Readable = format != BarcodeFormat::None;
  rule.Formats = static_cast<int>(format);
  return rule;
}

std::optional<QString> ReadBackProblem(const QImage& gray, const TMVReadRule& rule, const QStringList& expected) {
  // The quick pass reads nearly every sound symbol; only a failure pays for
  // the thorough one.
  ZXing::Result result = Decode(gray, rule, false);
  if (!result.isValid()) result = Decode(gray, rule, true);
  if (!result.isValid()) return QStringLiteral("the symbol cannot be read");
  const QString text = QString::fromStdString(result.text());
  if (!rule.CompareText || expected.contains(text)) return std::nullopt;
  return QStringLiteral("reads \"%1\" instead of \"%2\"").arg(text, expected.value(0));
}
