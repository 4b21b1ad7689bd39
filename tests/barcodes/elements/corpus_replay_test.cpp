// The barcode labels of the loader's fuzz corpus, and every input that once
// failed the loader, replayed: each loads or fails with EMvError, draws for
// the editor and the printer, and saves to bytes that load and save the same.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "barcodes/elements/element_page.h"
#include "model/mv_error.h"
#include "support/test_support.h"
#include "surface/painter_surface.h"

namespace {
QFileInfoList Inputs(const QString& folder) {
  return QDir(QStringLiteral(MARVIK_SOURCE_DIR "/fuzz/") + folder)
      .entryInfoList({QStringLiteral("barcode_*")}, QDir::Files, QDir::Name);
}

// Loads, draws and saves; false when the bytes are no label.
bool Replay(const QByteArray& bytes) {
  TCodeLab lab;
  // Without data, as the fuzz target loads: bound fields print empty.
  lab.SetDataSet(nullptr);
  try {
    lab.LoadLabStream(bytes, false);
  } catch (const EMvError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("ERROR READING FILE"));
    return false;
  }
  // The whole label on a small picture, with the same scale on both axes
  // as thumbnails have.
  QImage page = BlankImage(48, 48, 96);
  {
    TMVPainterSurface surface(&page);
    const int32_t side = std::max({1, lab.Measure().WidthRaw(), lab.Measure().HeightRaw()});
    surface.SetMapping({0, 0}, {side, side}, {0, 0}, {48, 48});
    lab.DrawElements(surface, {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
    lab.DrawElements(surface, {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftFieldCounter);
  }
  const QByteArray saved = lab.SaveToStream();
  TCodeLab again;
  again.LoadLabStream(saved, false);
  EXPECT_EQ(again.SaveToStream(), saved);
  return true;
}
}  // namespace

TEST(CorpusReplay, BarcodeLabelsLoadDrawAndSaveAlike) {
  const QFileInfoList corpus = Inputs(QStringLiteral("corpus/label_loader"));
  ASSERT_FALSE(corpus.isEmpty());
  for (const QFileInfo& info : corpus) {
    SCOPED_TRACE(info.fileName().toStdString());
    QFile file(info.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Replay(file.readAll()));
  }
  for (const QFileInfo& info : Inputs(QStringLiteral("regressions/label_loader"))) {
    SCOPED_TRACE(info.fileName().toStdString());
    QFile file(info.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Replay(file.readAll());
  }
}
