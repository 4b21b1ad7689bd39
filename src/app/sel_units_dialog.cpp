/*
 * Shows the unit names in a combo box with OK and Cancel. kListUnits maps combo positions to unit
 * values in both directions, so unitNames must follow its order.
 */
#include "app/sel_units_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/help_topic.h"
#include "platform/language_file.h"

namespace {
// The list's order, which is not the order of the unit values.
constexpr std::array kListUnits{TMVUnits::unMM, TMVUnits::unCM, TMVUnits::unINCH};
}  // namespace

TFSelUnits::TFSelUnits(const TMVLanguages& languages, const QString& caption, const QStringList& unitNames,
                       TMVUnits current, QWidget* parent)
    : QDialog(parent), FUnits(new QComboBox(this)) {
  SetHelpTopic(this, THelpTopic::UnitsAndZoom);
  setObjectName(QStringLiteral("TFSelUnits"));
  setWindowTitle(QString(caption).remove(QLatin1Char('&')));
  FUnits->setObjectName(QStringLiteral("CBUnits"));
  FUnits->addItems(unitNames);
  // The current unit's position in kListUnits selects the entry; for example, unCM selects
  // position 1.
  FUnits->setCurrentIndex(static_cast<int>(std::ranges::find(kListUnits, current) - kListUnits.begin()));
  auto* form = new QFormLayout(this);
  form->addRow(languages.Text(TMVLangText::MVTCurUnits), FUnits);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(languages.Text(TMVLangText::MVTbutok));
  buttons->button(QDialogButtonBox::Cancel)->setText(languages.Text(TMVLangText::MVTbutcancel));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

// A negative index, meaning nothing is selected, is read as position 0, millimetres.
TMVUnits TFSelUnits::Units() const { return kListUnits[static_cast<size_t>(std::max(0, FUnits->currentIndex()))]; }
