#pragma once

// The printer selection dialog: one of the installed printers and the
// number of copies.

#include <QDialog>
#include <functional>

class QComboBox;
class QPushButton;
class QSpinBox;
class TMVLanguages;

class TFSelPrinter : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxCopies = 9999;

  // index: the remembered printer (none chosen when it names no printer).
  TFSelPrinter(const QStringList& printers, int index, int copies, const TMVLanguages& languages,
               QWidget* parent = nullptr);

  // -1 when there is no printer to choose.
  int PrinterIndex() const;
  int Copies() const;
  // Offers calibrating the printer chosen in the box; the button shows only
  // with a handler.
  void SetCalibrateHandler(std::function<void(int printerIndex)> calibrate);
  QComboBox* PrinterBox() const { return FPrinters; }
  QSpinBox* CopiesBox() const { return FCopies; }

 private:
  QComboBox* FPrinters;
  QSpinBox* FCopies;
  QPushButton* FCalibrate;
  std::function<void(int)> FCalibrateHandler;
};
