// Pictures from a picture field of the current record, and field contents
// that are no picture.

#include <gtest/gtest.h>

#include <random>

#include "elements/image/image.h"
#include "elements/image/picture_format.h"
#include "image_symbol_support.h"
#include "model/fake_editor.h"

namespace {
// Pads the given head with zero bytes up to 64 bytes, so each row is long enough to be checked and
// only its first bytes decide the format; every head used here is shorter than 64 bytes.
QByteArray Padded(QByteArray head) {
  head.append(QByteArray(64 - head.size(), '\0'));
  return head;
}

// Each row pairs a byte buffer with the format DetectPictureFormat must report. The EMF buffer is
// built by hand because its text sits at byte 40 rather than at the start. The "II+" row differs
// from the TIFF head by one byte and must not match.
TEST(PictureFormat, FirstBytesTellTheFormat) {
  QByteArray emf(64, '\0');
  emf[0] = 1;
  emf.replace(40, 4, " EMF");
  struct Row {
    int line;
    QByteArray bytes;
    TPictureFormat format;
  };
  const Row rows[] = {
      {__LINE__, Padded("II*"), TPictureFormat::pfTiff},
      {__LINE__, Padded("II+"), TPictureFormat::pfUnknown},
      {__LINE__, Padded("BM"), TPictureFormat::pfBitmap},
      {__LINE__, Padded(QByteArray("MM\0*", 4)), TPictureFormat::pfTiff},
      {__LINE__, Padded("\xFF\xD8\xFF"), TPictureFormat::pfJpeg},
      {__LINE__, Padded("\x89PNG\r\n\x1A\n"), TPictureFormat::pfPng},
      {__LINE__, Padded("\xD7\xCD\xC6\x9A"), TPictureFormat::pfMetafile},
      {__LINE__, emf, TPictureFormat::pfMetafile},
      {__LINE__, Padded("GIF89a"), TPictureFormat::pfGif},
      {__LINE__, Padded(QByteArray("\0\0\1\0", 4)), TPictureFormat::pfIcon},
      {__LINE__, Padded("hello"), TPictureFormat::pfUnknown},
      // Fewer than 44 bytes are never recognised.
      {__LINE__, Encode(QuarterPicture(8, 8), "PNG").left(40), TPictureFormat::pfUnknown},
  };
  // The trace carries the row's source line, so a failing expectation points at its row.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(DetectPictureFormat(row.bytes), row.format);
  }
}

// Binds the image to the PHOTO field of the current record and gives it the box (0, 0)-(800, 400)
// with aspect off, so any picture is stretched over the whole box.
class ImageData : public ::testing::Test {
 protected:
  void SetUp() override {
    Image = Lab.Create<TMVImage>();
    Image->SetData(true);
    Image->SetFieldName(QStringLiteral("PHOTO"));
    Image->SetP1Raw({0, 0});
    Image->SetP2Raw({800, 400});
    Image->SetAspect(false);
  }
  // Draws the label's image and a black square at (900, 0)-(1000, 100) after it.
  QImage Print(TMVDrawType drawType, TMVFillType fill) {
    // 200 x 80 pixels at 5 units each cover 1000 x 400 units: the 800 x 400 box maps to pixels
    // 0..159 by 0..79, and the square to pixels 180..199 by 0..19.
    TUnitCanvas canvas(200, 80, 5);
    Image->Draw(canvas.Surface(), {0, 0}, drawType, fill);
    canvas.Surface().SetBrush({clBlack, TBrushStyle::bsSolid});
    // The square is filled after the image's Draw, so a black square shows that drawing went on
    // after the image.
    canvas.Surface().FillRect({900, 0, 1000, 100});
    return canvas.Image();
  }
  TRecordLab Lab;
  TMVImage* Image = nullptr;
};

