/*
 * Chooses the string a text element draws: a bound value when DataValue yields one, else the fixed
 * text, handed to the document's print hook when not drawing in the editor.
 */
#include "elements/text.h"

#include "model/custom_lab.h"

const TMVPropList& TMVText::ClassProperties() {
  static const TMVPropList list = KindProperties({});
  return list;
}

QString TMVText::DrawString(TMVDrawType drawType, TMVFillType fill) {
  QString text = DataValue(drawType, fill, FDisplayFormat).value_or(FText);
  if (drawType != TMVDrawType::tdLab) {
    if (FOwner->OnPrintText) FOwner->OnPrintText(FOwner, FID, text);
  } else if (text.isEmpty()) {
    // An emptied text stays visible and selectable in the editor.
    FText = QStringLiteral("-");
    text = FText;
  }
  return text;
}
