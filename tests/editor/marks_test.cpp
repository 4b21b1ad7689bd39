// What the editor draws for an element's marks: data markers by angle, the
// selection outline in its four styles and colours, handles, the cross.

#include <QPainter>

#include "editor/back_lab.h"
#include "editor/editor_fixture.h"
#include "support/test_support.h"
#include "surface/painter_surface.h"

namespace {
// Any pixel of the given colour in the image.
bool Shows(const QImage& image, QRgb rgb) {
  // Scans the pixels row by row and returns at the first match. The mask drops the alpha byte, so
  // rgb must be given without alpha.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == rgb) return true;
  return false;
}

// Each case places one data-carrying text at an angle and expects its only data marker at the
// corner of the text's border given by the case's function. The +1 and -8 offsets keep that
// position inside the border.
TEST_F(EditorTest, DataMarkerSitsInTheCornerWhereTheTextStarts) {
  struct Case {
    int line;
    int32_t angle;
    // A plain function pointer; the capture-free lambdas below convert to it.
    TPoint (*corner)(const TRect&);
  };
  const Case cases[] = {
      {__LINE__, 0,
       [](const TRect& b) {
         return TPoint{b.Left + 1, b.Top + 1};
       }},
      {__LINE__, 90,
       [](const TRect& b) {
         return TPoint{b.Left + 1, b.Bottom - 8};
       }},
      {__LINE__, 180,
       [](const TRect& b) {
         return TPoint{b.Right - 8, b.Bottom - 8};
       }},
      {__LINE__, 270,
       [](const TRect& b) {
         return TPoint{b.Right - 8, b.Top + 1};
       }},
      // Any other angle: the canvas origin.
      {__LINE__, 45,
       [](const TRect&) {
         return TPoint{0, 0};
       }},
  };
  for (const Case& c : cases) {
    // Clearing the label removes the previous case's text, which would otherwise add a second
    // marker.
    Lab.Clear();
    TStandInText* text = AddText(Lab, {3000, 1500}, c.angle, true);
    AddText(Lab, {500, 2800}, 0, false);  // no data, no marker
    const QImage& frame = Frame();
    // ASSERT ends the whole test on a wrong count, so front() below is never called on an empty
    // list.
    ASSERT_EQ(Editor.DataMarks(false).size(), 1u) << "line " << c.line;
    const TPoint expected = c.corner(text->Border());
    EXPECT_EQ(Editor.DataMarks(false).front().Pos, expected) << "line " << c.line;
    // The drum of the marker is blue.
    EXPECT_TRUE(PixelIs(frame, expected.x + 2, expected.y + 5, 0x005AC8)) << "line " << c.line;
  }
  // With marks switched off, the next frame must report no data marks at all.
  Editor.SetShowMarks(false);
  Frame();
  EXPECT_TRUE(Editor.DataMarks(false).empty());
}

TEST_F(EditorTest, TwoSelectedElementsAreOutlinedInTheMultipleColour) {
  TStandInBox* a = AddBox(Lab, {500, 500, 2000, 1500}, clWhite);
  TStandInBox* b = AddBox(Lab, {3000, 1500, 5000, 3000}, clWhite);
  Editor.AddToSelection(a);
  Editor.AddToSelection(b);
  Editor.UpdateEditor(false);
  const QImage& frame = Frame();
  SaveTestImage(frame, QStringLiteral("editor-two-selected"));
  // Both outlines use the multiple-selection colour, and no red single-selection outline is drawn.
  EXPECT_TRUE(Shows(frame, 0x808080));
  EXPECT_FALSE(Shows(frame, 0xFF0000));
  // Grey handles that cannot be dragged.
  ASSERT_EQ(Lab.SelectArray.size(), 4u);
  // Two elements give four handles, and each has Tipo 3, whereas a single selection uses 2.
  for (const TMvSel& h : Lab.SelectArray) EXPECT_EQ(h.Tipo, 3);
  EXPECT_EQ(Editor.BackLab()->DragMod, TMVDrag::drgMulti);
  // Under drgMulti every resize rectangle is empty, so there is no handle to grab.
  for (const TRect& r : Editor.BackLab()->R) EXPECT_TRUE(r.IsEmpty());
  const TMvSel& left = Lab.SelectArray.front();
  EXPECT_TRUE(PixelIs(frame, left.Pos1.x + 3, left.Pos1.y + 3, 0xA0A0A4));
}

TEST_F(EditorTest, OneSelectedElementGetsHandlesToResizeIt) {
  TStandInBox* box = AddBox(Lab, {500, 500, 2000, 1500}, clWhite);
  Editor.SetSelect(box);
  const QImage& frame = Frame();
  EXPECT_TRUE(Shows(frame, 0xFF0000));
  // Only two handles are expected for one element, the first with Tipo 2.
  ASSERT_EQ(Lab.SelectArray.size(), 2u);
  EXPECT_EQ(Lab.SelectArray[0].Tipo, 2);
  const TRect b = box->Border();
  const TMVBackLab& canvas = *Editor.BackLab();
  EXPECT_EQ(canvas.DragMod, TMVDrag::drgSizes);
  EXPECT_EQ(canvas.DragRect, b);
  // Left, right, top, bottom: 7 x 7 around the middles of the sides.
  EXPECT_EQ(canvas.R[0], (TRect{b.Left - 3, (b.Top + b.Bottom) / 2 - 3, b.Left + 4, (b.Top + b.Bottom) / 2 + 4}));
  // R[3] is the bottom handle, whose top lies 3 pixels above the border's bottom.
  EXPECT_EQ(canvas.R[3].Top, b.Bottom - 3);
  // The middle of the left side falls inside the 7 x 7 left handle, which is drawn in black.
  EXPECT_TRUE(PixelIs(frame, b.Left, (b.Top + b.Bottom) / 2, 0x000000));
}

// Checks one strip just left of the top-left corner: the line styles continue construction lines
// past the corner and reach it, while the rectangle styles stop at the corner.
TEST_F(EditorTest, SelectionStylesDrawOutlinesOrConstructionLines) {
  struct Case {
    int line;
    TMVSelectStyle style;
    bool pastCorner;
  };
  const Case cases[] = {
      {__LINE__, TMVSelectStyle::ssRect, false},
      {__LINE__, TMVSelectStyle::ssDotRect, false},
      {__LINE__, TMVSelectStyle::ssLines, true},
      {__LINE__, TMVSelectStyle::ssDotLines, true},
  };
  TStandInBox* box = AddBox(Lab, {1000, 1000, 4000, 3000}, clWhite);
  Editor.SetSelect(box);
  for (const Case& c : cases) {
    Editor.SetSelectStyle(c.style);
    const QImage& frame = Frame();
    const TRect b = box->Border();
    // d = a fifth of the smaller side: 400 label units, 15 pixels.
    int red = 0;
    // The strip runs from 14 to 5 pixels left of the border and covers three rows around its top,
    // within the 15-pixel overhang.
    for (int x = b.Left - 14; x < b.Left - 4; ++x)
      for (int y = b.Top - 1; y <= b.Top + 1; ++y) red += PixelIs(frame, x, y, 0xFF0000) ? 1 : 0;
    EXPECT_EQ(red > 0, c.pastCorner) << "line " << c.line;
  }
}

TEST_F(EditorTest, CrossMarksTheDiagonalsInRed) {
  QImage image = BlankImage(227, 132, 96);
  TStandInBox* box = AddBox(Lab, {0, 0, 6000, 3500}, clWhite);
  {
    TMVPainterSurface surface(&image);
    // Maps the element's full 6000 x 3500 label units onto the whole 227 x 132 image, so the cross
    // spans the image corner to corner.
    surface.SetMapping({0, 0}, {6000, 3500}, {0, 0}, {227, 132});
    TMVSelectionMarks marks;
    marks.Frame = {0, 0, 6000, 3500};
    marks.Border = {0, 0, 227, 132};
    marks.Cross = true;
    // Draws the marks directly, with only Cross set, rather than through a frame.
    Editor.DrawSelectionMarks(*box, surface, marks);
  }
  // The centre falls between pixels 113 and 114, so either may hold the red line; the tolerance of
  // 40 allows for anti-aliasing.
  EXPECT_TRUE(PixelIs(image, 113, 66, 0xFF0000, 40) || PixelIs(image, 114, 66, 0xFF0000, 40));
  // A point near the bottom-left end of the rising diagonal.
  EXPECT_TRUE(PixelIs(image, 2, 130, 0xFF0000, 40) || PixelIs(image, 3, 130, 0xFF0000, 40));
  // At x = 60 the diagonals pass near y 35 and 97, so (60, 10) stays white.
  EXPECT_TRUE(PixelIs(image, 60, 10, 0xFFFFFF));
}
}  // namespace
