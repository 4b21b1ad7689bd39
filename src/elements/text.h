#pragma once

// A fixed text, or the value of a bound field or counter.

#include "elements/shadow_data_text.h"

class TMVText : public TMVShadowDataText {
 public:
  using TMVShadowDataText::TMVShadowDataText;

  TMVEle ElementType() const override { return TMVEle::deText; }
  QString IDStem() const override { return QStringLiteral("Text"); }
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

 protected:
  QString DrawString(TMVDrawType drawType, TMVFillType fill) override;
};
