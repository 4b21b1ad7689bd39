/*
 * Draws labels onto images through TMVPainterSurface and checks the pixels. It covers the page
 * title, the thumbnail picture, guide lines and the surface state after an element throws, plus
 * which repaint kinds setters request from a linked editor. Images come from BlankImage and are
 * read with InkIn and PixelIs. Where MapTenthsOfMm is applied, label positions divide by ten into
 * pixels.
 */
#include <gtest/gtest.h>

#include "fake_editor.h"
#include "model/custom_lab.h"
#include "model/test_elements.h"
#include "support/test_support.h"
#include "surface/painter_surface.h"

namespace {
QImage PageImage() { return BlankImage(400, 300, 254); }  // 1 pixel = 0.1 mm

// A box whose field value cannot be converted: it raises halfway through
// drawing, with the surface's mapping changed.
class TFailingBox : public TTestBox {
 public:
  using TTestBox::TTestBox;
  // Changes the mapping to 50-fold before throwing, so the test can see whether DrawLabel restores
  // the caller's mapping.
  void Draw(TMVSurface& s, TPoint, TMVDrawType, TMVFillType) override {
    s.SetMapping({0, 0}, {1, 1}, {0, 0}, {50, 50});
    throw std::runtime_error("not a number");
  }
};

// Must point at a live list while KeepWarning is installed, since the handler appends through it.
QStringList* gWarnings = nullptr;
void KeepWarning(QtMsgType, const QMessageLogContext&, const QString& text) { gWarnings->append(text); }

// Ten label units to one pixel, so a title at (1000, 1000) draws near pixel (100, 100).
void MapTenthsOfMm(TMVSurface& s) { s.SetMapping({0, 0}, {10, 10}, {0, 0}, {1, 1}); }
}  // namespace

TEST(LabelDrawing, PageTitleComesFromItsEventOnly) {
  TMVCustomLab lab;
  lab.Title().SetPrint(true);
  lab.Title().SetPositionRaw({1000, 1000});
  // The handler is installed on the second pass only and then stays installed. Without it the
  // title draws nothing; with it, "Page 2" lands at the title position and is kept as the title
  // text.
  for (const bool handled : {false, true}) {
    QImage page = PageImage();
    {
      TMVPainterSurface s(&page);
      MapTenthsOfMm(s);
      if (handled)
        lab.OnPrintTitle = [](TMVCustomLab*, int pageNo, QString& title) {
          title = QStringLiteral("Page %1").arg(pageNo);
        };
      lab.DrawTitle(s, 2);
    }
    EXPECT_EQ(InkIn(page, QRect(100, 100, 150, 60)) > 0, handled);
  }
  EXPECT_EQ(lab.Title().Text(), QStringLiteral("Page 2"));
  // A handler that empties the title leaves the whole page blank.
  lab.OnPrintTitle = [](TMVCustomLab*, int, QString& title) { title.clear(); };
  QImage page = PageImage();
  {
    TMVPainterSurface s(&page);
    MapTenthsOfMm(s);
    lab.DrawTitle(s, 3);
  }
  EXPECT_EQ(InkIn(page, page.rect()), 0);
}

TEST(LabelDrawing, ThumbnailIs260UnitsWideAndShowsTheLabel) {
  RegisterTestKinds();
  TMVCustomLab lab;
  lab.BackSurf().SetColor(RGBColor(0, 0, 255));
  auto* box = lab.Create<TTestBox>();
  box->SetP1Raw({1000, 1000});
  box->SetP2Raw({5000, 2500});
  box->SetTransparent(false);
  box->SetBackColor(RGBColor(255, 0, 0));
  // The thumbnail is 260 wide, with its height in proportion: 260 x 3500 / 6000 = 151.67, kept as
  // 151. Drawn at double size, the box (1000 to 5000 by 1000 to 2500) covers about pixels 87 to
  // 433 by 87 to 216. So (260, 150) is red and (20, 280) shows the blue background.
  const TMVPicture thumb = lab.GetMetafile();
  EXPECT_EQ(thumb.Width(), 260);
  EXPECT_EQ(thumb.Height(), 151);
  QImage image = BlankImage(520, 302, 96);
  {
    TMVPainterSurface s(&image);
    s.StretchDraw({0, 0, 520, 302}, thumb);
  }
  SaveTestImage(image, QStringLiteral("thumbnail"));
  EXPECT_TRUE(PixelIs(image, 20, 280, 0x0000FF));   // background
  EXPECT_TRUE(PixelIs(image, 260, 150, 0xFF0000));  // the box
}

TEST(LabelDrawing, SettersAskTheLinkedEditorForTheRightLayer) {
  RegisterTestKinds();
  TMVCustomLab lab;
  auto* box = lab.Create<TTestBox>();
  box->SetColor(1);  // no editor: nothing to ask, nothing breaks
  TFakeEditor editor;
  lab.SetEditor(&editor);
  box->SetColor(2);
  box->SetX1(3);
  editor.Select(box);
  box->SetColor(3);
  box->SetX1(4);
  lab.Frame().SetColor(5);
  lab.BackSurf().SetColor(6);
  // Each setter requests one repaint once an editor is linked; SetColor(1) before that requests
  // none. The kind depends on selection: colour 2 and X1 4 while unselected, 3 and 5 once
  // selected. The frame colour asks for 2 and the background for 1.
  EXPECT_EQ(editor.Repaints, (std::vector<int>{2, 4, 3, 5, 2, 1}));
  lab.SetEditor(nullptr);
}

TEST(LabelDrawing, GuidesAreDottedLinesAtTheirPositions) {
  TMVCustomLab lab;
  lab.BackSurf().SetAlignRaw(1000, 2000);
  QImage page = PageImage();
  {
    TMVPainterSurface s(&page);
    MapTenthsOfMm(s);
    lab.BackSurf().DrawGuides(s);
  }
  // Guides at 1000 and 2000 units fall on pixel column 100 and row 200. Each must show more than
  // five inked pixels, and the area between them must stay empty.
  EXPECT_GT(InkIn(page, QRect(100, 0, 1, 35)), 5);
  EXPECT_GT(InkIn(page, QRect(0, 200, 60, 1)), 5);
  EXPECT_EQ(InkIn(page, QRect(110, 0, 50, 150)), 0);
}

TEST(LabelDrawing, AnElementThatRaisesLeavesTheSurfaceAsItWas) {
  TMVCustomLab lab;
  lab.Create<TFailingBox>();
  QStringList warnings;
  gWarnings = &warnings;
  const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
  QImage page = PageImage();
  {
    TMVPainterSurface s(&page);
    // DrawLabel lets the exception through. A 10 x 10 fill afterwards must ink exactly 100 pixels.
    // That holds only if the surface is back in the page's mapping rather than the element's
    // 50-fold one, and no Qt warning may be logged.
    EXPECT_THROW(lab.DrawLabel(s, {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftField), std::runtime_error);
    // Drawn in the page's own mapping again, not the element's.
    s.SetBrush({clBlack, TBrushStyle::bsSolid});
    s.FillRect({0, 0, 10, 10});
  }
  // Restores the previous handler before clearing gWarnings, so no message reaches a null list.
  qInstallMessageHandler(previous);
  gWarnings = nullptr;
  EXPECT_EQ(InkIn(page, page.rect()), 100);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}
