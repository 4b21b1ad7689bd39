#include "elements/paragraph_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/rotation.h"
#include "surface/surface.h"

namespace {
bool IsSeparator(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
bool IsLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

int CountWords(const QString& text) {
  int words = 0;
  bool inWord = false;
  for (const QChar c : text) {
    if (!IsSeparator(c) && !inWord) ++words;
    inWord = !IsSeparator(c);
  }
  return words;
}

class TLineFiller {
 public:
  TLineFiller(TMVSurface& surface, const TMVLineFrame& frame) : FSurface(surface), FFrame(frame) {}

  TMVLinesFit Run(const QString& text) {
    const int64_t h = FFrame.LineHeight;
    const int64_t lastTop = static_cast<int64_t>(FFrame.Box.Bottom) - h;
    FSurface.SetTextJustification(0, 0);
    FY = FFrame.Box.Top;
    UpdateBounds();
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (FY <= lastTop) {
      while (pos < n && IsSeparator(text[pos])) ++pos;
      if (pos >= n) break;
      const qsizetype start = pos;
      while (pos < n && !IsSeparator(text[pos])) ++pos;
      const QString word = text.mid(start, pos - start);
      const bool breakFollows = pos >= n || IsLineBreak(text[pos]);

      const int64_t lineWidth = FSurface.TextExtent(FLine).cx;
      FSurface.SetTextJustification(0, 0);
      const int64_t wordWidth = FSurface.TextExtent(QLatin1Char(' ') + word).cx;
      if (lineWidth + wordWidth > FRight - FLeft) {
        // The line is full: stretch it when justifying, and start the next
        // one with the word.
        if (FFrame.Alignment == TTextFormat::tfJustify)
          FSurface.SetTextJustification(static_cast<int32_t>(FRight - FLeft - lineWidth), FGaps);
        DrawLine();
        NextLine(word);
        // A word that wrapped right before a line break ends its line too.
        if (breakFollows && FY <= lastTop) {
          FSurface.SetTextJustification(0, 0);
          DrawLine();
          NextLine(QString());
        }
      } else {
        if (!FLine.isEmpty()) {
          FLine += QLatin1Char(' ');
          ++FGaps;
        }
        FLine += word;
        // Justification was reset above: the last line of a paragraph is never stretched.
        if (breakFollows) {
          DrawLine();
          NextLine(QString());
        }
      }
    }
    if (!FLine.isEmpty() && FY <= lastTop) {
      FSurface.SetTextJustification(0, 0);
      DrawLine();
    }
    FFit.Words = CountWords(text);
    FFit.DroppedWords = FFit.Words - FDrawnWords;
    return FFit;
  }

 private:
  void NextLine(const QString& start) {
    FLine = start;
    FGaps = 0;
    FY += FFrame.LineHeight;
    UpdateBounds();
  }

  // The frame's sides, or on a round label the circle's chord where a
  // corner of the line lies outside it: the narrower chord of the line's
  // top and foot, so that letters in the lower half are not cut either.
  void UpdateBounds() {
    FLeft = FFrame.Box.Left;
    FRight = FFrame.Box.Right;
    if (!FFrame.Round) return;
    const TMVCircle& c = *FFrame.Round;
    const double r = c.Radius;
    // An edge above or below the circle has no chord; a line with neither
    // inside keeps the frame's width, and the label's round clip hides what
    // lies outside.
    std::optional<double> dy;
    for (const int64_t y : {FY, FY + FFrame.LineHeight}) {
      const double d = std::abs(static_cast<double>(y) - c.Centre.y);
      if (d < r && (!dy || d > *dy)) dy = d;
    }
    if (!dy) return;
    const double half = std::sqrt(r * r - *dy * *dy);
    if (std::nearbyint(std::hypot(FLeft - c.Centre.x, *dy)) > r) FLeft = std::llround(c.Centre.x - half);
    if (std::nearbyint(std::hypot(FRight - c.Centre.x, *dy)) > r) FRight = std::llround(c.Centre.x + half);
  }

  void DrawLine() {
    int64_t x = FLeft;
    if (!FLine.isEmpty()) {
      FDrawnWords += FGaps + 1;
      // Only a line of one word can be wider than its bounds, and
      // justification never stretches such a line.
      if (FGaps == 0)
        FFit.Overflow = static_cast<int32_t>(std::clamp<int64_t>(FSurface.TextExtent(FLine).cx - (FRight - FLeft),
                                                                 FFit.Overflow, std::numeric_limits<int32_t>::max()));
    }
    if (FFrame.Alignment == TTextFormat::tfRight || FFrame.Alignment == TTextFormat::tfCenter) {
      const int64_t w = FSurface.TextExtent(FLine).cx;
      x = FFrame.Alignment == TTextFormat::tfRight ? FRight - w : FLeft + (FRight - FLeft) / 2 - w / 2;
    }
    TPoint origin{static_cast<int32_t>(x), static_cast<int32_t>(FY)};
    if (FFrame.Angle > 0) origin = RotatePoint(origin, FFrame.Turn, FFrame.Angle);
    FSurface.TextOut(origin.x, origin.y, FLine);
  }

  TMVSurface& FSurface;
  const TMVLineFrame& FFrame;
  QString FLine;
  int32_t FGaps = 0;
  int64_t FY = 0;
  int64_t FLeft = 0;
  int64_t FRight = 0;
  int FDrawnWords = 0;
  TMVLinesFit FFit;
};
}  // namespace

TMVLinesFit DrawParagraphLines(TMVSurface& surface, const QString& text, const TMVLineFrame& frame) {
  return TLineFiller(surface, frame).Run(text);
}
