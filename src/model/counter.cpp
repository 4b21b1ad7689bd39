/*
 * Builds a counter's printed text, streams its stored settings and copies one counter to another.
 */
#include "model/counter.h"

#include "model/label_stream.h"
#include "model/number_format.h"

const QString& TMVCounter::FormatValue() {
  QString text;
  // A value of -1 means no prefix or suffix; e.g. NumBefore 7, counter 42 and no format give
  // "742".
  if (FNumBefore != -1) text += QString::number(FNumBefore);
  text += FFormat.isEmpty() ? QString::number(FCounter) : FormatInteger(FFormat, FCounter);
  if (FNumAfter != -1) text += QString::number(FNumAfter);
  FValue = text;
  return FValue;
}

void TMVCounter::SaveToStream(TMVWriter& w) const {
  // The order here must match LoadFromStream; the current counter, Active and Pos are not stored.
  w.Int64(FNumFrom);
  w.Int64(FNumTo);
  w.Int32(FNum);
  w.Int32(FStep);
  w.Int32(FNumBefore);
  w.Int32(FNumAfter);
  w.Narrow(FFormat);
  w.Narrow(FName);
}

void TMVCounter::LoadFromStream(TMVReader& r) {
  FNumFrom = r.Int64();
  FNumTo = r.Int64();
  FNum = r.Int32();
  FStep = r.Int32();
  FNumBefore = r.Int32();
  FNumAfter = r.Int32();
  FFormat = r.Narrow();
  FName = r.Narrow();
}

void TMVCounter::Assign(const TMVCounter& source) {
  // Copies every setting except the owner, Active and Pos.
  FCounter = source.FCounter;
  FNumFrom = source.FNumFrom;
  FNumTo = source.FNumTo;
  FNum = source.FNum;
  FStep = source.FStep;
  FNumBefore = source.FNumBefore;
  FNumAfter = source.FNumAfter;
  FFormat = source.FFormat;
  FName = source.FName;
  FValue = source.FValue;
}
