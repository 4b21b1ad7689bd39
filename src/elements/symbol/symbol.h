#pragma once

// One sign on the label: a character of any installed font, or one of the
// predefined vector symbols; framed like a text, turned by right angles,
// and printed only when a bound YES/NO or number field says so.

#include <QChar>

#include "model/data_element.h"

class TMVSymbol : public TMVData {
 public:
  explicit TMVSymbol(TMVCustomLab* owner);

  TMVEle ElementType() const override { return TMVEle::deSymbol; }
  QString IDStem() const override { return QStringLiteral("Symbol"); }
  TMVPoints GetPoints() const override { return {FP1, {-1, -1}}; }
  void Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) override;

  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  // Published.
  QChar Character() const { return FWCaracter; }
  void SetCharacter(QChar value);
  bool Bold() const { return FBold; }
  void SetBold(bool value);
  // The predefined symbol, 1..48; 0 in character mode.
  int32_t Number() const { return FNumber; }
  void SetNumber(int32_t value);
  int32_t StartChar() const { return FStartChar; }
  int32_t EndChar() const { return FEndChar; }

  // Predefined symbol num in the square of side width anchored at (x, y):
  // takeAngle turns it with the element's angle, isLab fills its openings
  // with the label's background colour instead of bColor.
  void DrawSymbolNumber(TMVSurface& surface, int32_t x, int32_t y, int32_t width, int num, TColor fColor, TColor bColor,
                        bool takeAngle, bool isLab) const;

 protected:
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

 private:
  // Whether the bound field lets the symbol print on this label.
  bool FieldAllows(TMVDrawType drawType, TMVFillType fill) const;

  uint8_t FCaracter = 128;
  QChar FWCaracter = QLatin1Char('$');
  bool FBold = false;
  int32_t FNumber = 0;
  int32_t FStartChar = 0;
  int32_t FEndChar = 0;
};
