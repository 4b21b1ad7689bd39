/*
 * Embeds pictures in label records as bitmap files, using a header-only bitmap when there is no
 * picture, and reads them back by the length in their header.
 */
#include "elements/image/embedded_bitmap.h"

#include <QtEndian>

#include "elements/image/graphic.h"
#include "model/label_stream.h"
#include "model/mv_error.h"

namespace {
// File header (14 bytes) and information header (40 bytes) of a bitmap file.
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

// Builds the header of a 0 x 0, 24-bit, uncompressed bitmap, whose file size and pixel offset both
// equal its 54 header bytes.
QByteArray EmptyBitmapFile() {
  TMVWriter w;
  w.Byte('B');
  w.Byte('M');
  w.UInt32(kFileHeaderSize + kInfoHeaderSize);
  w.UInt32(0);  // reserved
  w.UInt32(kFileHeaderSize + kInfoHeaderSize);
  w.UInt32(kInfoHeaderSize);
  w.Int32(0);   // width
  w.Int32(0);   // height
  w.UInt16(1);  // planes
  w.UInt16(24);
  for (int i = 0; i < 6; ++i) w.UInt32(0);  // compression, sizes, resolutions, palette
  return w.Take();
}
}  // namespace

void WriteEmbeddedBitmap(TMVWriter& w, const TMVGraphic& graphic) {
  const QByteArray file = graphic.ToBitmapFile();
  w.Raw(file.isEmpty() ? EmptyBitmapFile() : file);
}

bool ReadEmbeddedBitmap(TMVReader& r, TMVGraphic& graphic) {
  const qsizetype start = r.Position();
  r.Need(6);
  const uint8_t b = r.Byte();
  const uint8_t m = r.Byte();
  const uint32_t size = r.UInt32();
  // The size counts from the 'B'. After the six bytes already read, size - 6 must fit in what
  // remains, and size < 6 is tested first so the subtraction cannot wrap.
  if (b != 'B' || m != 'M' || size < 6 || size - 6 > static_cast<uint32_t>(r.Remaining()))
    throw EMvError(MvErrors::ReadingFile);
  // Returns to the 'B', so the whole file, headers included, goes to the decoder.
  r.Seek(start);
  return graphic.LoadFromData(r.Raw(static_cast<qsizetype>(size)), "bmp");
}
