/*
 * Builds a tabbed dialog from the current options: formats, fonts (only when there is a catalogue)
 * and the backup folder. The caller reads the results through the getters after exec returns
 * Accepted. Font ticks are loaded from DEF_FONTS, and any item change sets FChangeFont. accept
 * then writes only the differences back before the dialog closes. If writing fails, the dialog
 * stays open.
 */
#include "app/program_options_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "data/dm.h"
#include "model/binding/data_error.h"
#include "model/front_end.h"
#include "platform/help_topic.h"
#include "platform/language_file.h"

namespace {
using T = TMVLangText;
// The currency symbol field accepts at most 4 characters.
constexpr int kSymbolLength = 4;

// Makes a decimals spin box limited to the option's minimum and maximum. QSpinBox clamps a stored
// value outside those bounds.
QSpinBox* Decimals(int value, const char* name, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setRange(TMVProgramOptions::MinDecimals, TMVProgramOptions::MaxDecimals);
  box->setValue(value);
  return box;
}

// Removes every '&' so the window title and tab captions show no mnemonic markers.
QString Caption(const TMVLanguages& languages, T text) { return languages.Text(text).remove(QLatin1Char('&')); }
}  // namespace

TFOpProgram::TFOpProgram(const TMVLanguages& languages, const TMVProgramOptions& options, const QString& defaultBackup,
                         TDM* data, TMVFrontEnd& frontEnd, QWidget* parent)
    : QDialog(parent), FData(data), FFrontEnd(frontEnd) {
  SetHelpTopic(this, THelpTopic::ProgramOptions);
  setObjectName(QStringLiteral("TFOpProgram"));
  setWindowTitle(Caption(languages, T::MVTfoprogram));
  auto* tabs = new QTabWidget(this);
  tabs->addTab(FormatPage(languages, options), Caption(languages, T::MVTFormat));
  if (FData) tabs->addTab(FontPage(), Caption(languages, T::MVTFontToSelect));
  // A saved folder that is no longer a directory is replaced by the default backup folder in the
  // field.
  const QString backup = QFileInfo(options.UserBackupData).isDir() ? options.UserBackupData : defaultBackup;
  tabs->addTab(BackupPage(languages, backup), Caption(languages, T::MVADatabase));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(languages.Text(T::MVTbutok));
  buttons->button(QDialogButtonBox::Cancel)->setText(languages.Text(T::MVTbutcancel));
  // Connected to the override, so fonts are saved before the dialog closes.
  connect(buttons, &QDialogButtonBox::accepted, this, &TFOpProgram::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addWidget(buttons);
  resize(420, 420);
}

QWidget* TFOpProgram::FormatPage(const TMVLanguages& languages, const TMVProgramOptions& options) {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  FSymCurrency = new QLineEdit(options.SimCurrency, page);
  FSymCurrency->setObjectName(QStringLiteral("EdSymCurrency"));
  FSymCurrency->setMaxLength(kSymbolLength);
  FDecimCurrency = Decimals(options.DecimCurrency, "SEDecimCurrency", page);
  FDecimNum = Decimals(options.DecimFloat, "SEDecimNum", page);
  form->addRow(Caption(languages, T::MVTfocursym), FSymCurrency);
  form->addRow(Caption(languages, T::MVTfodecimcur), FDecimCurrency);
  form->addRow(Caption(languages, T::MVTfodecimnum), FDecimNum);
  return page;
}

QWidget* TFOpProgram::FontPage() {
  FFonts = new QListWidget(this);
  FFonts->setObjectName(QStringLiteral("CkListFonts"));
  // Every installed font family is listed, sorted without case.
  QStringList families = QFontDatabase::families();
  families.sort(Qt::CaseInsensitive);
  QStringList selected;
  // Only the NAME column is read here; the ID_FONT column is left unused.
  TMVSqliteStatement rows(FData->ZConnect().Handle(),
                          QStringLiteral("SELECT ID_FONT,NAME FROM DEF_FONTS ORDER BY NAME"));
  while (rows.Step()) selected << rows.Text(1);
  for (const QString& family : families) {
    auto* item = new QListWidgetItem(family, FFonts);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // A family starts ticked when a stored name equals it exactly.
    item->setCheckState(selected.contains(family) ? Qt::Checked : Qt::Unchecked);
  }
  // Connected only after the initial ticks are set, so filling the list does not count as a
  // change.
  connect(FFonts, &QListWidget::itemChanged, this, [this] { FChangeFont = true; });
  return FFonts;
}

QWidget* TFOpProgram::BackupPage(const TMVLanguages& languages, const QString& folder) {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  auto* row = new QHBoxLayout;
  // The path is shown with the platform's separators; GetBackupDir converts it back.
  FBackup = new QLineEdit(QDir::toNativeSeparators(folder), page);
  FBackup->setObjectName(QStringLiteral("EdBackupDir"));
  auto* choose = new QToolButton(page);
  choose->setObjectName(QStringLiteral("ButDirBackup"));
  choose->setText(QStringLiteral("…"));
  connect(choose, &QToolButton::clicked, this, [this] {
    // The platform's chooser offers to create a folder that is not there yet.
    const QString chosen = QFileDialog::getExistingDirectory(this, QString(), FBackup->text());
    if (!chosen.isEmpty()) FBackup->setText(QDir::toNativeSeparators(chosen));
  });
  row->addWidget(FBackup, 1);
  row->addWidget(choose);
  form->addRow(Caption(languages, T::MVTBackupDir), row);
  return page;
}

// Returns the path trimmed and with '/' separators. A blank field gives an empty string, which
// ShowOptions replaces with the default folder.
QString TFOpProgram::GetBackupDir() const { return QDir::fromNativeSeparators(FBackup->text().trimmed()); }
QString TFOpProgram::CurrencySymbol() const { return FSymCurrency->text(); }
int TFOpProgram::CurrencyDecimals() const { return FDecimCurrency->value(); }
int TFOpProgram::NumberDecimals() const { return FDecimNum->value(); }

void TFOpProgram::accept() {
  // The catalogue is written only when some item changed.
  if (FChangeFont) {
    try {
      SaveFonts();
    } catch (const EMvDataError& e) {
      // The dialog stays open with the user's ticks.
      FFrontEnd.ShowError(e.Message());
      return;
    }
  }
  QDialog::accept();
}

void TFOpProgram::SaveFonts() {
  // All rows are read into memory first. The query's block ends before any INSERT or DELETE runs
  // on the same connection.
  TMVSqliteDatabase& db = FData->ZConnect();
  std::vector<std::pair<qint64, QString>> rows;
  {
    TMVSqliteStatement query(db.Handle(), QStringLiteral("SELECT ID_FONT,NAME FROM DEF_FONTS"));
    while (query.Step()) rows.emplace_back(query.Integer(0), query.Text(1));
  }
  // Finds the stored row whose name matches without case; returns rows.end() when there is none.
  auto rowOf = [&](const QString& name) {
    return std::ranges::find_if(rows, [&](const auto& r) { return r.second.compare(name, Qt::CaseInsensitive) == 0; });
  };
  for (int i = 0; i < FFonts->count(); ++i) {
    const QListWidgetItem* item = FFonts->item(i);
    const auto row = rowOf(item->text());
    // For example, "Arial" ticked with no row is inserted, and its new id is recorded. A later
    // item that matches it without case then finds this row and is not inserted again.
    if (item->checkState() == Qt::Checked && row == rows.end()) {
      db.Exec(QStringLiteral("INSERT INTO DEF_FONTS (NAME) VALUES (?)"), {item->text()});
      rows.emplace_back(db.LastInsertRowId(), item->text());
    } else if (item->checkState() != Qt::Checked && row != rows.end()) {
      db.Exec(QStringLiteral("DELETE FROM DEF_FONTS WHERE ID_FONT=?"), {row->first});
      // The erased row can no longer be matched, so a later unticked item with the same name does
      // not delete it twice.
      rows.erase(row);
    }
  }
}
