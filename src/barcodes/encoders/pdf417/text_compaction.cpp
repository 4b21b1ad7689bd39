#include "barcodes/encoders/pdf417/text_compaction.h"

#include <array>
#include <cstdint>

#include "barcodes/encoders/pdf417/escape_sequence.h"

namespace {

enum TSubMode : uint8_t { smAlpha, smLower, smMixed, smPunctuation, smCount };

// The standard's text compaction sub-mode table: the characters of values
// 0-29 in Alpha, Lower, Mixed and Punctuation; 0 where the value is a latch
// or shift.
constexpr std::array<std::array<char, 30>, smCount> kSubModeCharacters = {{
    {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O',
     'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', ' ', 0,   0,   0},
    {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o',
     'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', ' ', 0,   0,   0},
    {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '&', '\r', '\t', ',', ':',
     '#', '-', '.', '$', '/', '+', '%', '*', '=', '^', 0,   ' ',  0,    0,   0},
    {';',  '<', '>', '@', '[', '\\', ']', '_', '`', '~', '!', '\r', '\t', ',',  ':',
     '\n', '-', '.', '$', '/', '"',  '|', '*', '(', ')', '?', '{',  '}',  '\'', 0},
}};

constexpr int kNoValue = -1;
// Values 27-29 switch sub-modes; 29 also completes an odd final value.
constexpr int kPad = 29;

// For every byte its value in each sub-mode, or kNoValue.
constexpr auto kValues = [] {
  std::array<std::array<int8_t, smCount>, 256> values{};
  for (auto& v : values) v.fill(kNoValue);
  for (int mode = 0; mode < smCount; ++mode)
    for (int value = 0; value < 30; ++value)
      if (const char c = kSubModeCharacters[mode][value])
        values[static_cast<unsigned char>(c)][mode] = static_cast<int8_t>(value);
  return values;
}();

// The first sub-mode holding c, or smCount when none does.
TSubMode HomeOf(unsigned char c) {
  for (int mode = 0; mode < smCount; ++mode)
    if (kValues[c][mode] != kNoValue) return static_cast<TSubMode>(mode);
  return smCount;
}

// The character, codeword or ECI at pos, escapes resolved.
TTextEscape ItemAt(std::string_view text, size_t pos) {
  const TTextEscape escape = ReadEscape(text, pos);
  if (escape.Kind != TEscapeKind::None) return escape;
  return {TEscapeKind::Character, static_cast<unsigned char>(text[pos]), 1};
}

class TTextPacker {
 public:
  explicit TTextPacker(TCodewordBuffer& out) : FOut(out) {}

  void Value(int value) {
    if (FPending == kNoValue) {
      FPending = value;
    } else {
      FOut.Push(static_cast<uint16_t>(FPending * 30 + value));
      FPending = kNoValue;
    }
  }
  bool Pending() const { return FPending != kNoValue; }
  // Codewords of their own start on a codeword boundary.
  void Flush() {
    if (Pending()) Value(kPad);
  }
  void Codeword(int codeword) {
    Flush();
    FOut.Push(static_cast<uint16_t>(codeword));
  }

 private:
  TCodewordBuffer& FOut;
  int FPending = kNoValue;
};

// The standard's sub-mode latches: the values from one sub-mode (row) to
// another (column).
struct TLatch {
  int8_t First;
  int8_t Second;
};
constexpr std::array<std::array<TLatch, smCount>, smCount> kLatches = {{
    {{{-1, -1}, {27, -1}, {28, -1}, {28, 25}}},
    {{{28, 28}, {-1, -1}, {28, -1}, {28, 25}}},
    {{{28, -1}, {27, -1}, {-1, -1}, {25, -1}}},
    {{{29, -1}, {29, 27}, {29, 28}, {-1, -1}}},
}};

// The one-character shift from mode to target, or kNoValue.
int ShiftValue(TSubMode mode, TSubMode target) {
  if (target == smPunctuation && mode != smPunctuation) return 29;
  if (mode == smLower && target == smAlpha) return 27;
  return kNoValue;
}

// Before an ECI an odd value is completed with a latch rather than the pad
// 29: readers carry a pending Punctuation shift across the ECI to the next
// character.
struct TAlignment {
  int8_t Latch;
  TSubMode Mode;
};
constexpr std::array<TAlignment, smCount> kEciAlignment = {
    {{28, smMixed}, {28, smMixed}, {28, smAlpha}, {29, smAlpha}}};

void WriteEci(TTextPacker& packer, TSubMode& mode, int number) {
  constexpr int kLargestEci = 811799;
  if (number > kLargestEci) return;
  if (packer.Pending()) {
    packer.Value(kEciAlignment[mode].Latch);
    mode = kEciAlignment[mode].Mode;
  }
  if (number < 900) {
    packer.Codeword(kEciCharacterSet);
    packer.Codeword(number);
  } else if (number < 810900) {
    packer.Codeword(kEciGeneral);
    packer.Codeword(number / 900 - 1);
    packer.Codeword(number % 900);
  } else {
    packer.Codeword(kEciUserDefined);
    packer.Codeword(number - 810900);
  }
}

}  // namespace

bool IsTextCompactable(unsigned char c) { return HomeOf(c) != smCount; }

bool CompactText(std::string_view segment, TCodewordBuffer& out) {
  TTextPacker packer(out);
  TSubMode mode = smAlpha;
  for (size_t pos = 0; pos < segment.size() && !out.Overflow();) {
    const TTextEscape item = ItemAt(segment, pos);
    pos += item.Length;
    switch (item.Kind) {
      case TEscapeKind::Malformed:
        return false;
      case TEscapeKind::Codeword:
        packer.Codeword(item.Value);
        continue;
      case TEscapeKind::Eci:
        WriteEci(packer, mode, item.Value);
        continue;
      default:
        break;
    }
    const auto c = static_cast<unsigned char>(item.Value);
    if (kValues[c][mode] != kNoValue) {
      packer.Value(kValues[c][mode]);
      continue;
    }
    const TSubMode target = HomeOf(c);
    if (target == smCount) {
      // An escaped byte outside the text sub-modes: the standard's byte shift.
      packer.Codeword(kByteShift);
      out.Push(c);
      continue;
    }
    // A lone character of another sub-mode takes a shift, when there is one,
    // so the characters around it stay in the current sub-mode.
    bool lone = true;
    if (pos < segment.size()) {
      const TTextEscape next = ItemAt(segment, pos);
      lone = next.Kind != TEscapeKind::Character || kValues[next.Value][mode] != kNoValue;
    }
    const int shift = ShiftValue(mode, target);
    if (lone && shift != kNoValue) {
      packer.Value(shift);
    } else {
      const TLatch latch = kLatches[mode][target];
      packer.Value(latch.First);
      if (latch.Second != kNoValue) packer.Value(latch.Second);
      mode = target;
    }
    packer.Value(kValues[c][target]);
  }
  packer.Flush();
  return true;
}
