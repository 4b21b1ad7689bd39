#pragma once

// Images the program writes: never larger than memory can sensibly hold,
// and saved as PNG through the atomic writer.

#include <QImage>
#include <QString>
#include <cstdint>

#include "platform/atomic_file.h"

// A page or symbol image above this many pixels is refused before it is
// made: at 4 bytes a pixel it would already take 2 GB.
inline constexpr int64_t kMaxImagePixels = 512'000'000;

// A white image of width × height pixels at dpi (both sides at least 1);
// raises EPrinterError naming the limit when it would exceed kMaxImagePixels.
QImage WhiteImage(int64_t width, int64_t height, int dpi);

// Writes image as PNG to path ("-": standard output); returns the reason it
// failed, empty on success. The old file is untouched on failure.
QString SavePngAtomically(const QImage& image, const QString& path,
                          TMVAtomicFile::TLinks links = TMVAtomicFile::TLinks::Follow);
