#pragma once

// Preview pages as images: the recorded page drawn over the whole paper at a
// resolution, and the pixels of one label on it.

#include <QImage>
#include <QRect>

class TMVCustomLab;
class TMVPicture;

QImage PageImage(const TMVCustomLab& lab, const TMVPicture& page, int dpi);
// The first label of page pageNo, in the pixels of its page image.
QRect FirstLabelPixels(const TMVCustomLab& lab, int pageNo, int dpi);
// Writes image as PNG once it is complete; raises std::runtime_error.
void SavePng(const QImage& image, const QString& path);
