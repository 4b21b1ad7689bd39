#pragma once

// A single line made of parts, each in its own font and colours, laid side
// by side from an anchor. Switched to a barcode, the parts become the data
// of one symbol, each part adding its application identifier and value, and
// the human-readable line shows every identifier in parentheses.

#include <memory>
#include <vector>

#include "barcodes/encoders/linear/bar_types.h"
#include "elements/polytext/data_poly.h"
#include "model/base_classes.h"

class TMVPolyText : public TMVBaseEx1D {
 public:
  explicit TMVPolyText(TMVCustomLab* owner);
  ~TMVPolyText() override;

  TMVEle ElementType() const override { return TMVEle::dePolyText; }
  QString IDStem() const override { return QStringLiteral("PolyText"); }
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();
  TMVPoints GetPoints() const override { return {FP1, {-1, -1}}; }
  TMVPlacement Placement() const override;
  bool FollowsTextAlign() const override { return true; }
  // A poly-text without parts has no extent: nothing to see, click or open.
  void AddFirstContent() override;

  // Parts, numbered from 1.
  int GetElementCount() const { return static_cast<int>(DataElements.size()); }
  TMVDataPoly* GetElement(int n) const;
  void RemoveDataElement(int n);
  void ExchangeDataElement(int i, int j);
  void ClearElements();

  // Published.
  QString EditPoly() const { return {}; }
  bool IsBarcode() const { return FIsBarcode; }
  void SetIsBarcode(bool value);
  // Reading brings the stored ratio into the symbology's range for good.
  float Factor() const;
  void SetFactor(float value);
  // BarWidth and Distance in millimetres, the other lengths in the document's unit.
  float BarWidth() const { return static_cast<float>(FBarWidth / 100.0); }
  void SetBarWidth(float value);
  float Distance() const { return static_cast<float>(FDistance / 100.0); }
  void SetDistance(float value);
  float BHeight() const { return ToUnits(FBHeight); }
  void SetBHeight(float value);
  float LeftMargin() const { return ToUnits(FLeftMargin); }
  void SetLeftMargin(float value);
  float TopMargin() const { return ToUnits(FTopMargin); }
  void SetTopMargin(float value);
  bool ShowNumber() const { return FShowNumber; }
  void SetShowNumber(bool value);
  bool Checksum() const { return FCheckSum; }
  void SetChecksum(bool value);
  TMVBar CodeType() const { return FCodeType; }
  void SetCodeType(TMVBar value);
  TTextAlign TextAlign() const { return FAlign; }
  void SetTextAlign(TTextAlign value);
  TMVCheckType CheckType() const { return FCheckType; }

  // Computed at the last drawing in barcode mode: the encoded data and the
  // human-readable line.
  const QString& Code() const { return FCode; }
  const QString& DText() const { return FDText; }
  // The line's top-left and size at the last drawing in text mode.
  TPoint TopLeft() const { return FTL; }
  TSize Size() const { return FSize; }

  void SetColor(TColor value) override;
  void SetBackColor(TColor value) override;
  void SetTransparent(bool value) override;
  void Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) override;
  void ClearOwned() override { DataElements.clear(); }

 protected:
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

 private:
  friend class TMVDataPoly;
  // The parts' setters record and repaint their poly-text.
  void PartChanging() { RecordUndo(); }
  void PartChanged(bool repaint) {
    if (repaint) Repaint("");
    Modified();
  }
  // A barcode setter: record undo, store, repaint only when it shows.
  template <class T>
  void SetBarField(T& field, const T& value, const char* propName, bool shows);
  void DrawText(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill);
  void DrawBarcode(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill);
  void DrawPlaceholder(TMVSurface& surface, TPoint po, bool inEditor);
  // In the editor: the drawn box, the selection marks and the anchor cross.
  void FinishDraw(TMVSurface& surface, TPoint po, const TRect& frame);

  TPoint FTL;
  TSize FSize;
  bool FIsBarcode = false;
  QString FCode;
  QString FDText;
  int32_t FBarWidth = 30;
  int32_t FDistance = 0;
  int32_t FBHeight = 1000;
  int32_t FLeftMargin = 300;
  int32_t FTopMargin = 0;
  bool FShowNumber = true;
  TMVBar FCodeType = TMVBar::EAN128C;
  bool FCheckSum = false;
  TMVCheckType FCheckType = TMVCheckType::csmMod10;
  // Written back by the getter when out of the symbology's range.
  mutable int32_t FFactor = 300;
  std::vector<std::unique_ptr<TMVDataPoly>> DataElements;
};
