/*
 * Keeps one process-wide caption source in a function-local static. Caption passes section, key
 * and English text through it, or returns the English text while the source is empty.
 */
#include "editor/captions.h"

namespace {
TMVCaptionSource& Source() {
  static TMVCaptionSource source;
  return source;
}
}  // namespace

void SetCaptionSource(TMVCaptionSource source) { Source() = std::move(source); }

QString Caption(const char* section, const char* key, const char* english) {
  const QString text = QString::fromUtf8(english);
  const TMVCaptionSource& source = Source();
  return source ? source(QLatin1String(section), QLatin1String(key), text) : text;
}
