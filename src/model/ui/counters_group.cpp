/*
 * A group box that edits a label's counters: a list of names beside edit fields and Add, Save and
 * Delete buttons. Fill rebuilds the list from the label, selecting a row shows that counter, and
 * Save writes the fields back into the selected counter or, after Add, a new one. FListed mutes
 * row changes during rebuilds.
 */
#include "model/ui/counters_group.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/float_edit.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "model/ui/number_edits.h"

namespace {
constexpr TMVValueLimits kStepLimits{1, 1000};

// Accepts only integer text; the validator is owned by the edit.
QLineEdit* IntegerEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setValidator(new QIntValidator(edit));
  return edit;
}

// An empty field is "none" (-1).
int32_t Optional(const QLineEdit* edit) { return edit->text().trimmed().isEmpty() ? -1 : edit->text().toInt(); }
// The reverse: -1 shows as an empty field.
QString Optional(int32_t value) { return value == -1 ? QString() : QString::number(value); }
}  // namespace

TCountersGroup::TCountersGroup(TMVCustomLab& lab, const TMVLanguageFile& texts, QWidget* parent)
    : QGroupBox(texts.Text(TMVLangText::MvPLCounters), parent), FLab(lab), FTexts(texts) {
  using T = TMVLangText;
  setObjectName(QStringLiteral("Counters"));
  FList = new QListWidget(this);
  FList->setObjectName(QStringLiteral("CounterList"));
  FName = new QLineEdit(this);
  FName->setObjectName(QStringLiteral("CounterName"));
  FFrom = IntegerEdit(this, "CounterFrom");
  FTo = IntegerEdit(this, "CounterTo");
  FStep = MakeCountEdit(this, "CounterStep", kStepLimits);
  FFormat = new QLineEdit(this);
  FFormat->setObjectName(QStringLiteral("CounterFormat"));
  FBefore = IntegerEdit(this, "NumBefore");
  FAfter = IntegerEdit(this, "NumAfter");
  auto* fields = new QFormLayout;
  fields->addRow(texts.Text(T::MvLDName), FName);
  fields->addRow(texts.Text(T::MvPLCounterFrom), FFrom);
  fields->addRow(texts.Text(T::MvPLCounterTo), FTo);
  fields->addRow(texts.Text(T::MvPLCounterStep), FStep);
  fields->addRow(texts.Text(T::MvPLCounterFormat), FFormat);
  fields->addRow(texts.Text(T::MvPLNumBefore), FBefore);
  fields->addRow(texts.Text(T::MvPLNumAfter), FAfter);
  auto* buttons = new QVBoxLayout;
  // Each button is named for lookup and calls the given member on click.
  const auto button = [&](TMVLangText text, const char* name, void (TCountersGroup::*action)()) {
    auto* b = new QPushButton(texts.Text(text), this);
    b->setObjectName(QLatin1String(name));
    connect(b, &QPushButton::clicked, this, action);
    buttons->addWidget(b);
  };
  button(T::MvLDAdd, "AddCounter", &TCountersGroup::Add);
  button(T::MvPLCounterSave, "SaveCounter", &TCountersGroup::Save);
  button(T::MvLDDelete, "DeleteCounter", &TCountersGroup::Delete);
  buttons->addStretch();
  auto* layout = new QGridLayout(this);
  layout->addWidget(FList, 0, 0);
  layout->addLayout(fields, 0, 1);
  layout->addLayout(buttons, 0, 2);
  layout->setColumnStretch(1, 1);

  // Ignored while FListed is false, so clearing or refilling the list does not overwrite the
  // fields.
  connect(FList, &QListWidget::currentRowChanged, this, [this] {
    if (FListed) Show(Selected());
  });
}

// List row 0 is counter 1.
TMVCounter* TCountersGroup::Selected() const { return FLab.GetCounter(FList->currentRow() + 1); }

void TCountersGroup::Fill() {
  // Muted so the row changes from clear and addItem are ignored; the first row is then shown
  // explicitly.
  FListed = false;
  FList->clear();
  for (int i = 1; i <= FLab.CounterCount(); ++i) FList->addItem(FLab.GetCounter(i)->Name());
  FListed = true;
  FList->setCurrentRow(FList->count() > 0 ? 0 : -1);
  Show(Selected());
}

void TCountersGroup::Show(const TMVCounter* counter) {
  // Resets FAdding, so showing any counter ends an Add in progress.
  FAdding = false;
  FName->setText(counter ? counter->Name() : QString());
  // With no counter the fields show 0, 0, step 1 and empty text.
  FFrom->setText(QString::number(counter ? counter->NumFrom() : 0));
  FTo->setText(QString::number(counter ? counter->NumTo() : 0));
  FStep->SetAsInteger(counter ? counter->Step() : 1);
  FFormat->setText(counter ? counter->Format() : QString());
  FBefore->setText(counter ? Optional(counter->NumBefore()) : QString());
  FAfter->setText(counter ? Optional(counter->NumAfter()) : QString());
}

void TCountersGroup::Add() {
  TMVFrontEnd* frontEnd = FLab.FrontEnd();
  if (!frontEnd) return;
  // At kMaxCounters only a message is shown and no name is asked.
  if (FLab.CounterCount() >= kMaxCounters) {
    frontEnd->ShowMessage(FTexts.Text(TMVLangText::MvPLTooManyCounters));
    return;
  }
  const std::optional<QString> name = frontEnd->AnswerQuestion(QString(), FTexts.Text(TMVLangText::MvPLAddCounter),
                                                               FTexts.Text(TMVLangText::MvLDName), QString());
  // A cancelled or blank answer adds nothing; otherwise the fields get the trimmed name and range
  // 1 to 10, keeping the step, format and before/after shown.
  if (!name || name->trimmed().isEmpty()) return;
  FName->setText(name->trimmed());
  FFrom->setText(QStringLiteral("1"));
  FTo->setText(QStringLiteral("10"));
  FAdding = true;
  Save();
}

void TCountersGroup::Save() {
  // FAdding decides between a new counter and the selected one.
  TMVCounter* counter = FAdding ? FLab.AddCounter() : Selected();
  if (!counter) return;
  counter->SetName(FName->text());
  // From and to are typed as 32-bit numbers.
  counter->SetNumFrom(FFrom->text().toInt());
  // Empty or unparsable text saves as 0.
  counter->SetNumTo(FTo->text().toInt());
  counter->SetStep(static_cast<int32_t>(FStep->Clamp(FStep->AsInteger())));
  counter->SetFormat(FFormat->text());
  counter->SetNumBefore(Optional(FBefore));
  counter->SetNumAfter(Optional(FAfter));
  FLab.SetModified(true);
  // The new counter is appended and selected while muted, so the selection does not reload the
  // fields.
  if (FAdding) {
    FAdding = false;
    FListed = false;
    FList->addItem(counter->Name());
    FList->setCurrentRow(FList->count() - 1);
    FListed = true;
  } else {
    FList->currentItem()->setText(counter->Name());
  }
}

void TCountersGroup::Delete() {
  TMVCounter* counter = Selected();
  TMVFrontEnd* frontEnd = FLab.FrontEnd();
  if (!counter || !frontEnd) return;
  // Only a yes removes the counter; Fill then rebuilds the list and selects the first row.
  if (frontEnd->Ask(FTexts.Text(TMVLangText::MvPLDeleteCounter), TMVQuestion::qsYesNo) != TMVAnswer::anYes) return;
  FLab.RemoveCounter(counter);
  FLab.SetModified(true);
  Fill();
}
