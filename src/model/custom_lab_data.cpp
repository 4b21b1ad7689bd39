// The document's side of data binding used by data elements.

#include "model/custom_lab.h"

QString TMVCustomLab::ResolveFieldName(const QString& text, bool& isCounter, bool& floatAsDateTime) const {
  Q_UNUSED(floatAsDateTime);
  isCounter = FindCounter(text) != nullptr;
  return text;
}

QString TMVCustomLab::FieldCaption(const QString& name, bool isCounter) const {
  if (isCounter)
    if (const TMVCounter* counter = FindCounter(name)) return counter->Name();
  return name;
}

QString TMVCustomLab::FieldText(const QString& fieldName, const QString& displayFormat, bool floatAsDateTime) const {
  Q_UNUSED(fieldName);
  Q_UNUSED(displayFormat);
  Q_UNUSED(floatAsDateTime);
  return {};
}

QVariant TMVCustomLab::FieldValue(const QString& fieldName) const {
  Q_UNUSED(fieldName);
  return {};
}
