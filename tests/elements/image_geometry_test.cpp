// Where an image puts its picture: aspect, auto size, frame, turns, grey.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "elements/image/image.h"
#include "image_symbol_support.h"
#include "model/fake_editor.h"

namespace {
// Place writes each picture to a newly numbered PNG, so earlier files are never overwritten. It
// then places an image over the picture with its other settings left at their defaults.
class ImageGeometry : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
  // An image of the picture at (0, 0)-(p2), drawn in the editor's absence.
  TMVImage* Place(const QImage& picture, TPoint p2) {
    const QString file = Dir.filePath(QStringLiteral("picture%1.png").arg(++Count));
    picture.save(file);
    TMVImage* image = Lab.Create<TMVImage>();
    image->SetFileImage(file);
    image->SetP1Raw({0, 0});
    image->SetP2Raw(p2);
    return image;
  }
  QTemporaryDir Dir;
  TRecordLab Lab;
  int Count = 0;
};

// The 200 x 100 picture keeps its 2:1 shape in the 2000 x 2000 box, so it is 2000 units wide and
// 1000 high. It is centred from y = 500 to y = 1500, and the probes sit 20 units on either side of
// those edges.
TEST_F(ImageGeometry, AspectFillsTheWidthOfASquareBoxAndCentresVertically) {
  QImage red(200, 100, QImage::Format_RGB32);
  red.fill(QColor(kRed));
  TMVImage* image = Place(red, {2000, 2000});
  TUnitCanvas canvas(220, 220, 10);
  image->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  EXPECT_EQ(canvas.At(1000, 480), kWhite);
  EXPECT_EQ(canvas.At(1000, 520), kRed);
  EXPECT_EQ(canvas.At(1000, 1480), kRed);
  EXPECT_EQ(canvas.At(1000, 1520), kWhite);
  EXPECT_EQ(canvas.At(20, 1000), kRed);
  EXPECT_EQ(canvas.At(1980, 1000), kRed);
}

// A pen width of 1.0 makes a frame 100 units wide on each side, and with aspect off the picture
// fills the rest. So x = 50 and x = 1950 are black, and x = 150 and x = 1850 are red.
TEST_F(ImageGeometry, WithoutAspectThePictureFillsTheBoxInsideItsFrame) {
  QImage red(200, 100, QImage::Format_RGB32);
  red.fill(QColor(kRed));
  TMVImage* image = Place(red, {2000, 2000});
  image->SetAspect(false);
  image->SetShowBorder(true);
  image->SetPenWidth(1.0f);  // 100 units
  image->SetColor(clBlack);
  TUnitCanvas canvas(220, 220, 10);
  image->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  EXPECT_EQ(canvas.At(50, 1000), 0x000000u);
  EXPECT_EQ(canvas.At(150, 150), kRed);
  EXPECT_EQ(canvas.At(1850, 1850), kRed);
  EXPECT_EQ(canvas.At(1950, 1000), 0x000000u);
}

