/*
 * Draws each command's icon in code on a 32-unit square. Pictures maps a command's object name to
 * a lambda that paints through a TPen. CommandIcon looks the name up and runs that lambda once per
 * icon size, onto a transparent pixmap scaled from the 32-unit square. TPen pairs the painter with
 * the palette's text colour as Ink and offers the pen and brush setups and shared shapes the
 * lambdas combine: page, drum, table, arrows, lens and alignment boxes. Helpers set the pen they
 * draw with and never restore it, so raw painter calls in a lambda inherit whatever the last
 * helper left.
 */
#include "app/command_icons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <functional>
#include <map>
#include <optional>

namespace {
// Side of the design square in logical units: every picture is laid out in coordinates from 0 to
// 32, and CommandIcon scales this square to each pixel size.
constexpr int kSide = 32;

// A saturated blue and orange read on light and dark backgrounds alike;
// lines take the palette's text colour.
const QColor kBlue(0x3D, 0x8E, 0xE0);
const QColor kOrange(0xF0, 0x9A, 0x30);
// Used for crosses, strikes, boundaries and guide lines, such as the delete cross, the exit arrow
// and the trim edge.
const QColor kRed(0xE0, 0x40, 0x40);
// Used for the help disc, the export and recover arrows, the image's hill and the printer tick.
const QColor kGreen(0x40, 0xB0, 0x60);

// The painter plus its ink. Ink is the palette's window-text colour set by CommandIcon, and it is
// the default for lines, outlines and glyphs. P is borrowed from the caller; the helpers change
// its pen, brush and font without putting them back.
struct TPen {
  QPainter& P;
  QColor Ink;

