/*
 * Publishes the Before and After texts, builds the drawn string around either the element's own
 * text or its bound value, and stores both texts after the shadow-text fields, in the order
 * ReadRecord reads them.
 */
#include "elements/add_text.h"

#include "model/label_stream.h"

const TMVPropList& TMVAddText::ClassProperties() {
  using P = TMVProps<TMVAddText>;
  static const TMVPropList list = KindProperties({
      P::WString(QStringLiteral("Before"), &TMVAddText::Before, &TMVAddText::SetBefore),
      P::WString(QStringLiteral("After"), &TMVAddText::After, &TMVAddText::SetAfter),
  });
  return list;
}

void TMVAddText::SetBefore(const QString& value) { Change(FBefore, value, "Before"); }
void TMVAddText::SetAfter(const QString& value) { Change(FAfter, value, "After"); }

QString TMVAddText::DrawString(TMVDrawType drawType, TMVFillType fill) {
  // When DataValue yields nothing, the fixed texts frame FText: with the defaults and the text
  // "text" this draws "PretextPost".
  const std::optional<QString> value = DataValue(drawType, fill, FDisplayFormat);
  if (!value) return FBefore + FText + FAfter;
  // A counter prints alone; a field keeps the texts around it.
  return FIsCounter ? *value : FBefore + *value + FAfter;
}

void TMVAddText::WriteRecord(TMVWriter& w) const {
  TMVShadowDataText::WriteRecord(w);
  w.Wide(FBefore);
  w.Wide(FAfter);
}

void TMVAddText::ReadRecord(TMVReader& r) {
  TMVShadowDataText::ReadRecord(r);
  FBefore = r.Text();
  FAfter = r.Text();
}
