/*
 * Shows a finished preflight's problems in a read-only table, one row per problem in the
 * preflight's order, under a summary line. Choosing a row by activating it or by pressing the Show
 * button hands the stored problem to OnShow. RunPreflight runs the check under a progress dialog
 * tied to the job. LabelOnPaper turns a problem's row and column into the label's rectangle on its
 * page.
 */
#include "print/ui/preflight_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/custom_lab.h"
#include "platform/language_file.h"
#include "print/preflight/preflight.h"
#include "print/print_job.h"
#include "print/sheet_grid.h"
#include "print/ui/print_progress.h"

// FProblems is declared before FTable, so it is already filled when the table is built with one
// row per problem and six columns.
TFPreflight::TFPreflight(const TMVPreflight& preflight, const TMVLanguages& languages, QWidget* parent)
    : QDialog(parent),
      FProblems(preflight.Problems()),
      FTable(new QTableWidget(static_cast<int>(FProblems.size()), 6, this)),
      FSummary(new QLabel(this)),
      FShow(new QPushButton(languages.Text(TMVLangText::MvPfShow), this)) {
  setObjectName(QStringLiteral("Preflight"));
  setWindowTitle(languages.Text(TMVLangText::MVTprcheck));
  resize(820, 420);
  const auto labels = preflight.Labels();
  const auto count = static_cast<int64_t>(FProblems.size());
  FSummary->setObjectName(QStringLiteral("Summary"));
  using T = TMVLangText;
  // The summary's wording depends on the count: none, one or many. The "many" text takes the label
  // count and then the problem count as its two arguments.
  FSummary->setText(count == 0   ? languages.Text(T::MvPfClean).arg(labels)
                    : count == 1 ? languages.Text(T::MvPfOne).arg(labels)
                                 : languages.Text(T::MvPfMany).arg(labels).arg(count));
  FTable->setObjectName(QStringLiteral("Problems"));
  FTable->setHorizontalHeaderLabels({languages.Text(T::MvPfRecord), languages.Text(T::MvPfLabel),
                                     languages.Text(T::MvPfPage), languages.Text(T::MvPfElement),
                                     languages.Text(T::MvPfProblem), languages.Text(T::MvPfDetail)});
  FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTable->setSelectionMode(QAbstractItemView::SingleSelection);
  FTable->verticalHeader()->hide();
  FTable->horizontalHeader()->setStretchLastSection(true);
  for (int row = 0; row < FTable->rowCount(); ++row) {
    // Table row r shows FProblems[r]. ShowChosen maps a selected row straight back by this index,
    // which holds while the rows keep this order.
    const TMVPreflightProblem& p = FProblems[static_cast<size_t>(row)];
    const QStringList cells{QString::number(p.Record), QString::number(p.Label),
                            QString::number(p.Page),   p.Element,
                            ProblemName(p.Kind),       p.Detail};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      // The three numeric columns, record, label and page, are right-aligned.
      if (column < 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      FTable->setItem(row, column, item);
    }
  }
  FTable->resizeColumnsToContents();
  // With no problems the table and the Show button are hidden, and only the summary remains.
  FTable->setVisible(count > 0);
  FShow->setObjectName(QStringLiteral("Show"));
  // Show is enabled only while a row is selected; the selection handler below keeps it in step.
  FShow->setEnabled(false);
  connect(FShow, &QPushButton::clicked, this, &TFPreflight::ShowChosen);
  connect(FTable, &QTableWidget::itemSelectionChanged, this,
          [this] { FShow->setEnabled(!FTable->selectedItems().isEmpty()); });
  connect(FTable, &QTableWidget::itemActivated, this, &TFPreflight::ShowChosen);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(languages.Text(T::MvExit));
  buttons->addButton(FShow, QDialogButtonBox::ActionRole);
  FShow->setVisible(count > 0);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FSummary);
  layout->addWidget(FTable, 1);
  layout->addWidget(buttons);
  if (count == 0) {
    // Nothing to list: the message alone, in a box of its size.
    layout->addStretch();
    // The box shrinks to the message's size but is at least 360 pixels wide.
    resize(minimumSizeHint().expandedTo(QSize(360, 0)));
  }
}

void TFPreflight::ShowChosen() {
  const QList<QTableWidgetItem*> chosen = FTable->selectedItems();
  // Selection is single and by whole rows, so the first selected item gives the problem's row.
  // Nothing happens without a selection or without a receiver.
  if (chosen.isEmpty() || !OnShow) return;
  OnShow(FProblems[static_cast<size_t>(chosen.front()->row())]);
}

bool RunPreflight(TMVPreflight& preflight, TMVPrintJob& job, const TMVLanguages& languages, QWidget* parent,
                  int showAfterMs) {
  // The progress dialog lives for the whole run. A run that finishes but was cancelled still gives
  // false, because Cancelled is asked after Run returns.
  TFPrintProgress progress(job, languages, parent, showAfterMs);
  progress.setWindowTitle(languages.Text(TMVLangText::MVTprcheck));
  return preflight.Run() && !progress.Cancelled();
}

TRect LabelOnPaper(const TMVCustomLab& lab, const TMVPreflightProblem& problem) {
  // The preview's pages place labels as its page target does: shifted by
  // the printer margins of the label's print settings.
  const TMVLabelPlacer placer(lab, {lab.PrintInfo().FMaLeft, lab.PrintInfo().FMaTop});
  return placer.LabelRect(problem.Row, problem.Col);
}
