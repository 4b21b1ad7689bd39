#pragma once

// The single-line texts: measured on the surface, placed around their anchor
// by TextAlign, turned about it, framed, shadowed and drawn. Concrete kinds
// only say which string they show.

#include "elements/data_text.h"

class TMVShadowDataText : public TMVDataText {
 public:
  using TMVDataText::TMVDataText;

  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  const QString& DisplayFormat() const { return FDisplayFormat; }
  void SetDisplayFormat(const QString& value);
  TTextAlign TextAlign() const { return FAlign; }
  void SetTextAlign(TTextAlign value);
  float GapX() const;
  void SetGapX(float value);
  float GapY() const;
  void SetGapY(float value);
  bool Shadow() const { return FShadow; }
  void SetShadow(bool value);
  TColor ShadowColor() const { return FShadowColor; }
  void SetShadowColor(TColor value);

  TMVPoints GetPoints() const override { return {FP1, {-1, -1}}; }
  bool FollowsTextAlign() const override { return true; }
  void Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) final;

 protected:
  // The properties of a concrete kind: these, ID, the kind's own, then the
  // framed box (ShowBorder, BorderColor, BorderRadio, PenWidth, PaddingX, PaddingY).
  static TMVPropList KindProperties(std::vector<TMVPropInfo> own);
  // The string the kind shows on this target with this fill type.
  virtual QString DrawString(TMVDrawType drawType, TMVFillType fill) = 0;

  // Measures text into FSize and places FTL and FP2 around the anchor.
  void CalcTextFrame(TMVSurface& surface, const QString& text);
  // Frame, shadow and text at offset (the label's origin on the target).
  void DrawDataText(TPoint offset, TMVSurface& surface, bool inEditor, const QString& text);

 private:
  void SetGap(int32_t TPoint::*axis, float value, const char* propName);
};
