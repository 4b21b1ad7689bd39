/*
 * Publishes the question and the answer, draws the answer in place of any text or bound value, and
 * stores both after the shadow-text fields, in the order ReadRecord reads them.
 */
#include "elements/ask_text.h"

#include "model/label_stream.h"

const TMVPropList& TMVAskText::ClassProperties() {
  using P = TMVProps<TMVAskText>;
  static const TMVPropList list = KindProperties({
      P::WString(QStringLiteral("Question"), &TMVAskText::Question, &TMVAskText::SetQuestion),
      P::WString(QStringLiteral("Answer"), &TMVAskText::Answer, &TMVAskText::SetAnswer),
  });
  return list;
}

void TMVAskText::SetQuestion(const QString& value) {
  if (value == FQuestion) return;
  FQuestion = value;
  // Only the question sends a repaint notice; SetAnswer stores and marks modified without one.
  Repaint("Question");
  Modified();
}

void TMVAskText::SetAnswer(const QString& value) {
  if (value == FAnswer) return;
  FAnswer = value;
  Modified();
}

// An empty answer draws as a single dot rather than as nothing.
QString TMVAskText::DrawString(TMVDrawType, TMVFillType) { return FAnswer.isEmpty() ? QStringLiteral(".") : FAnswer; }

void TMVAskText::WriteRecord(TMVWriter& w) const {
  TMVShadowDataText::WriteRecord(w);
  w.Wide(FQuestion);
  w.Wide(FAnswer);
}

void TMVAskText::ReadRecord(TMVReader& r) {
  TMVShadowDataText::ReadRecord(r);
  FQuestion = r.Text();
  FAnswer = r.Text();
}
