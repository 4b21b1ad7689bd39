#include "surface/gif_writer.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <vector>

namespace {
// LZW codes never grow past 12 bits.
constexpr int kMaxCodeBits = 12;
constexpr int kMaxCodes = 1 << kMaxCodeBits;

// Bits packed least significant first into the 255-byte sub-blocks of a
// GIF image data stream.
class TBitBlocks {
 public:
  explicit TBitBlocks(QByteArray& out) : FOut(out) {}
  void Put(int code, int bits) {
    FAccumulator |= static_cast<uint32_t>(code) << FCount;
    FCount += bits;
    while (FCount >= 8) {
      Byte(static_cast<char>(FAccumulator & 0xFF));
      FAccumulator >>= 8;
      FCount -= 8;
    }
  }
  void Finish() {
    if (FCount > 0) Byte(static_cast<char>(FAccumulator & 0xFF));
    Flush();
    FOut.append('\0');  // block terminator
  }

 private:
  void Byte(char b) {
    FBlock.append(b);
    if (FBlock.size() == 255) Flush();
  }
  void Flush() {
    if (FBlock.isEmpty()) return;
    FOut.append(static_cast<char>(FBlock.size()));
    FOut.append(FBlock);
    FBlock.clear();
  }
  QByteArray& FOut;
  QByteArray FBlock;
  uint32_t FAccumulator = 0;
  int FCount = 0;
};

void Word(QByteArray& out, int value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>((value >> 8) & 0xFF));
}

// Variable-length LZW over the pixel indices, with the dictionary reset by
// a clear code whenever it fills.
void CompressIndices(QByteArray& out, const QImage& indexed, int minCodeBits) {
  const int clear = 1 << minCodeBits;
  const int end = clear + 1;
  TBitBlocks bits(out);
  QHash<uint32_t, int> table;  // (prefix code << 8 | next index) -> code
  int next = end + 1;
  int codeBits = minCodeBits + 1;
  bits.Put(clear, codeBits);
  int prefix = -1;
  for (int y = 0; y < indexed.height(); ++y) {
    const uchar* line = indexed.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x) {
      const int k = line[x];
      if (prefix < 0) {
        prefix = k;
        continue;
      }
      const uint32_t key = static_cast<uint32_t>(prefix) << 8 | static_cast<uint32_t>(k);
      const auto found = table.constFind(key);
      if (found != table.constEnd()) {
        prefix = *found;
        continue;
      }
      bits.Put(prefix, codeBits);
      if (next < kMaxCodes) {
        // The decoder widens its codes one code later than it adds them.
        if (next == (1 << codeBits) && codeBits < kMaxCodeBits) ++codeBits;
        table.insert(key, next++);
      } else {
        bits.Put(clear, codeBits);
        table.clear();
        next = end + 1;
        codeBits = minCodeBits + 1;
      }
      prefix = k;
    }
  }
  if (prefix >= 0) bits.Put(prefix, codeBits);
  bits.Put(end, codeBits);
  bits.Finish();
}
}  // namespace

QByteArray EncodeGif(const QImage& image) {
  if (image.isNull()) return {};
  // Qt keeps the exact colours of an image with 256 or fewer, else dithers.
  const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
  QList<QRgb> colors = indexed.colorTable();
  int tableBits = 1;
  while ((1 << tableBits) < colors.size()) ++tableBits;
  colors.resize(1 << tableBits, qRgb(0, 0, 0));

  QByteArray out("GIF89a");
  Word(out, indexed.width());
  Word(out, indexed.height());
  out.append(static_cast<char>(0x80 | (tableBits - 1) << 4 | (tableBits - 1)));  // global colour table
  out.append('\0');                                                              // background colour
  out.append('\0');                                                              // square pixels
  for (const QRgb c : colors) {
    out.append(static_cast<char>(qRed(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qBlue(c)));
  }
  out.append(',');
  Word(out, 0);
  Word(out, 0);
  Word(out, indexed.width());
  Word(out, indexed.height());
  out.append('\0');  // no local table, not interlaced
  const int minCodeBits = std::max(2, tableBits);
  out.append(static_cast<char>(minCodeBits));
  CompressIndices(out, indexed, minCodeBits);
  out.append(';');
  return out;
}
