/*
 * Recognises a stored picture's format from signatures in its first bytes, and maps each format to
 * the name of the Qt reader that can load it. The tests run in a fixed order and the first match
 * wins. ReaderFor returns nullptr for formats this platform cannot show.
 */
#include "elements/image/picture_format.h"

#include <QtEndian>

namespace {
// 44 bytes cover the " EMF" tag read at offset 40, so every fixed-offset read below stays inside
// the data.
constexpr qsizetype kMinimumLength = 44;

uint16_t U16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<uint16_t>(b.constData() + at); }
uint32_t U32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<uint32_t>(b.constData() + at); }
bool StartsWith(const QByteArray& b, const char* prefix, qsizetype at = 0) {
  return b.mid(at).startsWith(QByteArray(prefix));
}
}  // namespace

TPictureFormat DetectPictureFormat(const QByteArray& b) {
  if (b.size() < kMinimumLength) return TPictureFormat::pfUnknown;
  const auto byte = [&b](qsizetype i) { return static_cast<uint8_t>(b[i]); };
  // The tests run in this order; a TIFF signature that is not quite right
  // falls through to the later tests.
  if (StartsWith(b, "II") && U16(b, 2) == 42) return TPictureFormat::pfTiff;
  if (StartsWith(b, "BM")) return TPictureFormat::pfBitmap;
  if (StartsWith(b, "MM") && byte(2) == 0 && byte(3) == 42) return TPictureFormat::pfTiff;
  if (byte(0) == 0xFF && byte(1) == 0xD8) return TPictureFormat::pfJpeg;
  if (StartsWith(b, "\x89PNG\r\n\x1a\n")) return TPictureFormat::pfPng;
  if (U32(b, 0) == 0x9AC6CDD7u || (U32(b, 0) == 1 && StartsWith(b, " EMF", 40))) return TPictureFormat::pfMetafile;
  if (StartsWith(b, "GIF")) return TPictureFormat::pfGif;
  // This is the last and weakest test: any content with the value 1 in bytes 2–3 is taken as an
  // icon.
  if (U16(b, 2) == 1) return TPictureFormat::pfIcon;
  return TPictureFormat::pfUnknown;
}

const char* ReaderFor(TPictureFormat format) {
  switch (format) {
    case TPictureFormat::pfBitmap:
      return "bmp";
    case TPictureFormat::pfJpeg:
      return "jpeg";
    case TPictureFormat::pfPng:
      return "png";
    case TPictureFormat::pfGif:
      return "gif";
    case TPictureFormat::pfIcon:
      return "ico";
    default:
      // TIFF, metafile and unknown formats have no reader.
      return nullptr;
  }
}
