#pragma once

// The 13 x 13 pictures of the inspector's rows and of its position and
// justification pickers, drawn in code on a transparent background. The
// highlighted form marks the current choice in a picker.

#include <QImage>

#include "model/model_types.h"

inline constexpr int kPictureSize = 13;

QImage CheckPicture(bool on);
QImage ParaAlignPicture(TTextFormat format, bool highlighted = false);
QImage TextPosPicture(TTextAlign align, bool highlighted = false);
// The kinds that place nothing show as eaNone.
QImage ElementPosPicture(TMVEleAlign align, bool highlighted = false);
QImage TablePicture();
// Predefined symbol `number` of a symbol element, black on white.
QImage SymbolPicture(int number);
