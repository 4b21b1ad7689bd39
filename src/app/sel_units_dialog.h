#pragma once

// The unit selection dialog: the label's unit chosen from a list of
// millimetres, centimetres and inches.

#include <QDialog>

#include "model/units.h"

class QComboBox;
class TMVLanguages;

class TFSelUnits : public QDialog {
  Q_OBJECT

 public:
  // caption: the command's caption; unitNames: the captions of the unit
  // commands in the list's order (millimetres, centimetres, inches).
  TFSelUnits(const TMVLanguages& languages, const QString& caption, const QStringList& unitNames, TMVUnits current,
             QWidget* parent);

  TMVUnits Units() const;

 private:
  QComboBox* FUnits;
};
