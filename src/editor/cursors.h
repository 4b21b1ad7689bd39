#pragma once

// The editor's cursors under their fixed numbers: 5 to 19 and 22 to 24 on
// the canvas, 20 and 21 over the rulers' guide markers.

#include <QCursor>

inline constexpr int crMoveLeft = 5;
inline constexpr int crMoveTop = 6;
inline constexpr int crMove = 7;
inline constexpr int crText = 8;
inline constexpr int crRect = 9;
inline constexpr int crSymbol = 10;
inline constexpr int crLine = 11;
inline constexpr int crParagraph = 12;
inline constexpr int crBarCode = 13;
inline constexpr int crAddText = 14;
inline constexpr int crImage = 15;
inline constexpr int crTable = 16;
inline constexpr int crAskText = 17;
inline constexpr int crPolyText = 18;
inline constexpr int crRefLine = 19;
inline constexpr int crAlignX = 20;
inline constexpr int crAlignY = 21;
inline constexpr int crLayout = 22;
inline constexpr int crPdf417 = 23;
inline constexpr int crQRCode = 24;

// The cursor registered under number; the arrow for numbers not listed.
QCursor EditorCursor(int number);
