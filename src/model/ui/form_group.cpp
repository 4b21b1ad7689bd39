/*
 * Builds a titled group box that owns a form layout, adds the rows in the order given and lets
 * every field that is not fixed-size grow to the full width.
 */
#include "model/ui/form_group.h"

#include <QFormLayout>
#include <QGroupBox>

QGroupBox* FormGroup(QWidget* parent, const QString& title, std::initializer_list<std::pair<QString, QWidget*>> rows) {
  auto* group = new QGroupBox(title, parent);
  auto* form = new QFormLayout(group);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  for (const auto& [caption, field] : rows) {
    if (caption.isEmpty())
      form->addRow(field);
    else
      form->addRow(caption, field);
  }
  return group;
}
