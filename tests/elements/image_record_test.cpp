// Image records in label files and undo steps.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "elements/image/image.h"
#include "image_symbol_support.h"
#include "model/label_stream.h"
#include "model/mv_error.h"

namespace {
// SetUp writes the 80 x 40 quarter PNG to logo.png. AddImage sets each image option to a value
// that a round trip can check.
class ImageRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    File = Dir.filePath(QStringLiteral("logo.png"));
    WriteFile(File, Encode(QuarterPicture(80, 40), "PNG"));
  }
  TMVImage* AddImage(TMVCustomLab& lab) {
    TMVImage* image = lab.Create<TMVImage>();
    image->SetP1Raw({100, 200});
    image->SetP2Raw({900, 600});
    image->SetFileImage(File);
    image->SetGrayScale(true);
    image->SetAspect(false);
    image->SetAutoSize(true);
    image->SetAngle(90);
    return image;
  }
  QTemporaryDir Dir;
  QString File;
};

// The test runs once with linked pictures and once with embedded ones, and a second save must
// match the first byte for byte. In the embedded pass the file is removed before loading, so the
// picture can only come from the stream.
TEST_F(ImageRecord, SaveLoadSaveGivesIdenticalBytes) {
  for (const bool embed : {false, true}) {
    SCOPED_TRACE(embed);
    TRecordLab lab;
    lab.OnlyBitmap = embed;
    AddImage(lab);
    const QByteArray first = lab.SaveToStream();
    if (embed) QFile::remove(File);  // the label carries its own picture
    TRecordLab loaded;
    loaded.OnlyBitmap = embed;
    loaded.LoadLabStream(first, false);
    EXPECT_EQ(loaded.SaveToStream(), first);
    auto* image = dynamic_cast<TMVImage*>(loaded.ElementAt(0));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->Valid());
    EXPECT_TRUE(image->GrayScale());
    EXPECT_FALSE(image->Aspect());
    EXPECT_TRUE(image->AutoSize());
    EXPECT_EQ(image->Angle(), 90);
    EXPECT_EQ(image->FileImage(), File);
    // Pixel (2, 2) of the raster is in the red quarter even though grayscale is on.
    EXPECT_EQ(image->Picture().Raster().pixel(2, 2) & 0xFFFFFF, kRed);
    // Rewrites the file for the next pass, because the embedded pass removed it.
    SetUp();
  }
}

// The stream's first "BM" marks the embedded bitmap. Overwriting the 50 bytes that start 10 bytes
// past it spoils the picture but keeps its length, so the load finishes with one invalid image.
TEST_F(ImageRecord, EmbeddedBitmapsThatCannotBeReadMarkTheImageOrFailTheLoad) {
  TRecordLab lab;
  lab.OnlyBitmap = true;
  AddImage(lab);
  const QByteArray good = lab.SaveToStream();
  const qsizetype bitmap = good.indexOf("BM");
  ASSERT_GT(bitmap, 0);

  QByteArray garbled = good;
  for (qsizetype i = bitmap + 10; i < bitmap + 60; ++i) garbled[i] = '\x7F';
  TRecordLab loaded;
  loaded.OnlyBitmap = true;
  loaded.LoadLabStream(garbled, false);
  ASSERT_EQ(loaded.ElementCount(), 1);
  EXPECT_FALSE(dynamic_cast<TMVImage*>(loaded.ElementAt(0))->Valid());

  // A length that runs past the data leaves no way to find the next record.
  QByteArray overlong = good;
  // Byte 5 after "BM" is the top byte of the BMP file-size field, so 0x7F makes the length far
  // longer than the stream.
  overlong[bitmap + 5] = '\x7F';
  TRecordLab kept;
  kept.OnlyBitmap = true;
  // The element added before the failing load must still be the only one afterwards. That shows a
  // failed load leaves the document's elements as they were.
  kept.Create<TMVImage>();
  try {
    kept.LoadLabStream(overlong, false);
    ADD_FAILURE() << "loaded";
  } catch (const EMvError& e) {
    EXPECT_EQ(e.Message(), MvErrors::ReadingFile);
  }
  EXPECT_EQ(kept.ElementCount(), 1);
}

// Each row writes a record by hand in the layout of its version: the path is narrow up to version
// 18 and wide from 19. The reader must consume every byte, and an embedded 8 x 4 bitmap, when one
// is written, wins over the 80 x 40 file.
TEST_F(ImageRecord, OldRecordsReadTheirOwnLayouts) {
  struct Row {
    int line;
    int32_t version;
    bool onlyBitmap;
  };
  const Row rows[] = {{__LINE__, 18, false}, {__LINE__, 19, false}, {__LINE__, 17, true}, {__LINE__, 19, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    TMVWriter w;
    WriteBaseAndData(w, row.version);
    if (row.version <= 18)
      w.Narrow(File);
    else
      w.Wide(File);
    w.Bool(false);  // aspect
    w.Bool(true);   // auto size
    // A version 17 file embeds nothing in the record; later ones do when the
    // document embeds pictures.
    if (row.onlyBitmap && row.version > 17) w.Raw(Encode(QuarterPicture(8, 4), "BMP"));
    const QByteArray bytes = w.Take();
    TRecordLab lab;
    lab.OnlyBitmap = row.onlyBitmap;
    TMVImage* image = lab.Create<TMVImage>();
    TMVReader r(bytes, row.version);
    image->LoadFromStream(r);
    EXPECT_TRUE(r.AtEnd());
    // The stored anchor (90, 60) comes back as (900, 600), ten times larger, for each of these
    // versions.
    EXPECT_EQ(image->P2(), (TPoint{900, 600}));
    EXPECT_FALSE(image->Aspect());
    EXPECT_TRUE(image->AutoSize());
    EXPECT_FALSE(image->GrayScale());
    EXPECT_TRUE(image->Valid());
    EXPECT_EQ(image->Picture().Size(), row.onlyBitmap && row.version > 17 ? QSize(8, 4) : QSize(80, 40));
  }
}

// The two changes are undone in reverse order: the first Undo brings back grayscale, and the
// second brings back the old file with its 80 x 40 picture. Redo re-applies the file change and
// reloads the 20 x 20 picture.
TEST_F(ImageRecord, UndoBringsBackSettingsAndThePicture) {
  TRecordLab lab;
  TMVImage* image = AddImage(lab);
  const QString other = Dir.filePath(QStringLiteral("other.png"));
  QImage blue(20, 20, QImage::Format_RGB32);
  blue.fill(QColor(kBlue));
  WriteFile(other, Encode(blue, "PNG"));

  image->SetFileImage(other);
  image->SetGrayScale(false);
  EXPECT_EQ(image->Picture().Size(), QSize(20, 20));
  lab.Undo();
  EXPECT_TRUE(image->GrayScale());
  lab.Undo();
  EXPECT_EQ(image->FileImage(), File);
  EXPECT_EQ(image->Picture().Size(), QSize(80, 40));
  lab.Redo();
  EXPECT_EQ(image->FileImage(), other);
  EXPECT_EQ(image->Picture().Size(), QSize(20, 20));
}
}  // namespace
