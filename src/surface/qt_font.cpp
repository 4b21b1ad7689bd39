#include "surface/qt_font.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>
#include <mutex>

namespace {
constexpr int kDefaultPixelSize = 13;
constexpr int kReferencePixelSize = 1000;
// Enough for the words of a few hundred labels; past it the cache starts
// again rather than grow with every text ever typed.
constexpr qsizetype kMostExtents = 20000;

QFont BaseFont(const TMVFont& font) {
  QFont f(font.Name);
  f.setBold(font.Bold);
  f.setItalic(font.Italic);
  f.setUnderline(font.Underline);
  f.setStrikeOut(font.StrikeOut);
  // Glyph advances must not depend on the device: labels are measured on
  // one surface and printed on another.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  return f;
}

// Cell height per pixel of em for a face, measured once at a large size.
// A print job sets fonts on two threads at once.
double CellRatio(const QFont& base) {
  static QHash<QString, double> cache;
  static std::mutex guard;
  const QString key = base.family() + QLatin1Char('|') + QString::number(base.bold()) + QString::number(base.italic());
  const std::lock_guard lock(guard);
  auto it = cache.constFind(key);
  if (it != cache.constEnd()) return *it;
  QFont probe = base;
  probe.setPixelSize(kReferencePixelSize);
  const QFontMetricsF fm(probe);
  double ratio = (fm.ascent() + fm.descent()) / kReferencePixelSize;
  if (!(ratio > 0.1 && ratio < 10)) ratio = 1.0;
  cache.insert(key, ratio);
  return ratio;
}
}  // namespace

QFont ToQFont(const TMVFont& font) {
  QFont f = BaseFont(font);
  int pixelSize = kDefaultPixelSize;
  if (font.Height > 0)
    pixelSize = static_cast<int>(std::lround(font.Height / CellRatio(f)));
  else if (font.Height < 0)
    pixelSize = -font.Height;
  f.setPixelSize(std::max(1, pixelSize));
  return f;
}

TSize MeasuredExtent(const QFont& font, const QString& text) {
  using TKey = std::pair<QFont, QString>;
  static QHash<TKey, TSize> cache;
  TKey key{font, text};
  auto it = cache.constFind(key);
  if (it != cache.constEnd()) return *it;
  const QFontMetricsF fm(font);
  const TSize extent{static_cast<int32_t>(std::lround(fm.horizontalAdvance(text))),
                     static_cast<int32_t>(std::lround(fm.ascent() + fm.descent()))};
  if (cache.size() >= kMostExtents) cache.clear();
  cache.insert(std::move(key), extent);
  return extent;
}
