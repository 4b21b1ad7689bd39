/*
 * Paints one ruler into its bitmap. DrawRuler fills the background by style and marks the selected
 * extent along the inner edge. It then walks ticks from the origin in steps of 1 unit for
 * millimetres, else 0.1, with a label every tenth tick and a longer tick every fifth. Last it
 * draws the guide marker and returns its hit rectangle. TRulerPainter hides the orientation by
 * working in along/across coordinates, which it swaps for the left ruler.
 */
#include "editor/ruler_drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/arith.h"
#include "editor/data_ruler.h"

namespace {
// The canvas sits 12 pixels inside the scroll box.
constexpr int kCanvasOffset = 12;

// nearbyint uses the current rounding mode, round-half-to-even by default.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// Lengths along the ruler ("along") and across it ("across"), so one routine
// serves both rulers.
class TRulerPainter {
 public:
  TRulerPainter(QImage& image, const TMVDataRuler& data, bool top)
      : FPainter(&image),
        FData(data),
        FTop(top),
        T(top ? image.height() : image.width()),
        L(top ? image.width() : image.height()) {
    FPainter.setRenderHint(QPainter::Antialiasing, false);
    FPainter.setFont(data.Font);
  }

  // A line across the ruler at `along` from `from` up to, not including, `to`
  // (the end point of a line is never drawn, as on the drawing surface).
  void Tick(int along, int from, int to, TColor color) {
    // An empty or reversed range draws nothing.
    if (to <= from) return;
    FPainter.setPen(ToQColor(color));
    if (FTop)
      FPainter.drawLine(along, from, along, to - 1);
    else
      FPainter.drawLine(from, along, to - 1, along);
  }

  void Fill(int alongFrom, int alongTo, int acrossFrom, int acrossTo, TColor color) {
    // The rectangle is built from two inclusive corners, so alongTo and acrossTo are exclusive.
    const QRect r = FTop ? QRect(QPoint(alongFrom, acrossFrom), QPoint(alongTo - 1, acrossTo - 1))
                         : QRect(QPoint(acrossFrom, alongFrom), QPoint(acrossTo - 1, alongTo - 1));
    FPainter.fillRect(r, ToQColor(color));
  }

  void Background() {
    const TColor c0 = ColorToRGB(FData.Color);
    const TColor c1 = ColorToRGB(FData.ToColor);
    Fill(0, L, 0, T, c0);
    if (FData.Style == TMVRulerStyle::rsStyle02) {
      for (int i = 0; i < T; ++i) {
        auto channel = [&](int a, int b) { return a + MulDiv(i, b - a, std::max(1, T - 1)); };
        FPainter.setPen(ToQColor(RGBColor(channel(GetRValue(c0), GetRValue(c1)), channel(GetGValue(c0), GetGValue(c1)),
                                          channel(GetBValue(c0), GetBValue(c1)))));
        if (FTop) {
          // The corner square is split along its diagonal.
          FPainter.drawLine(i, i, L - 1, i);
          if (i + 1 < T) FPainter.drawLine(i, i + 1, i, T - 1);
        } else {
          FPainter.drawLine(i, 0, i, L - 1);
        }
      }
    } else if (FData.Style == TMVRulerStyle::rsStyle03) {
      // Style 3 draws a band of c1 across the middle half of the thickness, leaving quarters of c0
      // on both sides. The top ruler leaves its corner square out.
      const int q = T / 4;
      if (FTop)
        Fill(T, L, q, T - q, c1);
      else
        Fill(0, L, q, T - q, c1);
    }
  }

  void Label(int along, const QString& text, bool beside) {
    const QFontMetrics fm(FData.Font);
    const int w = fm.horizontalAdvance(text);
    const int h = fm.height();
    const bool style3 = FData.Style == TMVRulerStyle::rsStyle03;
    // Offset from the outer edge; style 3 centres the label across the ruler.
    const int across = style3 ? T / 2 - h / 2 - 1 : 1;
    int start = along - w / 2;
    // Beside labels (style 4) start just after the tick on the top ruler and just before it on the
    // left one, instead of being centred.
    if (beside) start = FTop ? along + 2 : along - 2;
    const bool opaque = FData.Style != TMVRulerStyle::rsStyle02;
    const QColor back = ToQColor(ColorToRGB(style3 ? FData.ToColor : FData.Color));
    FPainter.save();
    if (FTop) {
      FPainter.translate(start, across);
    } else {
      // Turned by 90 degrees, reading upwards.
      FPainter.translate(across, beside ? start : along + w / 2);
      FPainter.rotate(-90);
    }
    // In style 2 the gradient shows through the text; other styles clear a box behind it.
    if (opaque) FPainter.fillRect(QRect(0, 0, w, h), back);
    FPainter.setPen(ToQColor(FData.TickColor));
    FPainter.drawText(QPoint(0, fm.ascent()), text);
    FPainter.restore();
  }

