// Pictures from files: the formats, files that cannot be shown, moved
// files, and the picture dialog.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "elements/image/image.h"
#include "image_symbol_support.h"
#include "support/scripted_front_end.h"

namespace {
// Gives each test a temporary folder for picture files and a scripted front end that collects
// error messages and dialog filters and answers the open dialog. SetUp stops the test when the
// folder could not be made. TearDown detaches the front end.
class ImageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Lab.SetFrontEnd(&FrontEnd);
  }
  void TearDown() override { Lab.SetFrontEnd(nullptr); }
  QString Path(const QString& name) const { return Dir.filePath(name); }
  // Builds an image over (0, 0)-(800, 400) with aspect off. The file is set only after the box is
  // in place.
  TMVImage* ImageOf(const QString& file) {
    TMVImage* image = Lab.Create<TMVImage>();
    image->SetP1Raw({0, 0});
    image->SetP2Raw({800, 400});
    image->SetAspect(false);
    image->SetFileImage(file);
    return image;
  }
  QTemporaryDir Dir;
  TScriptedFrontEnd FrontEnd;
  TRecordLab Lab;
};

// Each raster format is written to a file and must load at its own pixel size. The GIF comes from
// RedGif because Qt cannot write GIF, so it is 1 x 1 instead of 80 x 40.
TEST_F(ImageFile, ReadsTheCommonFormatsAndSvg) {
  const QImage picture = QuarterPicture(80, 40);
  for (const char* format : {"png", "bmp", "jpg", "gif", "ico"}) {
    SCOPED_TRACE(format);
    const QString file = Path(QStringLiteral("picture.") + QLatin1String(format));
    const bool gif = QLatin1String(format) == QLatin1String("gif");
    WriteFile(file, gif ? RedGif() : Encode(picture, format));
    TMVImage* image = ImageOf(file);
    EXPECT_TRUE(image->Valid());
    EXPECT_EQ(image->Picture().Size(), gif ? QSize(1, 1) : QSize(80, 40));
  }
  const QString svg = Path(QStringLiteral("drawing.svg"));
  WriteFile(svg,
            "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='40'>"
            "<rect width='40' height='40' fill='#ff0000'/><rect x='40' width='40' height='40' fill='#0000ff'/></svg>");
  // The drawing has a red left half and a blue right half and must load as a vector picture.
  TMVImage* image = ImageOf(svg);
  ASSERT_TRUE(image->Valid());
  EXPECT_TRUE(image->Picture().IsVector());
  // An 80 x 40 canvas at 10 units per pixel covers the 800 x 400 box. Point (100, 200) is in the
  // left half and point (700, 200) in the right, and turning by 180 swaps their colours.
  for (const int angle : {0, 180}) {
    image->SetAngle(angle);
    TUnitCanvas canvas(80, 40, 10);
    image->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
    EXPECT_EQ(canvas.At(100, 200), angle == 0 ? kRed : kBlue);
    EXPECT_EQ(canvas.At(700, 200), angle == 0 ? kBlue : kRed);
  }
  // None of the files may report an error.
  EXPECT_TRUE(FrontEnd.Errors.isEmpty());
}

// The WMF and EMF heads pass detection but hold no picture. The PNG is cut to 70 bytes and the SVG
// is cut inside an element, and missing.png does not exist. Each case must report exactly one
// "INVALID FILE : " message with its full path and leave the picture empty. With the border on,
// the centre of the box must still be white.
TEST_F(ImageFile, UnreadableFilesAreToldAndDrawNothingButTheFrame) {
  QByteArray wmf(64, '\0');
  wmf.replace(0, 4, "\xD7\xCD\xC6\x9A");
  QByteArray emf(128, '\0');
  emf[0] = 1;
  emf.replace(40, 4, " EMF");
  WriteFile(Path(QStringLiteral("logo.wmf")), wmf);
  WriteFile(Path(QStringLiteral("logo.emf")), emf);
  WriteFile(Path(QStringLiteral("broken.png")), Encode(QuarterPicture(80, 40), "PNG").left(70));
  WriteFile(Path(QStringLiteral("broken.svg")), "<svg xmlns='http://www.w3.org/2000/svg'><rect");
  for (const QString& name : {QStringLiteral("logo.wmf"), QStringLiteral("logo.emf"), QStringLiteral("broken.png"),
                              QStringLiteral("broken.svg"), QStringLiteral("missing.png")}) {
    SCOPED_TRACE(name.toStdString());
    // Errors are cleared for each file, so each file's message is checked on its own.
    FrontEnd.Errors.clear();
    TMVImage* image = ImageOf(Path(name));
    EXPECT_FALSE(image->Valid());
    EXPECT_TRUE(image->Picture().IsEmpty());
    EXPECT_EQ(FrontEnd.Errors, QStringList{QStringLiteral("INVALID FILE : ") + Path(name)});
    image->SetShowBorder(true);
    TUnitCanvas canvas(80, 40, 10);
    image->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
    EXPECT_EQ(canvas.At(400, 200), kWhite);
  }
}

