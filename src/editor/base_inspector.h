#pragma once

// What the design editor asks of the property inspector linked to it:
// rebuild the rows, or show the new value of one property.

#include <QAbstractScrollArea>

class TMVCustomEditor;

class TMVBaseInspector : public QAbstractScrollArea {
  Q_OBJECT

 public:
  using QAbstractScrollArea::QAbstractScrollArea;

  // The editor whose selection is shown; not owned.
  TMVCustomEditor* Editor() const { return FEditor; }
  void SetEditor(TMVCustomEditor* editor) { FEditor = editor; }

  virtual void Inspect() = 0;
  virtual void RefreshProperty(const QString& propName) = 0;

 protected:
  TMVCustomEditor* FEditor = nullptr;
};
