#pragma once

// Which picture format a stored field value holds, told by its first bytes,
// so that record entry shows only what it can read back.

#include <QByteArray>
#include <cstdint>

enum class TPictureFormat : uint8_t { pfNone, pfBitmap, pfJpeg, pfPng, pfGif, pfMetafile, pfIcon };

// pfNone for fewer than 44 bytes, TIFF and anything unknown.
TPictureFormat PictureFormatOf(const QByteArray& bytes);
