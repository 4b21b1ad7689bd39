#pragma once

// Progress of a print job or preview that takes longer than about a second:
// "Page N of M" and a Cancel button that stops the job between two labels.
// The job runs on the user-interface thread, so the dialog keeps the window
// alive by handling events between labels, a few times a second.

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QPushButton;
class TMVLanguages;
class TMVPrintJob;

class TFPrintProgress : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kShowAfterMs = 1000;

  // Watches job until destroyed; shows itself once the job has run for
  // showAfterMs.
  TFPrintProgress(TMVPrintJob& job, const TMVLanguages& languages, QWidget* parent = nullptr,
                  int showAfterMs = kShowAfterMs);
  ~TFPrintProgress() override;

  bool Cancelled() const { return FCancelled; }
  QPushButton* CancelButton() const { return FCancel; }
  QLabel* PageText() const { return FPage; }

 protected:
  void reject() override;

 private:
  bool Poll();

  TMVPrintJob& FJob;
  QLabel* FPage;
  QPushButton* FCancel;
  QElapsedTimer FRunning;
  QElapsedTimer FSincePoll;
  int FShowAfterMs;
  bool FCancelled = false;
};
