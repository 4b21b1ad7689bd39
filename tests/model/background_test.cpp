/*
 * Draws labels at 300 dpi into images and checks the colour of chosen pixels. One test covers each
 * background style on rectangular and round labels, one a round label with a hole and a two-line
 * frame, and one a picture background whose file is removed, emptied, missing, unreadable or a
 * named pipe. Render maps label units to pixels at 2540 per inch, the same scale Px uses, so a
 * point given in label units can be found in the image.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "model/custom_lab.h"
#include "model/mv_error.h"
#include "support/test_support.h"
#include "surface/painter_surface.h"

namespace {
constexpr int kDpi = 300;
// Px turns label units into pixels at 2540 units per inch. Px(2540) is 300, and Px(1000) is 118
// after truncation.
int Px(int32_t v) { return static_cast<int>(v * kDpi / 2540.0); }

// The label drawn for a preview page at 300 dpi, label at 0,0.
QImage Render(TMVCustomLab& lab, const QString& name) {
  QImage image = BlankImage(Px(lab.Measure().WidthRaw()), Px(lab.Measure().HeightRaw()), kDpi);
  {
    // The inner block ends the surface's life before the image is saved and returned.
    TMVPainterSurface s(&image);
    // The mapping sends 2540 label units to 300 pixels on both axes, with both origins at 0,0.
    s.SetMapping({0, 0}, {2540, 2540}, {0, 0}, {kDpi, kDpi});
    lab.DrawLabel(s, {0, 0}, TMVDrawType::tdPreview, TMVFillType::ftNone);
  }
  SaveTestImage(image, name);
  return image;
}

// TColor keeps red in its low byte and QRgb keeps it in its high byte, so each pair of constants
// names the same colour in the two orders.
constexpr TColor kRedC = 0x0000FF;
constexpr TColor kBlueC = 0xFF0000;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kWhite = 0xFFFFFF;
}  // namespace

TEST(Background, EveryStyleOnRectangularAndRoundLabels) {
  struct Case {
    int line;
    TMVLabelType type;
    TMVBackStyle style;
    // Points as fractions of the label size, with the colour expected there.
    std::vector<std::tuple<double, double, QRgb>> points;
  };
  // The gradient samples sit close to opposite edges. A horizontal gradient should run from red at
  // the top to blue at the bottom, a vertical one from red on the left to blue on the right, and a
  // circular one from blue at the centre to red at the rim.
  const Case cases[] = {
      {__LINE__, TMVLabelType::ltRect, TMVBackStyle::biNone, {{0.5, 0.5, kRed}, {0.01, 0.99, kRed}}},
      {__LINE__, TMVLabelType::ltRect, TMVBackStyle::biGradHor, {{0.5, 0.005, kRed}, {0.5, 0.995, kBlue}}},
      {__LINE__, TMVLabelType::ltRect, TMVBackStyle::biGradVer, {{0.003, 0.5, kRed}, {0.997, 0.5, kBlue}}},
      {__LINE__, TMVLabelType::ltCircle, TMVBackStyle::biGraCircle, {{0.5, 0.5, kBlue}, {0.5, 0.01, kRed}}},
      {__LINE__, TMVLabelType::ltCircle, TMVBackStyle::biHalf1, {{0.5, 0.2, kRed}, {0.5, 0.8, kBlue}}},
      {__LINE__, TMVLabelType::ltCircle, TMVBackStyle::biHalf2, {{0.2, 0.5, kRed}, {0.8, 0.5, kBlue}}},
      {__LINE__,
       TMVLabelType::ltCircle,
       TMVBackStyle::biQuarter,
       {{0.3, 0.3, kRed}, {0.7, 0.3, kBlue}, {0.3, 0.7, kBlue}, {0.7, 0.7, kRed}}},
  };
  for (const Case& c : cases) {
    TMVCustomLab lab;
    lab.Measure().SetLabelType(c.type);
    lab.BackSurf().SetPrint(true);
    lab.BackSurf().SetColor(kRedC);
    lab.BackSurf().SetToColor(kBlueC);
    lab.BackSurf().SetStyle(c.style);
    // The check that the style was kept makes sure the pixel checks test that style and not one
    // the setter put in its place.
    ASSERT_EQ(lab.BackSurf().Style(), c.style) << "line " << c.line;
    const QImage img = Render(lab, QStringLiteral("background-%1").arg(static_cast<int>(c.style)));
    // Colours are matched with a tolerance of 40 because blending makes exact values unlikely near
    // gradient edges.
    for (const auto& [fx, fy, rgb] : c.points)
      EXPECT_TRUE(PixelIs(img, static_cast<int>(fx * img.width()), static_cast<int>(fy * img.height()), rgb, 40))
          << "line " << c.line << " at " << fx << "," << fy << " got " << std::hex
          << img.pixel(static_cast<int>(fx * img.width()), static_cast<int>(fy * img.height()));
  }
}

TEST(Background, RoundLabelHoleAndTwoLineFrame) {
  TMVCustomLab lab;
  lab.Measure().SetLabelType(TMVLabelType::ltCircle);
  lab.Measure().SetInnerCircle(10);  // 10 mm radius
  lab.BackSurf().SetPrint(true);
  lab.BackSurf().SetColor(kRedC);
  lab.Frame().SetStyle(TMVFrameStyle::fsTwoLine);
  lab.Frame().SetDist1(1);
  lab.Frame().SetDist2(2);
  lab.Frame().SetPenWidth(0.5);
  lab.Frame().SetColor(clBlack);
  const QImage img = Render(lab, QStringLiteral("background-round-hole-frame"));
  const int mid = img.height() / 2;
  // The centre should show white through the hole, and the ring around it should show red.
  EXPECT_TRUE(PixelIs(img, img.width() / 2, mid, kWhite));    // the hole
  EXPECT_TRUE(PixelIs(img, Px(3000 - 1200), mid, kRed));      // the ring
  // The outer frame line should be black at 100 units, the inner one at 300 units, with red
  // background between them at 200.
  EXPECT_TRUE(PixelIs(img, Px(100) + 2, mid, 0x000000, 60));  // outer frame line
  EXPECT_TRUE(PixelIs(img, Px(300) + 2, mid, 0x000000, 60));  // inner frame line
  EXPECT_TRUE(PixelIs(img, Px(200) + 2, mid, kRed));          // between the lines
}

TEST(Background, ThePictureGoesWithItsFileName) {
  QTemporaryDir dir;
  const QString picture = dir.filePath(QStringLiteral("blue.png"));
  const QString garbage = dir.filePath(QStringLiteral("garbage.png"));
  const QString fifo = dir.filePath(QStringLiteral("fifo.png"));
  QFile bad(garbage);
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a picture");
  bad.close();
  // mkfifo returns 0 when the named pipe is made. A read from it would wait for a writer, which is
  // why that case must be refused without reading.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  TMVCustomLab lab;
  TMVBackSurf& back = lab.BackSurf();
  const struct {
    int Line;
    std::function<void()> Change;
    bool Raises;
  } cases[] = {
      {__LINE__,
       [&] {
         // Removing the file and then reloading stands for a label whose picture has gone by the
         // time it is opened.
         QFile::remove(picture);
         back.LoadImage();
       },
       false},  // gone when the label is opened
      {__LINE__, [&] { back.SetFileImage(QString()); }, false},
      {__LINE__, [&] { back.SetFileImage(dir.filePath(QStringLiteral("missing.png"))); }, false},
      {__LINE__, [&] { back.SetFileImage(garbage); }, true},
      {__LINE__, [&] { back.SetFileImage(fifo); }, true},  // refused at once, never read
  };
  for (const auto& c : cases) {
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // Each case starts from a freshly saved blue picture that has been loaded as the background,
    // so every change is tested from the same state.
    ASSERT_TRUE(blue.save(picture));
    back.SetFileImage(picture);
    back.SetPrint(true);
    back.SetStyle(TMVBackStyle::biImage);
    ASSERT_FALSE(back.Image().isNull()) << "line " << c.Line;
    bool raised = false;
    try {
      c.Change();
    } catch (const EMvError&) {
      raised = true;
    }
    // Only the unreadable file and the pipe raise EMvError. Every case must still leave no image
    // and an empty file name, so the rendered centre is not blue.
    EXPECT_EQ(raised, c.Raises) << "line " << c.Line;
    EXPECT_TRUE(back.Image().isNull()) << "line " << c.Line;
    EXPECT_TRUE(back.FileImage().isEmpty()) << "line " << c.Line;
    const QImage img = Render(lab, QStringLiteral("background-gone"));
    EXPECT_FALSE(PixelIs(img, img.width() / 2, img.height() / 2, kBlue, 40)) << "line " << c.Line;
  }
}
