#include "data/picture_bytes.h"

namespace {
// The shortest value that can hold any of the headers below, the enhanced
// metafile's signature at byte 40 included.
constexpr qsizetype kMinBytes = 44;

quint32 Le32(const QByteArray& b, int at) {
  return static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8 | static_cast<quint8>(b[at + 2]) << 16 |
         static_cast<quint32>(static_cast<quint8>(b[at + 3])) << 24;
}
}  // namespace

TPictureFormat PictureFormatOf(const QByteArray& bytes) {
  if (bytes.size() < kMinBytes) return TPictureFormat::pfNone;
  if (bytes.startsWith("BM")) return TPictureFormat::pfBitmap;
  if (bytes.startsWith("\xFF\xD8")) return TPictureFormat::pfJpeg;
  if (bytes.startsWith("\x89PNG\r\n\x1A\n")) return TPictureFormat::pfPng;
  if (bytes.startsWith("GIF")) return TPictureFormat::pfGif;
  if (bytes.startsWith("\xD7\xCD\xC6\x9A") || (Le32(bytes, 0) == 1 && bytes.mid(40, 4) == " EMF"))
    return TPictureFormat::pfMetafile;
  if (bytes.startsWith("II*") || bytes.startsWith("MM\0*")) return TPictureFormat::pfNone;
  // An icon directory: reserved 0, then type 1.
  if (bytes[2] == 1 && bytes[3] == 0) return TPictureFormat::pfIcon;
  return TPictureFormat::pfNone;
}
