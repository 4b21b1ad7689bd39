/*
 * Declares the page title with published properties in the owner's units, raw accessors in
 * internal units, and drawing per page; every published setter goes through Change.
 */
#pragma once

// The text printed once per page (not per label).

#include <QString>

#include "model/properties.h"
#include "surface/color.h"
#include "surface/geometry.h"

class TMVCustomLab;
class TMVSurface;

class TMVTitle : public TMVPersistent {
 public:
  explicit TMVTitle(TMVCustomLab* owner) : FOwner(owner) {}
  void Assign(const TMVTitle& source);
  const TMVPropList& Properties() const override;

  float PositionX() const;
  void SetPositionX(float v);
  float PositionY() const;
  void SetPositionY(float v);
  float FontHeight() const;
  void SetFontHeight(float v);
  const QString& FontName() const { return FFontName; }
  void SetFontName(const QString& v);
  const QString& Text() const { return FText; }
  void SetText(const QString& v);
  bool Print() const { return FPrint; }
  void SetPrint(bool v);
  TColor FontColor() const { return FColor; }
  void SetFontColor(TColor v);

  // Raw accessors bypass unit conversion and the modified mark.
  TPoint PositionRaw() const { return FPosition; }
  void SetPositionRaw(TPoint p) { FPosition = p; }
  int32_t FontHeightRaw() const { return FFontHeight; }
  void SetFontHeightRaw(int32_t v) { FFontHeight = v; }

  // Draws the title for a page: the page-title event supplies the text.
  void Draw(TMVSurface& surface, int page);

 private:
  template <class T>
  void Change(T& field, const T& value);

  // Used for unit conversion, the modified mark and the page-title event; it must outlive the
  // title.
  TMVCustomLab* FOwner;
  TPoint FPosition;
  // Internal units, like FPosition; converted by the owner on access.
  int32_t FFontHeight = 500;
  QString FFontName = QStringLiteral("Arial");
  QString FText = QStringLiteral("Title");
  // Off by default, so Draw does nothing until enabled.
  bool FPrint = false;
  TColor FColor = clBlack;
};
