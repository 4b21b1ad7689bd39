/*
 * Holds one print counter: its range, step, optional numeric prefix and suffix, format and name,
 * plus the current counter. FormatValue rebuilds the cached text that Value() returns, and Value()
 * keeps returning the old text until the next FormatValue call.
 */
#pragma once

// One print counter: elements bound to its name print its current value.

#include <QString>
#include <cstdint>

class TMVCustomLab;
class TMVReader;
class TMVWriter;

class TMVCounter {
 public:
  explicit TMVCounter(TMVCustomLab* owner) : FOwner(owner) {}

  TMVCustomLab* Owner() const { return FOwner; }

  int64_t Counter() const { return FCounter; }
  void SetCounter(int64_t v) { FCounter = v; }
  int64_t NumFrom() const { return FNumFrom; }
  void SetNumFrom(int64_t v) { FNumFrom = v; }
  int64_t NumTo() const { return FNumTo; }
  void SetNumTo(int64_t v) { FNumTo = v; }
  int32_t Num() const { return FNum; }
  void SetNum(int32_t v) { FNum = v; }
  int32_t Step() const { return FStep; }
  void SetStep(int32_t v) { FStep = v; }
  int32_t NumBefore() const { return FNumBefore; }
  void SetNumBefore(int32_t v) { FNumBefore = v; }
  int32_t NumAfter() const { return FNumAfter; }
  void SetNumAfter(int32_t v) { FNumAfter = v; }
  bool Active() const { return FActive; }
  void SetActive(bool v) { FActive = v; }
  int16_t Pos() const { return FPos; }
  void SetPos(int16_t v) { FPos = v; }
  const QString& Format() const { return FFormat; }
  void SetFormat(const QString& v) { FFormat = v; }
  const QString& Name() const { return FName; }
  void SetName(const QString& v) { FName = v; }
  const QString& Value() const { return FValue; }

  // Builds the printed text from NumBefore, the value and NumAfter.
  const QString& FormatValue();

  void SaveToStream(TMVWriter& w) const;
  void LoadFromStream(TMVReader& r);
  void Assign(const TMVCounter& source);

 private:
  // The document the counter belongs to, passed in at construction.
  TMVCustomLab* FOwner;
  int16_t FPos = 0;
  int64_t FCounter = 1;
  int64_t FNumFrom = 1;
  int64_t FNumTo = 100;
  int32_t FNum = 100;
  int32_t FStep = 1;
  // The value -1 leaves out the prefix or suffix number.
  int32_t FNumBefore = -1;
  int32_t FNumAfter = -1;
  bool FActive = false;
  QString FFormat;
  QString FName;
  // Text from the last FormatValue; empty until the first call.
  QString FValue;
};
