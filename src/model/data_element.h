#pragma once

// Elements with a font that can show a record field or a counter value.

#include <optional>

#include "model/base_classes.h"

class TMVData : public TMVBaseEx1D {
 public:
  explicit TMVData(TMVCustomLab* owner);

  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  // Published: the name the user sees (field caption or counter name),
  // empty unless Data is set.
  QString FieldName() const;
  virtual void SetFieldName(const QString& value);
  bool Data() const { return FDatabase; }
  virtual void SetData(bool value);
  float FontHeight() const;
  void SetFontHeight(float value);
  const QString& FontName() const { return FFontName; }
  void SetFontName(const QString& value);

  const QString& FieldNameRaw() const { return FFieldName; }
  void SetFieldNameRaw(const QString& v) { FFieldName = v; }
  void SetDataRaw(bool v) { FDatabase = v; }
  int32_t FontHeightRaw() const { return FFontHeight; }
  void SetFontHeightRaw(int32_t v) { FFontHeight = v; }
  bool IsCounter() const { return FIsCounter; }
  void SetIsCounter(bool v) { FIsCounter = v; }
  bool FloatAsDateTime() const { return FFloatAsDateTime; }
  void SetFloatAsDateTime(bool v) { FFloatAsDateTime = v; }
  uint8_t Charset() const { return FCharset; }

  // The value this element shows for the fill type, or nullopt when it
  // shows its stored content (in the editor, without data, or ftNone).
  std::optional<QString> DataValue(TMVDrawType drawType, TMVFillType fill, const QString& displayFormat) const;

 protected:
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

  int32_t FFontHeight = 500;
  QString FFontName = QStringLiteral("Arial");
  QString FFieldName;
  bool FDatabase = false;
  uint8_t FCharset = 1;  // "default" character set
  bool FIsCounter = false;
  bool FFloatAsDateTime = false;
};
