// The label loader must survive any bytes: they either load or fail with
// EMvError, a label that loaded draws on the editor and the printer targets,
// and it saves to bytes that load again and save the same. Loaded once more
// with an editor linked, its elements join their layouts and draw there.

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <cstdint>
#include <cstdlib>

#include "barcodes/barcode_kinds.h"
#include "elements/element_kinds.h"
#include "fuzz_editor.h"
#include "model/custom_lab.h"
#include "model/mv_error.h"
#include "surface/painter_surface.h"

namespace {
// Fonts need an application; the offscreen platform needs no display.
void StartOnce() {
  static int argc = 1;
  static char name[] = "label_loader_fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  RegisterElementKinds();
  RegisterBarcodeKinds();
}

// A small picture of the whole label, so that every element measures and draws.
void DrawSmall(TMVCustomLab& lab) {
  QImage image(48, 48, QImage::Format_ARGB32);
  image.fill(Qt::white);
  TMVPainterSurface surface(&image);
  const TSize label{std::max(1, lab.Measure().WidthRaw()), std::max(1, lab.Measure().HeightRaw())};
  surface.SetMapping({0, 0}, label, {0, 0}, {48, 48});
  lab.DrawLabel(surface, {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  lab.DrawLabel(surface, {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftFieldCounter);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = [] {
    StartOnce();
    return true;
  }();
  (void)started;

  TMVCustomLab lab;
  try {
    lab.LoadLabStream(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), false);
  } catch (const EMvError&) {
    return 0;
  }
  const QByteArray saved = lab.SaveToStream();
  TMVCustomLab again;
  again.LoadLabStream(saved, false);  // an exception here escapes: the fuzzer reports it
  if (again.SaveToStream() != saved) std::abort();
  // After the comparison: drawing computes the box corner that texts store.
  DrawSmall(lab);

  TMVCustomLab edited;
  TFuzzEditor editor(edited);
  edited.LoadLabStream(saved, false);  // the same bytes loaded before
  DrawSmall(edited);
  return 0;
}
