#pragma once

// The check of a job before it is printed, in the designer: the preflight
// run under a progress dialog that can cancel it, and the list of what it
// found, from which a problem's label is shown in the preview.

#include <QDialog>
#include <functional>
#include <vector>

#include "print/preflight/preflight_problem.h"
#include "surface/geometry.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TMVCustomLab;
class TMVLanguages;
class TMVPreflight;
class TMVPrintJob;

class TFPreflight : public QDialog {
  Q_OBJECT

 public:
  TFPreflight(const TMVPreflight& preflight, const TMVLanguages& languages, QWidget* parent = nullptr);

  // Called with the problem chosen: a row double-clicked or entered, or the
  // Show button.
  std::function<void(const TMVPreflightProblem&)> OnShow;

  QTableWidget* Table() const { return FTable; }
  QLabel* Summary() const { return FSummary; }
  QPushButton* ShowButton() const { return FShow; }

 private:
  void ShowChosen();

  std::vector<TMVPreflightProblem> FProblems;
  QTableWidget* FTable;
  QLabel* FSummary;
  QPushButton* FShow;
};

// Runs the preflight of job (the job it was made for) with progress and
// Cancel, the dialog showing after showAfterMs; false when cancelled.
bool RunPreflight(TMVPreflight& preflight, TMVPrintJob& job, const TMVLanguages& languages, QWidget* parent,
                  int showAfterMs);

// Where the problem's label lies on its page in the preview (1/100 mm on
// the paper).
TRect LabelOnPaper(const TMVCustomLab& lab, const TMVPreflightProblem& problem);