// Each encoding is put in the field and printed with ftField. Pixel (4, 4) is in the red top-left
// quarter for every row. Pixel (156, 76) is yellow for the quarter picture but red for the
// one-pixel GIF, which covers the whole box. The tolerance of 40 allows for JPEG's lossy colours.
TEST_F(ImageData, PrintsThePictureOfTheRecord) {
  const QImage picture = QuarterPicture(80, 40);
  struct Row {
    int line;
    QByteArray bytes;
    QRgb bottomRight;
  };
  const Row rows[] = {
      {__LINE__, Encode(picture, "PNG"), kYellow},
      {__LINE__, Encode(picture, "BMP"), kYellow},
      {__LINE__, Encode(picture, "JPG"), kYellow},
      {__LINE__, Encode(picture, "ICO"), kYellow},
      {__LINE__, RedGif(), kRed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    Lab.Record[QStringLiteral("PHOTO")] = row.bytes;
    const QImage page = Print(TMVDrawType::tdPrint, TMVFillType::ftField);
    EXPECT_TRUE(Image->Valid());
    EXPECT_TRUE(PixelIs(page, 4, 4, kRed, 40));
    EXPECT_TRUE(PixelIs(page, 156, 76, row.bottomRight, 40));
  }
}

TEST_F(ImageData, TheEditorShowsTheFieldNameInAGreyFrameNeverTheRecord) {
  Lab.Record[QStringLiteral("PHOTO")] = Encode(QuarterPicture(80, 40), "PNG");
  TFakeEditor editor;
  Lab.SetEditor(&editor);
  const QImage page = Print(TMVDrawType::tdLab, TMVFillType::ftField);
  // The editor is detached before it goes out of scope, because the fixture's document outlives
  // it.
  Lab.SetEditor(nullptr);
  // In the editor view the record is not read: Valid stays false, a grey column runs down the left
  // edge of the box, and the picture's red corner at (4, 4) is absent.
  EXPECT_FALSE(Image->Valid());
  EXPECT_GT(Count(page, QRect(0, 10, 2, 60), 0x808080), 0);
  EXPECT_FALSE(PixelIs(page, 4, 4, kRed, 40));
  EXPECT_GT(Count(page, QRect(2, 2, 156, 76), kRed), 20);  // the note
}

// Every row is printed once with MarkEmptyImage on and once with it off. Valid is always false,
// and the grey column at the left edge appears only when marking is on. The black square at pixel
// (190, 10) shows that the rest of the label still printed.
TEST_F(ImageData, FieldsThatHoldNoPictureMarkTheImageAndTheLabelStillPrints) {
  std::mt19937 random(20261212);  // fixed start value: the same bytes every run
  QByteArray noise(4096, '\0');
  // Each char takes the low byte of the generator's output.
  for (char& c : noise) c = static_cast<char>(random());
  QByteArray bitmapNoise = noise;
  // Noise behind a bitmap or PNG head gets past format detection, but it must still fail to
  // decode.
  bitmapNoise.replace(0, 2, "BM");
  QByteArray pngNoise = noise;
  pngNoise.replace(0, 8, "\x89PNG\r\n\x1A\n");
  // Sixty bytes of a real PNG are more than the 44 that detection needs, but they end before the
  // image data does.
  const QByteArray truncated = Encode(QuarterPicture(80, 40), "PNG").left(60);
  struct Row {
    int line;
    QVariant value;
  };
  const Row rows[] = {
      {__LINE__, QVariant()},
      {__LINE__, QByteArray()},
      {__LINE__, noise},
      {__LINE__, bitmapNoise},
      {__LINE__, pngNoise},
      {__LINE__, truncated},
      {__LINE__, Padded("II*")},
      {__LINE__, Padded("\xD7\xCD\xC6\x9A")},
      {__LINE__, QStringLiteral("not bytes")},
  };
  for (const bool mark : {true, false}) {
    Lab.MarkEmptyImage = mark;
    for (const Row& row : rows) {
      SCOPED_TRACE(row.line);
      Lab.Record[QStringLiteral("PHOTO")] = row.value;
      const QImage page = Print(TMVDrawType::tdPrint, TMVFillType::ftField);
      EXPECT_FALSE(Image->Valid());
      EXPECT_EQ(Count(page, QRect(0, 10, 2, 60), 0x808080) > 0, mark);
      EXPECT_TRUE(PixelIs(page, 190, 10, 0x000000));
    }
  }
}

// The first print with ftField loads the picture from the record. After the record is cleared, a
// print with ftCounter still shows red at (4, 4), so that fill type does not re-read the field and
// keeps the loaded picture.
TEST_F(ImageData, OtherFillTypesKeepThePictureAlreadyHeld) {
  Lab.Record[QStringLiteral("PHOTO")] = Encode(QuarterPicture(80, 40), "PNG");
  Print(TMVDrawType::tdPrint, TMVFillType::ftField);
  Lab.Record.clear();
  const QImage page = Print(TMVDrawType::tdPrint, TMVFillType::ftCounter);
  EXPECT_TRUE(PixelIs(page, 4, 4, kRed, 40));
}
}  // namespace
