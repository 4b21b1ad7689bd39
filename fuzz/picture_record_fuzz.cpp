// Image records and picture fields must survive any bytes. The first byte
// chooses whether the document embeds its pictures; the rest is read as an
// image record and drawn, and shown as the picture field of a record.

#include <QGuiApplication>
#include <QImage>
#include <cstdint>

#include "elements/element_kinds.h"
#include "elements/image/image.h"
#include "model/custom_lab.h"
#include "model/label_stream.h"
#include "model/mv_error.h"
#include "surface/painter_surface.h"

namespace {
// The current record holds the fuzzed bytes in its picture field.
class TFieldLab : public TMVCustomLab {
 public:
  QByteArray Bytes;
  QVariant FieldValue(const QString&) const override { return Bytes; }
};

void StartApplication() {
  static int argc = 1;
  static char name[] = "picture_record_fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  RegisterElementKinds();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = (StartApplication(), true);
  (void)started;
  if (size < 1) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));

  TFieldLab lab;
  lab.OnlyBitmap = (data[0] & 1) != 0;
  lab.MarkEmptyImage = false;
  lab.Bytes = bytes;
  TMVImage* image = lab.Create<TMVImage>();
  try {
    TMVReader r(bytes);
    image->LoadFromStream(r);
  } catch (const EMvError&) {
  }

  TMVImage* bound = lab.Create<TMVImage>();
  bound->SetData(true);
  bound->SetFieldName(QStringLiteral("PHOTO"));
  bound->SetFromRect({0, 0}, {400, 300}, false);
  QImage page(40, 30, QImage::Format_RGB32);
  TMVPainterSurface surface(&page);
  surface.SetMapping({0, 0}, {10, 10}, {0, 0}, {1, 1});
  bound->Draw(surface, {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftField);
  if (image->Picture().Size().width() <= 1000 && image->Picture().Size().height() <= 1000)
    image->Draw(surface, {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  // Turned and grey only while the picture is small: a picture that claims
  // tens of millions of pixels is valid, but its working copy takes seconds
  // and would starve the search.
  const QSize picture = bound->Picture().Size();
  if (static_cast<qint64>(picture.width()) * picture.height() > 1000000) return 0;
  bound->SetAngle((data[0] >> 1 & 3) * 90);
  bound->SetGrayScale((data[0] & 8) != 0);
  bound->Draw(surface, {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftField);
  return 0;
}
