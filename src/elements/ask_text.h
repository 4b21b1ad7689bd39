#pragma once

// A question text: the user answers its question before every print or
// preview, and the answer is printed.

#include "elements/shadow_data_text.h"

class TMVAskText : public TMVShadowDataText {
 public:
  using TMVShadowDataText::TMVShadowDataText;

  TMVEle ElementType() const override { return TMVEle::deAskText; }
  QString IDStem() const override { return QStringLiteral("AskText"); }
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  const QString& Question() const { return FQuestion; }
  void SetQuestion(const QString& value);
  const QString& Answer() const { return FAnswer; }
  // Also set by the print and preview commands: no undo step, no repaint.
  void SetAnswer(const QString& value);

 protected:
  QString DrawString(TMVDrawType drawType, TMVFillType fill) override;
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

 private:
  QString FQuestion = QStringLiteral("Question");
  QString FAnswer = QStringLiteral("Answer");
};
