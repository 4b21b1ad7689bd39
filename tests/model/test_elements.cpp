/*
 * Gives TTestAsk a property list of TMVData's properties plus its Question and Answer strings. It
 * also registers a factory for each test element class under its kind, so a loaded stream can
 * re-create those elements.
 */
#include "model/test_elements.h"

#include "model/element_factory.h"

const TMVPropList& TTestAsk::Properties() const {
  using P = TMVProps<TTestAsk>;
  // The static list is built on the first call and then shared by every TTestAsk.
  static const TMVPropList list(TMVData::ClassProperties(),
                                {P::WString(QStringLiteral("Question"), &TTestAsk::GetQuestion, &TTestAsk::SetQuestion),
                                 P::WString(QStringLiteral("Answer"), &TTestAsk::GetAnswer, &TTestAsk::SetAnswer)});
  return list;
}

void RegisterTestKinds() {
  RegisterElementKind(TMVEle::deRect, &MakeElementOf<TTestBox>);
  RegisterElementKind(TMVEle::deLine, &MakeElementOf<TTestLine>);
  RegisterElementKind(TMVEle::deText, &MakeElementOf<TTestText>);
  RegisterElementKind(TMVEle::deBar, &MakeElementOf<TTestCode>);
  RegisterElementKind(TMVEle::deAskText, &MakeElementOf<TTestAsk>);
  RegisterElementKind(TMVEle::deLayout, &MakeElementOf<TTestLayout>);
}
