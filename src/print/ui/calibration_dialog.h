#pragma once

// The calibration dialog of a printer: the calibration kept for it, the
// calibration page and the outline test to print on it, and the four
// measurements of where the page's crosses landed, which give the new
// calibration to save in "program.ini".

#include <QDialog>
#include <QPointF>
#include <functional>
#include <optional>
#include <utility>

#include "platform/printer_calibration.h"

class QLabel;
class TMVEnvironment;
class TMVFrontEnd;
class TMVLanguages;
class TMvSpinEditFloat;

class TFCalibration : public QDialog {
  Q_OBJECT

 public:
  // crosses: where the page's two crosses are meant to land, in mm from the
  // paper's top-left corner. frontEnd shows the refusals and write errors.
  TFCalibration(const QString& printer, TMVEnvironment& environment, std::pair<QPointF, QPointF> crosses,
                const TMVLanguages& languages, TMVFrontEnd& frontEnd, QWidget* parent = nullptr);

  // Prints the calibration page (or the outline test) on the printer with
  // the calibration kept for it; false when nothing was printed.
  void SetPrintHandler(std::function<bool(bool outlinesOnly)> print) { FPrint = std::move(print); }

  // X and Y of cross 1, then of cross 2.
  TMvSpinEditFloat* Measure(int i) const { return FMeasures[i]; }
  QLabel* Kept() const { return FKept; }
  QLabel* Result() const { return FResult; }

 private:
  std::optional<TMVCalibration> KeptCalibration(QString* why) const;
  // The calibration the measurements give; raises ECalibrationError.
  TMVCalibration Computed() const;
  void PrintPage(bool outlinesOnly);
  void ShowKept();
  void ShowResult();
  void Save();
  void Reset();
  // Writes "program.ini" now, so the calibration outlives a crash.
  void WriteOptions();
  QString Describe(const TMVCalibration& c) const;

  const QString FPrinter;
  TMVEnvironment& FEnvironment;
  const std::pair<QPointF, QPointF> FCrosses;
  const TMVLanguages& FLanguages;
  TMVFrontEnd& FFrontEnd;
  std::function<bool(bool)> FPrint;
  // The calibration the page in the user's hand was printed with: the
  // measurements went through it.
  TMVCalibration FPrintedWith;
  TMvSpinEditFloat* FMeasures[4] = {};
  QLabel* FKept = nullptr;
  QLabel* FResult = nullptr;
};
