#pragma once

// The program options dialog: the currency symbol and the decimals used
// when fields are formatted, the fonts the font list offers (the catalogue's
// "DEF_FONTS") and the folder of database backups.

#include <QDialog>

#include "platform/program_options.h"

class QLineEdit;
class QListWidget;
class QSpinBox;
class TDM;
class TMVFrontEnd;
class TMVLanguages;

class TFOpProgram : public QDialog {
  Q_OBJECT

 public:
  // data: the catalogue, nullptr without one (the fonts page is then left
  // out). defaultBackup: shown when the chosen backup folder is gone.
  TFOpProgram(const TMVLanguages& languages, const TMVProgramOptions& options, const QString& defaultBackup, TDM* data,
              TMVFrontEnd& frontEnd, QWidget* parent);

  QString GetBackupDir() const;
  QString CurrencySymbol() const;
  int CurrencyDecimals() const;
  int NumberDecimals() const;
  // Whether a font was ticked or unticked.
  bool FontsChanged() const { return FChangeFont; }

  void accept() override;

 private:
  QWidget* FormatPage(const TMVLanguages& languages, const TMVProgramOptions& options);
  QWidget* FontPage();
  QWidget* BackupPage(const TMVLanguages& languages, const QString& folder);
  // Adds the ticked fonts that have no row and deletes the rows of the
  // unticked ones; fonts the list does not show keep their rows.
  void SaveFonts();

  TDM* FData;
  TMVFrontEnd& FFrontEnd;
  QLineEdit* FSymCurrency = nullptr;
  QSpinBox* FDecimCurrency = nullptr;
  QSpinBox* FDecimNum = nullptr;
  QListWidget* FFonts = nullptr;
  QLineEdit* FBackup = nullptr;
  bool FChangeFont = false;
};
