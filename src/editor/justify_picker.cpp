/*
 * Builds the paragraph justification picker as four picture buttons across the value cell, one per
 * text format, and hands its result back from Choose.
 */
#include "editor/justify_picker.h"

#include "editor/inspector_pictures.h"
#include "model/enum_names.h"

TFJustText::TFJustText(QWidget* parent, const QRect& cell, int value)
    : TMVPicturePicker(parent, cell, cell.height(), value) {
  // With a 50-pixel-wide picker, w is 12, so the first three buttons are 12 wide and the last is
  // 14.
  const int w = width() / 4;
  for (int i = 0; i < 4; ++i) {
    const auto f = static_cast<TTextFormat>(i);
    // The last button takes what is left of the width.
    const QRect at(i * w, 0, i == 3 ? width() - 3 * w : w, height());
    // The choice id i is cast directly to TTextFormat and indexes kTextFormatNames, so the button
    // order follows that enumeration.
    AddChoice(i, kTextFormatNames[static_cast<size_t>(i)], ParaAlignPicture(f), ParaAlignPicture(f, true), at);
  }
}

std::optional<int> TFJustText::Choose(QWidget* parent, const QRect& cell, int value) {
  TFJustText picker(parent, cell, value);
  return picker.Run();
}