  // Sets a round-capped, round-joined pen of width w for strokes. A default-constructed QColor is
  // invalid, so leaving c out falls back to Ink. The brush is cleared so that shapes drawn
  // afterwards stay hollow.
  void Line(qreal w, QColor c = {}) {
    P.setPen(QPen(c.isValid() ? c : Ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Qt::NoBrush);
  }
  // Sets a brush of c with a 1.5-wide Ink outline, the common look of the filled shapes. The
  // outline pen keeps QPen's default cap and join, unlike Line's round ones.
  void Fill(QColor c) {
    P.setPen(QPen(Ink, 1.5));
    P.setBrush(c);
  }
  // Draws text centred in box with a new DejaVu Sans font. The pixel size is in the 32-unit
  // square, so the painter's scale shrinks or grows it with the icon. Only the pen is set, in c or
  // Ink, because drawText does not use the brush.
  void Glyph(const QString& text, int pixels, bool bold = true, bool italic = false, bool underline = false,
             QRectF box = QRectF(0, 0, kSide, kSide), QColor c = {}) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    P.setFont(font);
    P.setPen(c.isValid() ? c : Ink);
    P.drawText(box, Qt::AlignCenter, text);
  }
  // A sheet with its top-right corner cut diagonally. The outline runs along the top from 7 to 20,
  // slants down to (26,9), drops to 29 and closes back at (7,3), filled near-white.
  void Page() {
    QPainterPath page;
    page.moveTo(7, 3);
    page.lineTo(20, 3);
    page.lineTo(26, 9);
    page.lineTo(26, 29);
    page.lineTo(7, 29);
    page.closeSubpath();
    Fill(QColor(0xF4, 0xF4, 0xF4));
    P.drawPath(page);
  }
  // A data store: a drum with the rim of its lid.
  void Drum(QRectF r) {
    Fill(kBlue);
    // With absolute radii, half the width rounds the sides fully, while 4 gives the top and bottom
    // shallow curved caps.
    P.drawRoundedRect(r, r.width() / 2, 4);
    Line(1.5);
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. Starting
    // at 180° and sweeping 180° traces the lower half of an 8-high ellipse at the top: the lid's
    // front rim.
    P.drawArc(QRectF(r.left(), r.top(), r.width(), 8), 180 * 16, 180 * 16);
  }
  // A table: a header row over a grid of cells.
  void Table() {
    Fill(QColor(0xF4, 0xF4, 0xF4));
    P.drawRect(QRectF(3, 5, 26, 22));
    // The header is inset by 0.75, half the 1.5 outline, on each side so the outline stays visible
    // around the blue band: 3..29 becomes 3.75..28.25.
    P.fillRect(QRectF(3.75, 5.75, 24.5, 5.5), kBlue);
    Line(1);
    // Rules at 11, 16.5 and 22 close the header and split the body into rows 5.5 apart. The two
    // verticals at 12 and 20 make three columns.
    for (qreal y : {11.0, 16.5, 22.0}) P.drawLine(QPointF(3, y), QPointF(29, y));
    for (qreal x : {12.0, 20.0}) P.drawLine(QPointF(x, 5), QPointF(x, 27));
  }
  // Draws the shaft from `from` to `to` in c, then two 6-long barbs. `back` points from the tip
  // toward the tail, and each barb is a copy of it turned by ±30° about the tip, so the head opens
  // back along the shaft in any direction.
  void Arrow(QPointF from, QPointF to, QColor c) {
    Line(2.5, c);
    P.drawLine(from, to);
    const QLineF back(to, from);
    for (qreal turn : {-30.0, 30.0}) {
      QLineF head = back;
      head.setLength(6);
      head.setAngle(back.angle() + turn);
      P.drawLine(head);
    }
  }
  // Draws a 270° arc on the 18-wide circle at (7,7): counter-clockwise from 0° for left, clockwise
  // from 180° for right. Two barbs start at (16,7), the circle's top, reaching 5 across and 4 up
  // and down.
  void Turn(bool left) {
    Line(2.5, kBlue);
    const QRectF arc(7, 7, 18, 18);
    P.drawArc(arc, left ? 0 : 180 * 16, left ? 270 * 16 : -270 * 16);
    const QPointF tip = left ? QPointF(16, 7) : QPointF(16, 7);
    const qreal dx = left ? -5 : 5;
    P.drawLine(tip, tip + QPointF(-dx, -4));
    P.drawLine(tip, tip + QPointF(-dx, 4));
  }
  // Barcode stripes. Even indices of widths are painted bars and odd ones are gaps, and each step
  // advances by the width plus 1. Stops after ten entries or once x reaches the box's right edge.
  // For example, from x=3 the first bars cover 3–5, 8–11 and 14–16. The widths plus one add up to
  // 27, exactly the width the callers give.
  void Bars(QRectF box) {
    P.setPen(Qt::NoPen);
    P.setBrush(Ink);
    const int widths[] = {2, 1, 3, 1, 2, 1, 1, 3, 2, 1};
    qreal x = box.left();
    for (int i = 0; i < 10 && x < box.right(); ++i) {
      if (i % 2 == 0) P.drawRect(QRectF(x, box.top(), widths[i], box.height()));
      x += widths[i] + 1;
    }
  }
  // Square-module code. rows holds n*n characters read row by row, and each '1' paints an m×m cell
  // where m is the box width divided by n; any other character leaves the cell empty. Only the
  // width sets m, so a tall box is still drawn square.
  void Modules(const char* rows, int n, QRectF box) {
    P.setPen(Qt::NoPen);
    P.setBrush(Ink);
    const qreal m = box.width() / n;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c)
        if (rows[r * n + c] == '1') P.drawRect(QRectF(box.left() + c * m, box.top() + r * m, m, m));
  }
  // A magnifier, with a plus or a minus in it.
  void Lens(std::optional<bool> plus) {
    Line(3);
    P.drawEllipse(QRectF(4, 4, 17, 17));
    if (plus) {
      Line(2.5, kBlue);
      P.drawLine(QPointF(8, 12.5), QPointF(17, 12.5));
      if (*plus) P.drawLine(QPointF(12.5, 8), QPointF(12.5, 17));
    }
    Line(4, kOrange);
    P.drawLine(QPointF(19, 19), QPointF(28, 28));
  }
  // Two boxes drawn up against one edge line; aligned to the first
  // selected element, the first box is the orange one they follow.
  void AlignTo(int edge, bool toFirst = false) {
    Line(2);
    // edge runs 0 left, 1 top, 2 right, 3 bottom, as the picture table passes it; left and right
    // need a vertical line. Edges below 2 put the line at 5 with the boxes starting at 7. The
    // others put it at 27 with the boxes ending at 25.
    const bool vertical = edge == 0 || edge == 2;
    const qreal at = edge < 2 ? 5 : 27;
    if (vertical)
      P.drawLine(QPointF(at, 3), QPointF(at, 29));
    else
      P.drawLine(QPointF(3, at), QPointF(29, at));
    Fill(kBlue);
    const qreal near = edge < 2 ? 7 : 25;
    auto box = [&](qreal across, qreal length, qreal thick) {
      // For the right and bottom edges a box ends at near, so it starts at near minus length. For
      // example, on the right a 16-long box runs from 9 to 25.
      const qreal start = edge < 2 ? near : near - length;
      if (vertical)
        P.drawRect(QRectF(start, across, length, thick));
      else
        P.drawRect(QRectF(across, start, thick, length));
    };
    // Only the first, longer box turns orange when aligning to the first element. Fill is reset to
    // blue before the second box.
    if (toFirst) Fill(kOrange);
    box(7, 16, 6);
    Fill(kBlue);
    box(18, 10, 6);
  }
};

