#pragma once

// GIF 89a output, which Qt's image plugins only read: the image reduced to
// at most 256 colours (exact when it has no more) and compressed with LZW.

#include <QByteArray>
#include <QImage>

// The GIF file of image; empty for a null image.
QByteArray EncodeGif(const QImage& image);
