#pragma once

// The rulers' settings, published by the editor as Rulers. Every setting is
// passed to the data ruler that both ruler controls draw from.

#include <QFont>
#include <cstdint>
#include <functional>

#include "editor/data_ruler.h"
#include "editor/editor_types.h"
#include "surface/color.h"

class TMVRulers {
 public:
  TMVRulers(int dpiX, int dpiY);

  // Called when the rulers' thickness changed: the controls are placed again.
  std::function<void()> OnResize;

  const QFont& Font() const { return FFont; }
  void SetFont(const QFont& font);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TColor ToColor() const { return FToColor; }
  void SetToColor(TColor value);
  TColor SizeColor() const { return FSizeColor; }
  void SetSizeColor(TColor value);
  bool ShowSize() const { return FShowSize; }
  void SetShowSize(bool value);
  TColor MarkColor() const { return FMarkColor; }
  void SetMarkColor(TColor value);
  TColor TickColor() const { return FTickColor; }
  void SetTickColor(TColor value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  bool AdjustAligns() const { return FAdjustAligns; }
  void SetAdjustAligns(bool value);
  // Ruler thickness in pixels, 18 ... 30.
  uint16_t Size() const { return FSize; }
  void SetSize(uint16_t value);
  TMVRulerStyle Style() const { return FStyle; }
  void SetStyle(TMVRulerStyle value);
  // Guide markers shown; called by the background's ShowAlign.
  void SetShowAlign(bool value) { FDataRuler.SetShowAlign(value); }

  // Thickness of the ruler controls: Size, or 0 while hidden.
  int Thickness() const { return FVisible ? FSize : 0; }
  TMVDataRuler& Data() { return FDataRuler; }
  const TMVDataRuler& Data() const { return FDataRuler; }

 private:
  // Stores a changed value, passes it on and redraws both rulers.
  template <class T>
  void Change(T& field, T value, T TMVDataRuler::*target) {
    if (field == value) return;
    field = value;
    FDataRuler.*target = value;
    FDataRuler.Redraw();
  }

  void Resized();

  TMVDataRuler FDataRuler;
  QFont FFont;
  TColor FColor = 0xC0C0C0;
  TColor FToColor = 0xFFFFFF;
  TColor FSizeColor = 0x800000;
  bool FShowSize = false;
  TColor FMarkColor = clRed;
  TColor FTickColor = clBlack;
  bool FVisible = true;
  bool FAdjustAligns = false;
  uint16_t FSize = 18;
  TMVRulerStyle FStyle = TMVRulerStyle::rsStyle01;
};
