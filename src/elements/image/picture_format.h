#pragma once

// Recognising the format of a picture stored in a data field from its
// first bytes.

#include <QByteArray>

enum class TPictureFormat : uint8_t { pfUnknown, pfTiff, pfBitmap, pfJpeg, pfPng, pfMetafile, pfGif, pfIcon };

// At least 44 bytes are needed; shorter contents are never recognised.
TPictureFormat DetectPictureFormat(const QByteArray& bytes);
// The Qt reader for a format, or nullptr when this platform cannot show
// it (TIFF and metafiles are not supported).
const char* ReaderFor(TPictureFormat format);
