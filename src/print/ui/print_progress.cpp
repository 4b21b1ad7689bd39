#include "print/ui/print_progress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/language_file.h"
#include "print/print_job.h"

namespace {
// Often enough for the Cancel button to answer at once, rarely enough to
// cost the job nothing measurable.
constexpr int kPollMs = 50;
}  // namespace

TFPrintProgress::TFPrintProgress(TMVPrintJob& job, const TMVLanguages& languages, QWidget* parent, int showAfterMs)
    : QDialog(parent), FJob(job), FPage(new QLabel(this)), FCancel(new QPushButton(this)), FShowAfterMs(showAfterMs) {
  setObjectName(QStringLiteral("PrintProgress"));
  setWindowTitle(languages.Text(TMVLangText::MVTprprint));
  // While it shows, the job's window takes no other command.
  setWindowModality(Qt::ApplicationModal);
  FPage->setObjectName(QStringLiteral("Page"));
  FPage->setMinimumWidth(220);
  FPage->setAlignment(Qt::AlignCenter);
  FCancel->setObjectName(QStringLiteral("Cancel"));
  FCancel->setText(languages.Text(TMVLangText::MvCancel));
  connect(FCancel, &QPushButton::clicked, this, &TFPrintProgress::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FPage);
  layout->addWidget(FCancel, 0, Qt::AlignCenter);
  job.OnPage = [this](int page, int pages) {
    FPage->setText(QStringLiteral("Page %1 of %2").arg(page).arg(pages));
    Poll();
  };
  job.OnCancel = [this] { return Poll(); };
}

TFPrintProgress::~TFPrintProgress() {
  FJob.OnPage = nullptr;
  FJob.OnCancel = nullptr;
}

void TFPrintProgress::reject() {
  FCancelled = true;
  FCancel->setEnabled(false);
}

bool TFPrintProgress::Poll() {
  // Counted from the first page, not from the questions asked before it.
  if (!FRunning.isValid()) FRunning.start();
  if (!isVisible() && FRunning.elapsed() >= FShowAfterMs) show();
  if (!FSincePoll.isValid() || FSincePoll.elapsed() >= kPollMs) {
    FSincePoll.start();
    // Until the dialog shows, the user's clicks wait: they could start a
    // second job inside this one.
    QCoreApplication::processEvents(isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  }
  return FCancelled;
}
