#pragma once

// Preview pages as images: the recorded page drawn over the whole paper at a
// resolution, and the pixels of one label on it.

#include <QImage>
#include <QRect>

#include "surface/geometry.h"

class TMVCustomLab;
class TMVPicture;

// A white image of the whole paper at dpi; raises EPrinterError when it
// would exceed the image limit, before any page is drawn.
QImage PaperImage(const TMVCustomLab& lab, int dpi);
// The recorded page drawn over the whole of image.
void DrawPage(QImage& image, const TMVPicture& page);
// The first label of page pageNo on its paper, in 1/100 mm.
TRect FirstLabelArea(const TMVCustomLab& lab, int pageNo);
// The first label of page pageNo, in the pixels of its page image.
QRect FirstLabelPixels(const TMVCustomLab& lab, int pageNo, int dpi);
// Writes image as PNG once it is complete; raises std::runtime_error.
void SavePng(const QImage& image, const QString& path);