// With one pixel per millimetre and 100 units per millimetre, a 200 x 100 pixel picture sizes the
// box to 20000 x 10000 units. Turns of 90 and 270 swap the sides, and the border adds 20 units to
// each side.
TEST_F(ImageGeometry, AutoSizeFollowsThePictureAndItsTurn) {
  TFakeEditor editor;  // one pixel per millimetre
  Lab.SetEditor(&editor);
  TMVImage* image = Place(QuarterPicture(200, 100), {10, 10});
  image->SetAutoSize(true);
  struct Row {
    int line;
    int angle;
    bool border;
    TPoint p2;
  };
  const Row rows[] = {
      {__LINE__, 0, false, {20000, 10000}},
      {__LINE__, 90, false, {10000, 20000}},
      {__LINE__, 180, false, {20000, 10000}},
      {__LINE__, 270, true, {10020, 20020}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    image->SetAngle(row.angle);
    image->SetShowBorder(row.border);
    TUnitCanvas canvas(10, 10, 100);
    // Auto size is applied during this tdLab draw, so P2 is read afterwards.
    image->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
    EXPECT_EQ(image->P2(), row.p2);
  }
  Lab.SetEditor(nullptr);
}

// The box takes the turned picture's shape (400 x 800 when sideways), so the picture fills it. The
// canvas is size / 10 pixels at 10 units each, and the probes sit 20 units in from each corner.
TEST_F(ImageGeometry, EachTurnPutsTheCornersWhereATurnedPictureHasThem) {
  struct Row {
    int line;
    int angle;
    QRgb topLeft, topRight, bottomLeft, bottomRight;
  };
  // Turns are counter-clockwise as seen on the label.
  const Row rows[] = {
      {__LINE__, 0, kRed, kGreen, kBlue, kYellow},
      {__LINE__, 90, kGreen, kYellow, kRed, kBlue},
      {__LINE__, 180, kYellow, kBlue, kGreen, kRed},
      {__LINE__, 270, kBlue, kRed, kYellow, kGreen},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const bool sideways = row.angle == 90 || row.angle == 270;
    const TPoint size = sideways ? TPoint{400, 800} : TPoint{800, 400};
    TMVImage* image = Place(QuarterPicture(80, 40), size);
    image->SetAngle(row.angle);
    TUnitCanvas canvas(size.x / 10, size.y / 10, 10);
    image->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
    EXPECT_EQ(canvas.At(20, 20), row.topLeft);
    EXPECT_EQ(canvas.At(size.x - 20, 20), row.topRight);
    EXPECT_EQ(canvas.At(20, size.y - 20), row.bottomLeft);
    EXPECT_EQ(canvas.At(size.x - 20, size.y - 20), row.bottomRight);
    // When a turn fails, its canvas is saved so it can be looked at.
    if (::testing::Test::HasFailure()) SaveTestImage(canvas.Image(), QStringLiteral("image_turn_%1").arg(row.angle));
  }
}

TEST_F(ImageGeometry, GreyScaleWeighsTheChannels) {
  TMVImage* image = Place(QuarterPicture(80, 40), {800, 400});
  image->SetGrayScale(true);
  TUnitCanvas canvas(80, 40, 10);
  image->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  // round(0.299 R + 0.587 G + 0.114 B) per quarter.
  EXPECT_EQ(canvas.At(20, 20), qRgb(76, 76, 76) & 0xFFFFFF);
  EXPECT_EQ(canvas.At(780, 20), qRgb(150, 150, 150) & 0xFFFFFF);
  EXPECT_EQ(canvas.At(20, 380), qRgb(29, 29, 29) & 0xFFFFFF);
  EXPECT_EQ(canvas.At(780, 380), qRgb(226, 226, 226) & 0xFFFFFF);
}

// cacheKey identifies the image data, so an equal key means the working bitmap was reused, not
// rebuilt. At 90 degrees the 80 x 40 picture becomes 40 x 80. A new angle or a call to Rotated
// forces a rebuild, and a repeated draw keeps the bitmap it has.
TEST_F(ImageGeometry, TheWorkingBitmapIsRebuiltOnlyAfterAChange) {
  TMVImage* image = Place(QuarterPicture(80, 40), {800, 400});
  image->SetGrayScale(true);
  image->SetAngle(90);
  const auto draw = [&] {
    TUnitCanvas canvas(80, 80, 10);
    image->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
    return image->WorkingBitmap().cacheKey();
  };
  const qint64 first = draw();
  EXPECT_EQ(image->WorkingBitmap().size(), QSize(40, 80));
  EXPECT_EQ(draw(), first);
  image->SetAngle(180);
  const qint64 turned = draw();
  EXPECT_NE(turned, first);
  EXPECT_EQ(draw(), turned);
  image->Rotated();  // the document turned the label
  EXPECT_NE(draw(), turned);
  // Back at 0 degrees in colour the working copy is let go.
  image->SetAngle(0);
  image->SetGrayScale(false);
  draw();
  EXPECT_TRUE(image->WorkingBitmap().isNull());
}
}  // namespace
