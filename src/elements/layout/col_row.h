#pragma once

// The dividers of a layout. A column divider holds the width of the cell
// before it, a row divider its height; the last cell of each direction takes
// what remains of the layout's box. Dividers belong to their layout and are
// never in the document's element list.

#include "model/element.h"

class TMVLayout;

class TMVColRowBase : public TMVElement {
 public:
  TMVColRowBase(TMVCustomLab* owner, TMVLayout* layout);

  TMVEle ElementType() const override { return TMVEle::deColRowLay; }
  QString IDStem() const override { return {}; }
  TMVPoints GetPoints() const override { return {FP1, FP2}; }
  // Drawn by the layout, which knows where each divider runs.
  void Draw(TMVSurface&, TPoint, TMVDrawType, TMVFillType) override {}
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  TMVLayout* Layout() const { return FLayout; }
  uint16_t Index() const { return FIndex; }
  void Attach(TMVLayout* layout, uint16_t index, int32_t layoutNumber);

  // The size of the cell before the divider, 1/100 mm.
  virtual int32_t Extent() const = 0;
  virtual void SetExtentRaw(int32_t extent) = 0;
  // Where the divider was last drawn on the editor canvas, pixels.
  virtual void SetPixelPos(int32_t pos) = 0;

 protected:
  void RecordUndo() override;
  // The size setter of both kinds: in the document's unit, nothing recomputed.
  void SetExtent(float value);

 private:
  friend class TMVLayout;
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

  TMVLayout* FLayout;
  uint16_t FIndex = 0;
};

// A vertical divider: the width of the column before it.
class TMVColLayout final : public TMVColRowBase {
 public:
  TMVColLayout(TMVCustomLab* owner, TMVLayout* layout) : TMVColRowBase(owner, layout) {}
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  float Width() const { return ToUnits(FWidth); }
  void SetWidth(float value) { SetExtent(value); }
  int32_t PosX() const { return FPosX; }

  int32_t Extent() const override { return FWidth; }
  void SetExtentRaw(int32_t extent) override { FWidth = extent; }
  void SetPixelPos(int32_t pos) override { FPosX = pos; }

 private:
  int32_t FWidth = 0;
  int32_t FPosX = 0;
};

// A horizontal divider: the height of the row above it.
class TMVRowLayout final : public TMVColRowBase {
 public:
  TMVRowLayout(TMVCustomLab* owner, TMVLayout* layout) : TMVColRowBase(owner, layout) {}
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  float Height() const { return ToUnits(FHeight); }
  void SetHeight(float value) { SetExtent(value); }
  int32_t PosY() const { return FPosY; }

  int32_t Extent() const override { return FHeight; }
  void SetExtentRaw(int32_t extent) override { FHeight = extent; }
  void SetPixelPos(int32_t pos) override { FPosY = pos; }

 private:
  int32_t FHeight = 0;
  int32_t FPosY = 0;
};
