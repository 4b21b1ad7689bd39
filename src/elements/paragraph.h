#pragma once

// A multi-line text laid out inside its box: wrapped at words, aligned or
// justified, cut at the bottom, kept inside a round label's circle, and
// turned by a right angle as a whole.

#include "elements/data_text.h"
#include "elements/paragraph_lines.h"

class TMVParagraph : public TMVDataText {
 public:
  explicit TMVParagraph(TMVCustomLab* owner);

  TMVEle ElementType() const override { return TMVEle::deParagraph; }
  QString IDStem() const override { return QStringLiteral("Paragraph"); }
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  TTextFormat Alignment() const { return FAlignment; }
  void SetAlignment(TTextFormat value);

  TMVPoints GetPoints() const override { return {FP1, FP2}; }
  void Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) override;
  // What the last drawing's box could not hold of its text.
  const TMVLinesFit& LastFit() const { return FLastFit; }

 protected:
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

 private:
  TTextFormat FAlignment = TTextFormat::tfLeft;
  TMVLinesFit FLastFit;
};