using TDraw = std::function<void(TPen&)>;

// Built once, on first call, as a function-local static and shared by every later lookup. Keys are
// the commands' object names, so a command whose name has no entry gets no icon.
const std::map<QString, TDraw>& Pictures() {
  static const std::map<QString, TDraw> pictures{
      {QStringLiteral("FileNew"), [](TPen& d) { d.Page(); }},
      {QStringLiteral("FileOpen"),
       [](TPen& d) {
         d.Fill(kOrange);
         d.P.drawRect(QRectF(3, 9, 26, 18));
         d.P.drawRect(QRectF(3, 6, 10, 3));
       }},
      {QStringLiteral("FileSave"),
       [](TPen& d) {
         // Shapes drawn later paint over earlier ones, so the blue body comes first and the two
         // pale panels go on top of it.
         d.Fill(kBlue);
         d.P.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         d.P.drawRect(QRectF(9, 4, 14, 9));
         d.P.drawRect(QRectF(8, 18, 16, 10));
       }},
      {QStringLiteral("FileSaveAs"),
       [](TPen& d) {
         d.Fill(kBlue);
         d.P.drawRoundedRect(QRectF(3, 3, 20, 20), 2, 2);
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         d.P.drawRect(QRectF(7, 3, 12, 7));
         // The disk is smaller than FileSave's and sits top-left, leaving room for the orange
         // stroke across the bottom-right corner.
         d.Line(3, kOrange);
         d.P.drawLine(QPointF(18, 28), QPointF(29, 17));
       }},
      {QStringLiteral("ProgramSalir"),
       [](TPen& d) {
         d.Line(2);
         d.P.drawRect(QRectF(4, 4, 14, 24));
         // The red arrow starts inside the outline and leaves through its right side at x=18.
         d.Arrow(QPointF(12, 16), QPointF(29, 16), kRed);
       }},
      {QStringLiteral("EditUndo"), [](TPen& d) { d.Turn(true); }},
      {QStringLiteral("EditRedo"), [](TPen& d) { d.Turn(false); }},
      {QStringLiteral("RotateLeft"),
       [](TPen& d) {
         // The rectangle goes first so that the arc from Turn is drawn over it.
         d.Fill(kOrange);
         d.P.drawRect(QRectF(11, 12, 14, 9));
         d.Turn(true);
       }},
      {QStringLiteral("RotateRight"),
       [](TPen& d) {
         d.Fill(kOrange);
         d.P.drawRect(QRectF(7, 12, 14, 9));
         d.Turn(false);
       }},
      {QStringLiteral("EditCut"),
       [](TPen& d) {
         d.Line(2);
         d.P.drawEllipse(QRectF(4, 20, 8, 8));
         d.P.drawEllipse(QRectF(20, 20, 8, 8));
         d.P.drawLine(QPointF(10, 21), QPointF(22, 3));
         d.P.drawLine(QPointF(22, 21), QPointF(10, 3));
       }},
      {QStringLiteral("EditCopy"),
       [](TPen& d) {
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         d.P.drawRect(QRectF(4, 4, 15, 19));
         d.Fill(kBlue);
         d.P.drawRect(QRectF(12, 10, 15, 19));
       }},
      {QStringLiteral("EditPaste"),
       [](TPen& d) {
         d.Fill(kOrange);
         d.P.drawRoundedRect(QRectF(5, 5, 20, 24), 2, 2);
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         d.P.drawRect(QRectF(12, 12, 15, 17));
         // Filling with Ink gives the clip at the top the same colour as the outlines.
         d.Fill(d.Ink);
         d.P.drawRect(QRectF(10, 3, 10, 4));
       }},
      {QStringLiteral("EditEmptyCopy"),
       [](TPen& d) {
         d.Fill(kBlue);
         d.P.drawRect(QRectF(6, 6, 17, 21));
         d.Line(3, kRed);
         d.P.drawLine(QPointF(4, 28), QPointF(28, 4));
       }},
      {QStringLiteral("EditDelete"),
       [](TPen& d) {
         d.Line(4, kRed);
         d.P.drawLine(QPointF(7, 7), QPointF(25, 25));
         d.P.drawLine(QPointF(25, 7), QPointF(7, 25));
       }},
      {QStringLiteral("EditSelectAll"),
       [](TPen& d) {
         // Dashed frame set on P directly, because Line only builds solid pens.
         d.P.setPen(QPen(d.Ink, 2, Qt::DashLine));
         d.P.drawRect(QRectF(4, 4, 24, 24));
         d.Fill(kBlue);
         d.P.drawRect(QRectF(9, 9, 14, 14));
       }},
      {QStringLiteral("EditBringToFront"),
       [](TPen& d) {
         // BringToFront and SendToBack differ only in paint order: the shape drawn second covers
         // the overlap. Here blue goes last; in SendToBack grey goes last.
         d.Fill(QColor(0xA0, 0xA0, 0xA0));
         d.P.drawRect(QRectF(4, 4, 16, 14));
         d.Fill(kBlue);
         d.P.drawRect(QRectF(12, 13, 16, 14));
       }},
      {QStringLiteral("EditSendToBack"),
       [](TPen& d) {
         d.Fill(kBlue);
         d.P.drawRect(QRectF(4, 4, 16, 14));
         d.Fill(QColor(0xA0, 0xA0, 0xA0));
         d.P.drawRect(QRectF(12, 13, 16, 14));
       }},
      {QStringLiteral("EditAlignLeft"), [](TPen& d) { d.AlignTo(0); }},
      {QStringLiteral("EditAlignTop"), [](TPen& d) { d.AlignTo(1); }},
      {QStringLiteral("EditAlignRight"), [](TPen& d) { d.AlignTo(2); }},
      {QStringLiteral("EditAlignBottom"), [](TPen& d) { d.AlignTo(3); }},
      {QStringLiteral("EditAlignFirstLeft"), [](TPen& d) { d.AlignTo(0, true); }},
      {QStringLiteral("EditAlignFirstTop"), [](TPen& d) { d.AlignTo(1, true); }},
      {QStringLiteral("EditAlignFirstRight"), [](TPen& d) { d.AlignTo(2, true); }},
      {QStringLiteral("EditAlignFirstBottom"), [](TPen& d) { d.AlignTo(3, true); }},
      {QStringLiteral("SizeSameWidth"),
       [](TPen& d) {
         // Double arrows from the centre out to 4 and 28 mark a width. SizeSameHeight uses the
         // same layout turned a quarter.
         d.Fill(kBlue);
         d.P.drawRect(QRectF(6, 4, 20, 8));
         d.P.drawRect(QRectF(6, 20, 20, 8));
         d.Arrow(QPointF(16, 16), QPointF(28, 16), d.Ink);
         d.Arrow(QPointF(16, 16), QPointF(4, 16), d.Ink);
       }},
      {QStringLiteral("SizeSameHeight"),
       [](TPen& d) {
         d.Fill(kBlue);
         d.P.drawRect(QRectF(4, 6, 8, 20));
         d.P.drawRect(QRectF(20, 6, 8, 20));
         d.Arrow(QPointF(16, 16), QPointF(16, 28), d.Ink);
         d.Arrow(QPointF(16, 16), QPointF(16, 4), d.Ink);
       }},
      {QStringLiteral("SizeSpaceHorz"),
       [](TPen& d) {
         d.Fill(kBlue);
         // Boxes 6 wide at x 3, 13 and 23 leave equal gaps of 4 between them.
         for (qreal x : {3.0, 13.0, 23.0}) d.P.drawRect(QRectF(x, 9, 6, 14));
       }},
      {QStringLiteral("SizeSpaceVert"),
       [](TPen& d) {
         d.Fill(kBlue);
         for (qreal y : {3.0, 13.0, 23.0}) d.P.drawRect(QRectF(9, y, 14, 6));
       }},
      {QStringLiteral("InsertSelection"),
       [](TPen& d) {
         // A pointer outline: down the left edge to (8,26), out along the tail to (19,29) and
         // (22,27), then back to the tip at (8,3).
         QPainterPath arrow;
         arrow.moveTo(8, 3);
         arrow.lineTo(8, 26);
         arrow.lineTo(14, 20);
         arrow.lineTo(19, 29);
         arrow.lineTo(22, 27);
         arrow.lineTo(17, 19);
         arrow.lineTo(25, 19);
         arrow.closeSubpath();
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         d.P.drawPath(arrow);
       }},
      {QStringLiteral("LinesExtend"),
       [](TPen& d) {
         // A line stops short of a red boundary, and the blue arrow carries it up to that
         // boundary. LinesTrim instead shows the part beyond the boundary dotted.
         d.Line(2.5);
         d.P.drawLine(QPointF(3, 16), QPointF(16, 16));
         d.Line(2, kRed);
         d.P.drawLine(QPointF(28, 4), QPointF(28, 28));
         d.Arrow(QPointF(16, 16), QPointF(26, 16), kBlue);
       }},
      {QStringLiteral("LinesTrim"),
       [](TPen& d) {
         d.Line(2.5);
         d.P.drawLine(QPointF(3, 16), QPointF(16, 16));
         d.Line(2, kRed);
         d.P.drawLine(QPointF(16, 4), QPointF(16, 28));
         d.P.setPen(QPen(kBlue, 2.5, Qt::DotLine));
         d.P.drawLine(QPointF(18, 16), QPointF(29, 16));
       }},
      {QStringLiteral("LinesJoin"),
       [](TPen& d) {
         // Two strokes meet at (16,6), and a blue dot marks the shared point.
         d.Line(2.5);
         d.P.drawLine(QPointF(4, 27), QPointF(16, 6));
         d.P.drawLine(QPointF(16, 6), QPointF(28, 27));
         d.Fill(kBlue);
         d.P.drawEllipse(QPointF(16, 6), 3, 3);
       }},
      {QStringLiteral("InsertText"), [](TPen& d) { d.Glyph(QStringLiteral("T"), 26); }},
      {QStringLiteral("InsertCompoundText"),
       [](TPen& d) {
         // The T sits in a box shifted left and down so the blue plus fits in the top-right
         // corner.
         d.Glyph(QStringLiteral("T"), 22, true, false, false, QRectF(0, 2, 22, 28));
         d.Glyph(QStringLiteral("+"), 18, true, false, false, QRectF(16, 0, 16, 18), kBlue);
       }},
      {QStringLiteral("InsertAsk"),
       [](TPen& d) {
         d.Fill(kBlue);
         d.P.drawEllipse(QRectF(3, 3, 26, 26));
         // White glyph on the blue disc: Glyph's colour argument overrides Ink.
         d.Glyph(QStringLiteral("?"), 20, true, false, false, QRectF(0, 0, kSide, kSide), Qt::white);
       }},
      {QStringLiteral("InsertSymbol"), [](TPen& d) { d.Glyph(QStringLiteral("\u2605"), 26, false); }},
      {QStringLiteral("InsertParagraph"), [](TPen& d) { d.Glyph(QStringLiteral("\u00B6"), 26); }},
      {QStringLiteral("InsertPolytext"),
       [](TPen& d) {
         // Line clears the brush, so the wave path is stroked rather than filled. The small T sits
         // above it.
         d.Line(2, kBlue);
         QPainterPath wave;
         wave.moveTo(3, 24);
         wave.cubicTo(10, 10, 20, 34, 29, 12);
         d.P.drawPath(wave);
         d.Glyph(QStringLiteral("T"), 16, true, false, false, QRectF(8, 0, 16, 18));
       }},
      {QStringLiteral("InsertTable"),
       [](TPen& d) {
         // Unlike Table(), the header here is a fully outlined blue rectangle and the body splits
         // at 16 and 21.5.
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         d.P.drawRect(QRectF(3, 5, 26, 22));
         d.Fill(kBlue);
         d.P.drawRect(QRectF(3, 5, 26, 6));
         d.Line(1.5);
         for (qreal y : {16.0, 21.5}) d.P.drawLine(QPointF(3, y), QPointF(29, y));
         for (qreal x : {12.0, 20.5}) d.P.drawLine(QPointF(x, 5), QPointF(x, 27));
       }},
      {QStringLiteral("InsertLine"),
       [](TPen& d) {
         d.Line(3);
         d.P.drawLine(QPointF(4, 28), QPointF(28, 4));
       }},
      {QStringLiteral("InsertRect"),
       [](TPen& d) {
         d.Fill(kBlue);
         d.P.drawRect(QRectF(4, 7, 24, 18));
       }},
      {QStringLiteral("InsertImage"),
       [](TPen& d) {
         // A light-blue frame, a green hill path closed along the bottom edge, and an orange disc
         // of radius 3 at (22,11).
         d.Fill(QColor(0x9C, 0xD0, 0xF4));
         d.P.drawRect(QRectF(3, 5, 26, 22));
         QPainterPath hill;
         hill.moveTo(3, 27);
         hill.lineTo(12, 15);
         hill.lineTo(18, 22);
         hill.lineTo(22, 18);
         hill.lineTo(29, 27);
         hill.closeSubpath();
         d.Fill(kGreen);
         d.P.drawPath(hill);
         d.Fill(kOrange);
         d.P.drawEllipse(QPointF(22, 11), 3, 3);
       }},
      {QStringLiteral("InsertLayout"),
       [](TPen& d) {
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         d.P.drawRect(QRectF(3, 4, 26, 24));
         d.Fill(kBlue);
         d.P.drawRect(QRectF(6, 7, 9, 8));
         d.P.drawRect(QRectF(17, 7, 9, 18));
         d.P.drawRect(QRectF(6, 17, 9, 8));
       }},
      {QStringLiteral("InsertBarcode"), [](TPen& d) { d.Bars(QRectF(3, 5, 27, 22)); }},
      {QStringLiteral("InsertPDF417"),
       [](TPen& d) {
         // Three stacked rows of Bars. The middle row starts at 6 and is 24 wide, so its stripes
         // are offset from the outer rows.
         d.Bars(QRectF(3, 5, 27, 6));
         d.Bars(QRectF(6, 13, 24, 6));
         d.Bars(QRectF(3, 21, 27, 6));
       }},
      {QStringLiteral("InsertDataMatrix"),
       [](TPen& d) {
         // Eight modules across 24 units give 3-unit cells.
         d.Modules(
             "10101010"
             "11011001"
             "10110110"
             "11001011"
             "10111100"
             "11010011"
             "10011101"
             "11111111",
             8, QRectF(4, 4, 24, 24));
       }},
      {QStringLiteral("InsertQRCode"),
       [](TPen& d) {
         // Seven modules across 24 units give cells about 3.43 wide.
         d.Modules(
             "1110111"
             "1010101"
             "1110111"
             "0001000"
             "1110101"
             "1010010"
             "1110111",
             7, QRectF(4, 4, 24, 24));
       }},
      {QStringLiteral("Grid"),
       [](TPen& d) {
         d.P.setPen(Qt::NoPen);
         d.P.setBrush(d.Ink);
         // Dots at 5, 11, 17, 23 and 29 on both axes make a 5×5 grid; both loops stop before 30.
         for (int y = 5; y < 30; y += 6)
           for (int x = 5; x < 30; x += 6) d.P.drawEllipse(QPointF(x, y), 1.4, 1.4);
       }},
      {QStringLiteral("OrtoLines"),
       [](TPen& d) {
         // Two blue legs meet at (5,27), with a small square in their corner.
         d.Line(3, kBlue);
         d.P.drawLine(QPointF(5, 5), QPointF(5, 27));
         d.P.drawLine(QPointF(5, 27), QPointF(27, 27));
         d.Line(1.5);
         d.P.drawRect(QRectF(5, 19, 8, 8));
       }},
      {QStringLiteral("RefLines"),
       [](TPen& d) {
         // Dashed red lines cross at (12,12), and the blue box has its top-left corner on that
         // point.
         d.P.setPen(QPen(kRed, 2, Qt::DashLine));
         d.P.drawLine(QPointF(3, 12), QPointF(29, 12));
         d.P.drawLine(QPointF(12, 3), QPointF(12, 29));
         d.Fill(kBlue);
         d.P.drawRect(QRectF(12, 12, 14, 12));
       }},
      {QStringLiteral("ShowMarks"),
       [](TPen& d) {
         d.Line(1.5);
         d.P.drawRect(QRectF(7, 7, 18, 18));
         d.Fill(kBlue);
         // Each handle is a 6-unit square shifted back by 3 from its corner, so it is centred on
         // that corner.
         for (QPointF p : {QPointF(7, 7), QPointF(25, 7), QPointF(7, 25), QPointF(25, 25)})
           d.P.drawRect(QRectF(p - QPointF(3, 3), QSizeF(6, 6)));
       }},
      {QStringLiteral("ConfEditor"),
       [](TPen& d) {
         d.Line(2);
         d.P.drawRect(QRectF(3, 3, 26, 26));
         d.Line(1, kRed);
         // Red lines at 11 and 19 in each direction split the 26-wide frame into a 3×3 grid.
         for (qreal v : {11.0, 19.0}) {
           d.P.drawLine(QPointF(3, v), QPointF(29, v));
           d.P.drawLine(QPointF(v, 3), QPointF(v, 29));
         }
       }},
      {QStringLiteral("SelUnits"),
       [](TPen& d) {
         d.Fill(QColor(0xF0, 0xD0, 0x70));
         d.P.drawRect(QRectF(2, 11, 28, 10));
         d.Line(1.5, Qt::black);
         // Ticks every 4 units from 6. x % 8 == 6 picks 6, 14 and 22 for the long ticks down to
         // 17; the rest stop at 14. They are drawn in black over the fixed yellow body, not in
         // Ink.
         for (int x = 6; x < 30; x += 4) d.P.drawLine(QPointF(x, 11), QPointF(x, x % 8 == 6 ? 17 : 14));
       }},
      {QStringLiteral("ZoomAction"), [](TPen& d) { d.Lens(std::nullopt); }},
      {QStringLiteral("ConfSize"),
       [](TPen& d) {
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         d.P.drawRoundedRect(QRectF(3, 9, 26, 16), 3, 3);
         d.Arrow(QPointF(16, 5), QPointF(29, 5), kBlue);
         d.Arrow(QPointF(16, 5), QPointF(3, 5), kBlue);
       }},
      {QStringLiteral("ConfBack"),
       [](TPen& d) {
         d.Fill(kOrange);
         d.P.drawRoundedRect(QRectF(3, 6, 26, 20), 3, 3);
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         d.P.drawRect(QRectF(8, 11, 10, 6));
       }},
      {QStringLiteral("ConfPrint"), [](TPen& d) { d.Glyph(QStringLiteral("123"), 14); }},
      {QStringLiteral("ConfLista"),
       [](TPen& d) {
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         d.P.drawRect(QRectF(5, 2, 22, 28));
         d.Fill(kBlue);
         // Six rounded blue cells in two columns, at x 8 and 17 and y 5, 13 and 21.
         for (qreal y : {5.0, 13.0, 21.0})
           for (qreal x : {8.0, 17.0}) d.P.drawRoundedRect(QRectF(x, y, 7, 6), 1.5, 1.5);
       }},
      {QStringLiteral("ConfData"),
       [](TPen& d) {
         d.Drum(QRectF(7, 4, 18, 24));
         // The middle band reuses the pen Drum leaves set, 1.5 wide in Ink, and draws the same
         // lower-half arc lower down.
         d.P.drawArc(QRectF(7, 12, 18, 8), 180 * 16, 180 * 16);
       }},
      {QStringLiteral("SelFiltro"),
       [](TPen& d) {
         d.Fill(kOrange);
         // The funnel's wide top narrows to a spout. The spout's right side runs down to 28, its
         // left side only to 24.
         d.P.drawPolygon(QPolygonF{QPointF(3, 5), QPointF(29, 5), QPointF(19, 17), QPointF(19, 28), QPointF(13, 24),
                                   QPointF(13, 17)});
       }},
      {QStringLiteral("DataDef"), [](TPen& d) { d.Table(); }},
      {QStringLiteral("DataFill"),
       [](TPen& d) {
         d.Table();
         d.Line(4, kOrange);
         d.P.drawLine(QPointF(15, 28), QPointF(29, 14));
       }},
      {QStringLiteral("ImportCsv"),
       [](TPen& d) {
         d.Page();
         // The arrow starts at x=1, left of the page, and points into it. ExportCsv's arrow leaves
         // the page and runs to x=31.
         d.Arrow(QPointF(1, 18), QPointF(18, 18), kBlue);
       }},
      {QStringLiteral("ExportCsv"),
       [](TPen& d) {
         d.Page();
         d.Arrow(QPointF(14, 18), QPointF(31, 18), kGreen);
       }},
      {QStringLiteral("Compact"),
       [](TPen& d) {
         d.Drum(QRectF(9, 9, 14, 14));
         // The two orange arrows run from the square's top and bottom edges toward the small drum
         // in the middle.
         d.Arrow(QPointF(16, 0), QPointF(16, 7), kOrange);
         d.Arrow(QPointF(16, 32), QPointF(16, 25), kOrange);
       }},
      {QStringLiteral("CopyData"),
       [](TPen& d) {
         d.Drum(QRectF(3, 3, 15, 20));
         // The second drum is drawn last and overlaps the first.
         d.Drum(QRectF(14, 9, 15, 20));
       }},
      {QStringLiteral("RecoverData"),
       [](TPen& d) {
         d.Drum(QRectF(3, 6, 16, 22));
         d.Line(3, kGreen);
         // Green arc from 200°, sweeping 250° counter-clockwise. The arrow that follows is only
         // about 4.2 long, so it shows little more than its head at (25,19).
         d.P.drawArc(QRectF(15, 4, 14, 14), 200 * 16, 250 * 16);
         d.Arrow(QPointF(28, 16), QPointF(25, 19), kGreen);
       }},
      {QStringLiteral("ZoomIn"), [](TPen& d) { d.Lens(true); }},
      {QStringLiteral("ZoomOut"), [](TPen& d) { d.Lens(false); }},
      {QStringLiteral("UnitsMM"), [](TPen& d) { d.Glyph(QStringLiteral("mm"), 15); }},
      {QStringLiteral("UnitsCM"), [](TPen& d) { d.Glyph(QStringLiteral("cm"), 15); }},
      {QStringLiteral("UnitsINCH"), [](TPen& d) { d.Glyph(QStringLiteral("in"), 16); }},
      {QStringLiteral("FontBold"), [](TPen& d) { d.Glyph(QStringLiteral("B"), 22); }},
      {QStringLiteral("FontItalic"), [](TPen& d) { d.Glyph(QStringLiteral("I"), 22, true, true); }},
      {QStringLiteral("FontUnderline"), [](TPen& d) { d.Glyph(QStringLiteral("U"), 22, true, false, true); }},
      {QStringLiteral("ConfOptions"),
       [](TPen& d) {
         d.Line(5, d.Ink);
         // Strokes at 0°, 45°, 90° and 135° through the centre, each 26 long from one spoke end to
         // the opposite one, give eight teeth. The blue disc of radius 8 drawn afterwards covers
         // their middles.
         for (int a = 0; a < 180; a += 45) {
           QLineF spoke(QPointF(16, 16), QPointF(16, 3));
           spoke.setAngle(a);
           spoke.setLength(13);
           QLineF other = spoke;
           other.setAngle(a + 180);
           d.P.drawLine(spoke.p2(), other.p2());
         }
         d.Fill(kBlue);
         d.P.drawEllipse(QPointF(16, 16), 8, 8);
       }},
      {QStringLiteral("Help"),
       [](TPen& d) {
         // Same as InsertAsk, but on a green disc.
         d.Fill(kGreen);
         d.P.drawEllipse(QRectF(3, 3, 26, 26));
         d.Glyph(QStringLiteral("?"), 20, true, false, false, QRectF(0, 0, kSide, kSide), Qt::white);
       }},
      {QStringLiteral("Language"), [](TPen& d) { d.Glyph(QStringLiteral("Aa"), 17); }},
      {QStringLiteral("Print"),
       [](TPen& d) {
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         // The incoming sheet goes first so the grey body hides its lower part. The outgoing sheet
         // is drawn last, over the body.
         d.P.drawRect(QRectF(9, 3, 14, 10));
         d.Fill(QColor(0x80, 0x80, 0x80));
         d.P.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         d.P.drawRect(QRectF(9, 20, 14, 9));
       }},
      {QStringLiteral("SelPrinter"),
       [](TPen& d) {
         // A smaller printer shifted up and left, leaving room for the tick in the lower-right
         // corner.
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         d.P.drawRect(QRectF(7, 3, 12, 8));
         d.Fill(QColor(0x80, 0x80, 0x80));
         d.P.drawRoundedRect(QRectF(2, 10, 22, 11), 2, 2);
         d.Fill(QColor(0xF4, 0xF4, 0xF4));
         d.P.drawRect(QRectF(7, 17, 12, 7));
         // The tick of the chosen one.
         d.Line(3.5, kGreen);
         d.P.drawPolyline(QPolygonF{QPointF(17, 24), QPointF(22, 29), QPointF(30, 17)});
       }},
      {QStringLiteral("Preview"),
       [](TPen& d) {
         d.Page();
         d.Line(2.5, kBlue);
         d.P.drawEllipse(QRectF(10, 12, 10, 10));
         d.P.drawLine(QPointF(19, 21), QPointF(24, 26));
       }},
      {QStringLiteral("Calibrate"),
       [](TPen& d) {
         d.Page();
         // A ruler's ticks along the top edge and a cross to measure.
         d.Line(1.2);
         // Ticks at 9, 12, 15, 18, 21 and 24. Odd x give the longer ticks, down to 9; even x stop
         // at 7.
         for (int x = 9; x <= 24; x += 3) d.P.drawLine(QPointF(x, 4), QPointF(x, x % 2 ? 9 : 7));
         d.Line(2, kRed);
         d.P.drawLine(QPointF(10, 20), QPointF(24, 20));
         d.P.drawLine(QPointF(17, 13), QPointF(17, 27));
         d.P.drawEllipse(QPointF(17, 20), 4, 4);
       }},
  };
  return pictures;
}
}  // namespace

QIcon CommandIcon(const QString& name) {
  const auto it = Pictures().find(name);
  // Names without a picture give a null QIcon.
  if (it == Pictures().end()) return {};
  QIcon icon;
  // Drawn at the sizes the bar shows, so no size is a blurred copy of another.
  for (int side : {16, 24, 32, 48}) {
    QPixmap pixmap(side, side);
    // A new QPixmap's contents are undefined, so it is filled transparent to keep the area outside
    // the shapes clear.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit square onto side pixels: at 16 every coordinate halves, at 48 it grows by
    // 1.5.
    painter.scale(side / double(kSide), side / double(kSide));
    // Ink is read from the application palette at the moment of the call, so an icon keeps the
    // colours current when it was made.
    TPen pen{painter, QApplication::palette().color(QPalette::WindowText)};
    it->second(pen);
    // The painter is ended before its pixmap is handed to the icon.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}
