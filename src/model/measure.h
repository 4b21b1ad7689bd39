/*
 * Declares the sheet geometry owned by one label. Lengths are stored as integers in hundredths of
 * a millimetre. Float accessors work in the label's unit, and raw accessors bypass clamping and
 * notification. The owner pointer supplies unit conversion, the modified flag and the editor link,
 * so a measure must not outlive its label.
 */
#pragma once

// Sheet geometry: label size and shape, margins, gaps, labels per sheet, paper.

#include <QString>
#include <cstdint>

#include "model/model_types.h"
#include "model/properties.h"
#include "surface/geometry.h"

class TMVCustomLab;

class TMVMeasure : public TMVPersistent {
 public:
  // The owner must be non-null: every unit getter and setter dereferences it.
  explicit TMVMeasure(TMVCustomLab* owner) : FOwner(owner) {}
  void Assign(const TMVMeasure& source);

  const TMVPropList& Properties() const override;

  // Published, lengths in the document's unit.
  float Height() const;
  void SetHeight(float v);
  float Width() const;
  void SetWidth(float v);
  float MarLeft() const;
  void SetMarLeft(float v);
  float MarTop() const;
  void SetMarTop(float v);
  float DiHor() const;
  void SetDiHor(float v);
  float DiVer() const;
  void SetDiVer(float v);
  // Counts are plain integers and are not converted by unit.
  int32_t NuHor() const { return FNuHor; }
  void SetNuHor(int32_t v);
  int32_t NuVer() const { return FNuVer; }
  void SetNuVer(int32_t v);
  float PaperHeight() const;
  void SetPaperHeight(float v);
  float PaperWidth() const;
  void SetPaperWidth(float v);
  float InnerCircle() const;
  void SetInnerCircle(float v);
  const QString& PaperName() const { return FPaperName; }
  void SetPaperName(const QString& v);
  const QString& LabelName() const { return FLabelName; }
  void SetLabelName(const QString& v);
  TMVLabelType LabelType() const { return FLabelType; }
  void SetLabelType(TMVLabelType v);

  // Millimetres whatever the unit, without clamping (sheet definitions).
  void SetLabelSizeMM(double mmWidth, double mmHeight);
  void SetPaperSizeMM(double mmWidth, double mmHeight);

  // Internal values (1/100 mm).
  int32_t HeightRaw() const { return FHeight; }
  int32_t WidthRaw() const { return FWidth; }
  int32_t MarLeftRaw() const { return FMarLeft; }
  int32_t MarTopRaw() const { return FMarTop; }
  int32_t DiHorRaw() const { return FDiHor; }
  int32_t DiVerRaw() const { return FDiVer; }
  int32_t PaperHeightRaw() const { return FPaperHeight; }
  int32_t PaperWidthRaw() const { return FPaperWidth; }
  int32_t InnerCircleRaw() const { return FInnerCircle; }
  // Set by the file reader and the rotation commands, with no side effects.
  void SetRaw(int32_t width, int32_t height) {
    // No minimum and no circle squaring here; callers must keep shapes consistent themselves.
    FWidth = width;
    FHeight = height;
  }
  void SetPaperRaw(int32_t width, int32_t height) {
    FPaperWidth = width;
    FPaperHeight = height;
  }
  void SetMarginsRaw(int32_t left, int32_t top, int32_t diHor, int32_t diVer) {
    FMarLeft = left;
    FMarTop = top;
    FDiHor = diHor;
    FDiVer = diVer;
  }
  void SetCountsRaw(int32_t nuHor, int32_t nuVer) {
    FNuHor = nuHor;
    FNuVer = nuVer;
  }
  // Unlike SetInnerCircle, this does not limit the value to the width.
  void SetInnerCircleRaw(int32_t v) { FInnerCircle = v; }
  void SetLabelTypeRaw(TMVLabelType v) { FLabelType = v; }
  void SetNamesRaw(const QString& labelName, const QString& paperName) {
    FLabelName = labelName;
    FPaperName = paperName;
  }

  // Top-left corner of the label in row r and column c (from 1) on the sheet.
  TPoint LabelPosition(int row, int col) const;

 private:
  // Notifies an attached editor of the new size, then marks the owner modified.
  void SizeChanged();
  // A value in the document's unit converted to internal units by the owner.
  int32_t Convert(float v) const;

  // Not owned; used only for conversion and notifications.
  TMVCustomLab* FOwner;
  // Default label of 60 × 35 mm, with a 5 mm left margin, 10 mm top margin and 4 mm gaps.
  int32_t FHeight = 3500;
  int32_t FWidth = 6000;
  int32_t FMarLeft = 500;
  int32_t FMarTop = 1000;
  int32_t FDiHor = 400;
  int32_t FDiVer = 400;
  int32_t FNuHor = 7;
  int32_t FNuVer = 3;
  // Default paper of 210 × 297 mm, portrait.
  int32_t FPaperHeight = 29700;
  int32_t FPaperWidth = 21000;
  int32_t FInnerCircle = 0;
  QString FPaperName = QStringLiteral("A4");
  QString FLabelName = QStringLiteral("My Label");
  TMVLabelType FLabelType = TMVLabelType::ltRect;
};
