#pragma once

// A composite text: a fixed text before, the text or the bound value, and a
// fixed text after.

#include "elements/shadow_data_text.h"

class TMVAddText : public TMVShadowDataText {
 public:
  using TMVShadowDataText::TMVShadowDataText;

  TMVEle ElementType() const override { return TMVEle::deAddText; }
  QString IDStem() const override { return QStringLiteral("AddText"); }
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  const QString& Before() const { return FBefore; }
  void SetBefore(const QString& value);
  const QString& After() const { return FAfter; }
  void SetAfter(const QString& value);

 protected:
  QString DrawString(TMVDrawType drawType, TMVFillType fill) override;
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

 private:
  QString FBefore = QStringLiteral("Pre");
  QString FAfter = QStringLiteral("Post");
};
