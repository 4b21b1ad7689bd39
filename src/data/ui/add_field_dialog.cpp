/*
 * Builds the add-field dialog and maps its type list back to catalogue type codes. The constructor
 * adds one list entry per allowed code and records that code in FCodes at the same position. This
 * lets TypeCode turn a list index into a code even when a linked table skips some codes. The size
 * box is enabled or disabled on each change of type, and it is enabled only for text.
 */
#include "data/ui/add_field_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <array>

#include "data/data_definition.h"
#include "model/binding/field_type.h"
#include "platform/help_topic.h"
#include "platform/language_file.h"

namespace {
// The list text of each type code, in code order.
constexpr std::array kTypeTexts{TMVLangText::MVTfofieldtext,     TMVLangText::MVTfofieldinteger,
                                TMVLangText::MVTfofielddate,     TMVLangText::MVTfofieldnote,
                                TMVLangText::MVTfofieldecimal,   TMVLangText::MVTfofieldimage,
                                TMVLangText::MVTfofieldcurrency, TMVLangText::MVTfofieldyesno};
}  // namespace

// Gives an empty string for a code outside 0..FieldTypeCodeCount-1, so the lookup never leaves the
// table. For example, code 3 gives the note text.
QString FieldTypeText(const TMVLanguages& languages, int typeCode) {
  if (typeCode < 0 || typeCode >= FieldTypeCodeCount) return {};
  return languages.Text(kTypeTexts[static_cast<size_t>(typeCode)]);
}

TFAddField::TFAddField(const TMVLanguages& languages, bool linkedTable, QWidget* parent)
    : QDialog(parent),
      EdFieldName(new QLineEdit(languages.Text(TMVLangText::MVTfonewfield), this)),
      CBoxFieldType(new QComboBox(this)),
      SESize(new QSpinBox(this)) {
  SetHelpTopic(this, THelpTopic::DefiningData);
  setWindowTitle(languages.Text(TMVLangText::MVTfoaddfield));
  EdFieldName->setObjectName(QStringLiteral("EdFieldName"));
  CBoxFieldType->setObjectName(QStringLiteral("CBoxFieldType"));
  SESize->setObjectName(QStringLiteral("SESize"));
  for (int code = 0; code < FieldTypeCodeCount; ++code) {
    // Codes refused by TypeAllowedInLinkedTable are left out, so for a linked table a list
    // position and its code can differ.
    if (linkedTable && !TypeAllowedInLinkedTable(code)) continue;
    CBoxFieldType->addItem(FieldTypeText(languages, code));
    FCodes.push_back(code);
  }
  SESize->setRange(1, kMaxTextSize);
  SESize->setValue(kDefaultTextSize);
  connect(CBoxFieldType, &QComboBox::currentIndexChanged, this, [this] { SESize->setEnabled(TypeCode() == tcText); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(languages.Text(TMVLangText::MvOK));
  buttons->button(QDialogButtonBox::Cancel)->setText(languages.Text(TMVLangText::MvCancel));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* form = new QFormLayout(this);
  form->addRow(languages.Text(TMVLangText::MVTfonamefield), EdFieldName);
  form->addRow(languages.Text(TMVLangText::MVTfofieldtype), CBoxFieldType);
  form->addRow(languages.Text(TMVLangText::MVTfofieldsize), SESize);
  form->addRow(buttons);
  // The default name starts selected, so typing replaces it.
  EdFieldName->selectAll();
  EdFieldName->setFocus();
}

QString TFAddField::FieldName() const { return EdFieldName->text(); }

// currentIndex is -1 when nothing is chosen and is clamped to 0. at() throws if FCodes is empty.
int TFAddField::TypeCode() const { return FCodes.at(static_cast<size_t>(std::max(CBoxFieldType->currentIndex(), 0))); }

int TFAddField::Size() const { return SESize->value(); }