TEST_F(ImageFile, AMovedLabelFindsItsPictureInItsDataFolder) {
  // The label and its picture live in one data folder; the whole folder moves.
  Lab.ImagesDir = Path(QStringLiteral("old/Images/"));
  const QString file = Lab.ImagesDir + QStringLiteral("logo.png");
  WriteFile(file, Encode(QuarterPicture(80, 40), "PNG"));
  TMVImage* image = ImageOf(file);
  // The path is kept relative to the document's ImagesDir. That relative form lets the saved label
  // find its picture after the whole folder is renamed.
  EXPECT_EQ(image->Relative(), QStringLiteral("Images/logo.png"));
  const QByteArray label = Lab.SaveToStream();
  ASSERT_TRUE(QDir(Dir.path()).rename(QStringLiteral("old"), QStringLiteral("new")));

  TRecordLab moved;
  moved.SetFrontEnd(&FrontEnd);
  moved.ImagesDir = Path(QStringLiteral("new/Images/"));
  FrontEnd.Errors.clear();
  // The moved document's ImagesDir points at the renamed folder, and the stored relative path
  // resolves there without an error.
  moved.LoadLabStream(label, false);
  auto* loaded = dynamic_cast<TMVImage*>(moved.ElementAt(0));
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->Valid());
  EXPECT_EQ(loaded->FileImage(), Path(QStringLiteral("new/Images/logo.png")));
  EXPECT_TRUE(FrontEnd.Errors.isEmpty());

  // Only the picture moved, into the images folder of another data folder.
  TRecordLab elsewhere;
  // This folder is named "pictures", not "Images", yet the load still finds logo.png in it, so the
  // stored folder part need not match.
  elsewhere.ImagesDir = Path(QStringLiteral("other/pictures/"));
  WriteFile(elsewhere.ImagesDir + QStringLiteral("logo.png"), Encode(QuarterPicture(80, 40), "PNG"));
  elsewhere.LoadLabStream(label, false);
  EXPECT_TRUE(dynamic_cast<TMVImage*>(elsewhere.ElementAt(0))->Valid());
  // Detaches the front end from the moved document before the end of the test.
  moved.SetFrontEnd(nullptr);
}

// The picture file is deleted after saving. The label must still load its one element, and the
// missing file is reported once with its full path.
TEST_F(ImageFile, AMissingPictureDoesNotStopTheLabelFromLoading) {
  const QString file = Path(QStringLiteral("logo.png"));
  WriteFile(file, Encode(QuarterPicture(80, 40), "PNG"));
  ImageOf(file);
  const QByteArray label = Lab.SaveToStream();
  QFile::remove(file);
  TRecordLab other;
  other.SetFrontEnd(&FrontEnd);
  FrontEnd.Errors.clear();
  other.LoadLabStream(label, false);
  ASSERT_EQ(other.ElementCount(), 1);
  EXPECT_EQ(FrontEnd.Errors, QStringList{QStringLiteral("INVALID FILE : ") + file});
  other.SetFrontEnd(nullptr);
}

// With no name to give, ChoosePicture returns false, and its filters include SVG. Once OnlyBitmap
// is set on the document, the dialog filter is BMP only, and the chosen file becomes the image's
// file and loads.
TEST_F(ImageFile, ThePictureDialogOffersBitmapsOnlyToDocumentsThatEmbedThem) {
  const QString file = Path(QStringLiteral("logo.bmp"));
  WriteFile(file, Encode(QuarterPicture(80, 40), "BMP"));
  TMVImage* image = ImageOf(QString());
  EXPECT_FALSE(image->ChoosePicture());  // cancelled
  EXPECT_TRUE(FrontEnd.Filters.last().contains(QStringLiteral("*.svg")));
  Lab.OnlyBitmap = true;
  FrontEnd.OpenName = file;
  EXPECT_TRUE(image->ChoosePicture());
  EXPECT_EQ(FrontEnd.Filters.last(), QStringLiteral("Bitmaps (*.bmp)"));
  EXPECT_EQ(image->FileImage(), file);
  EXPECT_TRUE(image->Valid());
}
}  // namespace