  void Image(int along, const QImage& image) {
    if (FTop)
      FPainter.drawImage(along - 3, T - 7, image);
    else
      FPainter.drawImage(T - 7, along - 3, image);
  }

  QPainter FPainter;
  const TMVDataRuler& FData;
  const bool FTop;
  const int T;  // thickness
  const int L;  // length
};
}  // namespace

int RulerOrigin(const TMVDataRuler& data, bool top, int t, int firstPos) {
  // The top ruler also spans the corner above the left one.
  return data.SizeBorder - firstPos + kCanvasOffset + (top ? t : 0);
}

QRect DrawRuler(QImage& image, const TMVDataRuler& data, bool top, int firstPos) {
  if (image.isNull()) return {};
  TRulerPainter r(image, data, top);
  const int t = r.T;
  const int length = r.L;
  const int o = RulerOrigin(data, top, t, firstPos);
  const double conv = top ? data.ConvX() : data.ConvY();
  r.Background();

  const double x1 = top ? data.X1() : data.Y1();
  const double x2 = top ? data.X2() : data.Y2();
  if (data.ShowSize && x2 > 0) {
    int from = o + Round(x1 * conv);
    // On the top ruler the extent never enters the corner square.
    if (top) from = std::max(from, t);
    // A 3-pixel bar, from t − 4 to t − 1, along the inner edge.
    r.Fill(from, o + Round(x2 * conv), t - 4, t - 1, data.SizeColor);
  }

  const double step = data.Units() == TMVUnits::unMM ? 1.0 : 0.1;
  // Example: at 3.78 pixels per millimetre with a millimetre unit, ticks fall every 3.78 pixels. A
  // pitch of 0 or less draws no ticks.
  const double pitch = conv * step;
  const int firstTick = top ? t : 0;
  const int lastTick = top ? length - t - 2 : length - 2;
  const bool fine = data.Factor() >= 1;
  const TMVRulerStyle style = data.Style;
  const int q = t / 4;
  // Ticks scrolled out before the ruler's start need not be walked.
  for (long n = pitch > 0 ? std::max(0L, static_cast<long>((firstTick - o) / pitch) - 1) : 0; pitch > 0; ++n) {
    const int p = Round(n * pitch) + o;
    if (p >= firstTick) {
      // Every tenth tick gets a label of n·step: n = 20 with a step of 0.1 gives 2.
      if (n % 10 == 0) {
        const QString label = QString::number(std::lround(n * step));
        switch (style) {
          case TMVRulerStyle::rsStyle03:
            r.Tick(p, 0, t, data.TickColor);
            break;
          case TMVRulerStyle::rsStyle04:
            r.Tick(p, 1, t, data.TickColor);
            break;
          default:
            r.Tick(p, t - t / 3, t, data.TickColor);
            break;
        }
        r.Label(p, label, style == TMVRulerStyle::rsStyle04);
      } else if (n % 5 == 0) {
        r.Tick(p, style == TMVRulerStyle::rsStyle03 ? q : t - t / 2, style == TMVRulerStyle::rsStyle03 ? t - q : t,
               data.TickColor);
      } else if (fine && style == TMVRulerStyle::rsStyle03) {
        if (n % 2 == 0)
          r.Tick(p, q + 2, t - q - 2, data.TickColor);
        else
          r.Tick(p, t / 2, t / 2 + 1, data.TickColor);
      } else if (fine) {
        r.Tick(p, style == TMVRulerStyle::rsStyle04 ? t - t / 3 : t - t / 4, t, data.TickColor);
      }
    }
    // The loop ends after the first tick at or beyond lastTick.
    if (p >= lastTick) break;
  }

  if (!data.ShowAlign) return {};
  int c = Round((top ? data.AlignX() : data.AlignY()) * conv) + o;
  if (c > length / 2) c -= 1;
  // A guide scrolled into the top ruler's corner square is not drawn and gives no hit rectangle.
  if (top && c <= t) return {};
  r.Image(c, data.AlignImage(top ? 0 : 1));
  // The hit rectangle covers 6 pixels along, from c − 3 to c + 2, and the last 7 pixels across.
  return top ? QRect(QPoint(c - 3, t - 7), QPoint(c + 2, t - 1)) : QRect(QPoint(t - 7, c - 3), QPoint(t - 1, c + 2));
}
