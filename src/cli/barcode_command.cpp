// barcode: one symbol drawn by its element into a PNG image.

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "barcodes/bar_factor.h"
#include "barcodes/barcode_element.h"
#include "barcodes/module_code.h"
#include "cli_commands.h"
#include "model/custom_lab.h"
#include "output_guard.h"
#include "page_image.h"
#include "surface/image_file.h"
#include "surface/painter_surface.h"

namespace {
struct TModuleKind {
  const char* Name;
  TMVEle Kind;
};

// The two-dimensional kinds by name; every other name is a linear symbology.
constexpr std::array kModuleKinds = {TModuleKind{"QRCODE", TMVEle::deQRCode},
                                     TModuleKind{"DATAMATRIX", TMVEle::deDataMatrix},
                                     TModuleKind{"PDF417", TMVEle::dePdf417}};

// White space around the symbol's box, beyond its own quiet zones (1/100 mm).
constexpr int32_t kBorder = 100;

bool HasSymbol(const TMVElement& element) {
  if (const auto* bar = dynamic_cast<const TMVBarCode*>(&element)) return !bar->CCode().isEmpty();
  if (const auto* code = dynamic_cast<const TMVModuleCode*>(&element)) return code->SymbolValid();
  return false;
}

void Set(TMVElement& element, const char* name, const QVariant& value) {
  if (!SetPropValue(element, QLatin1String(name), value))
    throw TUsageError(QStringLiteral("%1 cannot be %2").arg(QLatin1String(name), value.toString()));
}

void Draw(TMVElement& element, QPaintDevice& device, TPoint origin, int dpi, TMVDrawType drawType) {
  TMVPainterSurface surface(&device);
  surface.SetMapping(origin, {2540, 2540}, {0, 0}, {dpi, dpi});
  element.Draw(surface, {0, 0}, drawType, TMVFillType::ftNone);
}
}  // namespace

QStringList BarcodeTypeNames() {
  QStringList names;
  for (const char* name : kBarNames) names << QLatin1String(name);
  for (const TModuleKind& kind : kModuleKinds) names << QLatin1String(kind.Name);
  return names;
}

int RunBarcode(const TCliArguments& args) {
  CheckOutputFile(args.Output, {});
  const QString type = args.BarType.toUpper();
  const auto module = std::find_if(kModuleKinds.begin(), kModuleKinds.end(),
                                   [&](const TModuleKind& k) { return type == QLatin1String(k.Name); });
  const bool linear = module == kModuleKinds.end();
  if (!linear && (args.Checksum || args.NoText))
    throw TUsageError(QStringLiteral("--checksum and --no-text are for linear barcodes"));

  TMVCustomLab lab;
  TMVElement& element = *lab.CreateElement(linear ? TMVEle::deBar : module->Kind);
  if (linear) {
    if (!SetPropValue(element, QStringLiteral("CodeType"), type))
      throw TUsageError(QStringLiteral("unknown barcode type \"%1\"").arg(args.BarType));
    Set(element, "Checksum", args.Checksum);
    Set(element, "ShowNumber", !args.NoText);
  }
  if (args.Module) {
    Set(element, "BarWidth", *args.Module);
    // Data Matrix modules are square; PDF417 keeps its own row height.
    if (module != kModuleKinds.end() && module->Kind == TMVEle::deDataMatrix) Set(element, "BHeight", *args.Module);
  }
  Set(element, linear ? "BarCode" : "Code", args.BarText);

  // A first drawing as the designer's (no editor is linked, so it marks
  // nothing) stores the symbol's box; the image then holds just that box.
  const int dpi = args.Dpi.value_or(300);
  QImage scratch(1, 1, QImage::Format_RGB32);
  Draw(element, scratch, {0, 0}, dpi, TMVDrawType::tdLab);
  if (!HasSymbol(element))
    throw std::runtime_error(QStringLiteral("%1 cannot encode \"%2\"").arg(type, args.BarText).toStdString());
  const TRect box = element.Frame().Inflate(kBorder, kBorder);
  const auto pixels = [dpi](int32_t length) { return static_cast<int64_t>(std::ceil(int64_t{length} * dpi / 2540.0)); };
  QImage image = WhiteImage(pixels(box.Width()), pixels(box.Height()), dpi);
  Draw(element, image, box.TopLeft(), dpi, TMVDrawType::tdPreview);
  SavePng(image, args.Output);
  return 0;
}
