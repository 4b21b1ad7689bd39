#pragma once

// A recorded page saved as a file of its own: as pixels (PNG, JPEG, BMP,
// GIF), one picture unit per pixel, or as vectors (PDF, SVG) at the
// picture's physical size, one picture unit being 0.1 mm.

#include <QString>
#include <cstdint>
#include <optional>

#include "surface/geometry.h"

class QImage;
class TMVPicture;

enum class TMVPageFormat : uint8_t { pfPng, pfJpeg, pfBmp, pfGif, pfPdf, pfSvg };

// The format named by the extension of fileName (any case); nullopt for
// other extensions.
std::optional<TMVPageFormat> PageFormatOf(const QString& fileName);

// area (picture units) of picture on white, one pixel per unit, at the
// resolution that keeps its physical size. Raises EPrinterError when the
// image would exceed the image limit.
QImage PictureImage(const TMVPicture& picture, const TRect& area);

// Writes area of picture to path ("-": standard output) once it is
// complete; returns the reason it failed, empty on success, the old file
// then untouched. jpegQuality (1 to 100) serves JPEG only.
QString SavePicture(const TMVPicture& picture, const TRect& area, const QString& path, TMVPageFormat format,
                    int jpegQuality = 80);
