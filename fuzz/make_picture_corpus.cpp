// Writes the image and symbol labels of the label loader's fuzz corpus:
// pictures named by files, pictures embedded in the label, bound pictures,
// predefined and character symbols in every turn and frame; and the image
// records and picture fields of the picture record fuzzer's corpus.
//
//   make_picture_corpus fuzz/corpus/label_loader fuzz/corpus/picture_record

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "elements/element_kinds.h"
#include "elements/image/image.h"
#include "elements/symbol/symbol.h"
#include "model/custom_lab.h"
#include "model/label_stream.h"

namespace {
// A small picture in four colours, written where the labels can name it.
QString WritePicture(const QTemporaryDir& dir) {
  QImage image(12, 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) image.setPixel(x, y, qRgb(x * 20, y * 30, (x + y) * 10));
  const QString file = dir.filePath(QStringLiteral("logo.png"));
  image.save(file);
  return file;
}

void FileImages(TMVCustomLab& lab, const QString& picture) {
  const int angles[] = {0, 90, 180, 270};
  for (int i = 0; i < 4; ++i) {
    auto* image = lab.Create<TMVImage>();
    image->SetFromRect({100 + 1400 * i, 100}, {1400 + 1400 * i, 1600}, false);
    image->SetFileImage(picture);
    image->SetAngle(angles[i]);
    image->SetGrayScale(i % 2 == 1);
    image->SetAspect(i != 2);
    image->SetAutoSize(i == 3);
    image->SetShowBorder(i >= 2);
  }
  // A picture that is not there.
  lab.Create<TMVImage>()->SetFileImage(QStringLiteral("C:\\Labels\\Images\\missing.bmp"));
}

void EmbeddedImages(TMVCustomLab& lab, const QString& picture) {
  lab.OnlyBitmap = true;
  FileImages(lab, picture);
  lab.Create<TMVImage>()->SetFromRect({0, 2000}, {3000, 3400}, false);  // no picture at all
}

void BoundImages(TMVCustomLab& lab) {
  lab.ExtractData = true;
  lab.DataAccessType = TMVDataAccessType::daDataSet;
  lab.DatasetName = QStringLiteral("PRODUCTS");
  auto* image = lab.Create<TMVImage>();
  image->SetData(true);
  image->SetFieldName(QStringLiteral("PHOTO"));
  image->SetFromRect({200, 200}, {2800, 3200}, false);
  auto* symbol = lab.Create<TMVSymbol>();
  symbol->SetNumber(18);
  symbol->SetData(true);
  symbol->SetFieldName(QStringLiteral("FRAGILE"));
  symbol->SetP1Raw({3200, 400});
}

void Symbols(TMVCustomLab& lab) {
  for (int n = 1; n <= 48; n += 5) {
    auto* symbol = lab.Create<TMVSymbol>();
    symbol->SetNumber(n);
    symbol->SetP1Raw({100 + (n % 10) * 550, 100 + (n / 10) * 650});
    symbol->SetAngle((n % 4) * 90);
    symbol->SetTransparent(n % 2 == 0);
    symbol->SetShowBorder(n % 3 == 0);
    symbol->SetPaddingX(0.5f);
    symbol->SetBorderRadio(1.0f);
  }
  auto* character = lab.Create<TMVSymbol>();
  character->SetCharacter(QChar(0x2744));
  character->SetFontName(QStringLiteral("DejaVu Sans"));
  character->SetBold(true);
  character->SetEleAlign(TMVEleAlign::eaCenterCenter);
}
// Input of the picture record fuzzer: a flags byte (bit 0: the document
// embeds pictures; bits 1-2: the turn; bit 3: grey), then the bytes.
void WriteRecordInput(const QDir& dir, const QString& name, uint8_t flags, const QByteArray& bytes) {
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly)) return;
  file.putChar(static_cast<char>(flags));
  file.write(bytes);
}

void RecordInputs(const QDir& dir, const QString& picture) {
  for (const bool embed : {false, true}) {
    TMVCustomLab lab;
    lab.OnlyBitmap = embed;
    auto* image = lab.Create<TMVImage>();
    image->SetFileImage(picture);
    TMVWriter w;
    image->SaveToStream(w);
    WriteRecordInput(dir, embed ? QStringLiteral("embedded_record") : QStringLiteral("file_record"), embed ? 1 : 0,
                     w.Data().mid(1));
  }
  const QImage image(picture);
  for (const char* format : {"png", "bmp", "jpg", "ico"}) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    WriteRecordInput(dir, QStringLiteral("field_") + QLatin1String(format), 2 | 8, bytes);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LABEL_FOLDER RECORD_FOLDER\n", argv[0]);
    return 2;
  }
  RegisterElementKinds();
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const QDir records(QString::fromLocal8Bit(argv[2]));
  QTemporaryDir pictures;
  if (!QDir().mkpath(out.path()) || !QDir().mkpath(records.path()) || !pictures.isValid()) return 1;
  const QString picture = WritePicture(pictures);
  const std::pair<const char*, std::function<void(TMVCustomLab&)>> labels[] = {
      {"file_images", [&](TMVCustomLab& lab) { FileImages(lab, picture); }},
      {"embedded_images", [&](TMVCustomLab& lab) { EmbeddedImages(lab, picture); }},
      {"bound_images", BoundImages},
      {"symbols", Symbols},
  };
  for (const auto& [name, fill] : labels) {
    TMVCustomLab lab;
    lab.ImagesDir = pictures.filePath(QStringLiteral("Images/"));
    fill(lab);
    lab.SaveLabel(out.filePath(QString::fromLatin1(name) + QStringLiteral(".eti")));
  }
  RecordInputs(records, picture);
  return 0;
}
