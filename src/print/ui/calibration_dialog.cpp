/*
 * Builds the calibration dialog for one printer and keeps its two text lines current. The four
 * spin edits hold where each cross was measured, and any change runs ShowResult. ShowResult passes
 * the targets, the measurements and FPrintedWith to CalibrationFromCrosses, then shows either the
 * offsets and scales or the refusal in red. Save stores the computed calibration in the
 * environment's options and writes them at once, and Reset removes the printer's entry. Printing
 * the calibration page through the handler re-reads the kept calibration into FPrintedWith,
 * because the measurements from the new page went through it.
 */
#include "print/ui/calibration_dialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/float_edit.h"
#include "model/front_end.h"
#include "platform/environment.h"
#include "platform/help_topic.h"
#include "platform/language_file.h"
#include "print/calibration.h"

namespace {
using T = TMVLangText;

// Any paper the sheets know fits; a reading beyond it is a typing error the
// calibration's own limits then refuse.
constexpr double kMaxMeasure = 2000;

// Two values with two decimals each; for example 12.5 and 3 give "12.50, 3.00". Used for targets,
// offsets and scales.
QString Pair(double a, double b) {
  return QStringLiteral("%1, %2").arg(QString::number(a, 'f', 2), QString::number(b, 'f', 2));
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  // With auto-default off, no button becomes the dialog's default when it gets focus, so Return
  // typed into a spin edit does not press Save or Close.
  button->setAutoDefault(false);
  return button;
}
}  // namespace

TFCalibration::TFCalibration(const QString& printer, TMVEnvironment& environment, std::pair<QPointF, QPointF> crosses,
                             const TMVLanguages& languages, TMVFrontEnd& frontEnd, QWidget* parent)
    : QDialog(parent),
      FPrinter(printer),
      FEnvironment(environment),
      FCrosses(crosses),
      FLanguages(languages),
      FFrontEnd(frontEnd),
      FPrintedWith(KeptCalibration(nullptr).value_or(TMVCalibration{})) {
  setObjectName(QStringLiteral("Calibration"));
  SetHelpTopic(this, THelpTopic::Printing);
  setWindowTitle(languages.Text(T::MvCalCaption));
  setMinimumWidth(540);
  auto* printerName = new QLabel(printer, this);
  printerName->setObjectName(QStringLiteral("Printer"));
  FKept = new QLabel(this);
  FKept->setObjectName(QStringLiteral("Kept"));
  FKept->setWordWrap(true);
  auto* head = new QFormLayout;
  head->addRow(languages.Text(T::MVTprprinter), printerName);
  head->addRow(languages.Text(T::MvCalCurrent), FKept);

  auto* printPage = Button(this, "PrintPage", languages.Text(T::MvCalPrintPage));
  auto* printOutlines = Button(this, "PrintOutlines", languages.Text(T::MvCalPrintOutlines));
  connect(printPage, &QPushButton::clicked, this, [this] { PrintPage(false); });
  connect(printOutlines, &QPushButton::clicked, this, [this] { PrintPage(true); });
  auto* prints = new QHBoxLayout;
  prints->addWidget(printPage);
  prints->addWidget(printOutlines);
  prints->addStretch();

  auto* measured = new QGroupBox(languages.Text(T::MvCalMeasured), this);
  auto* grid = new QGridLayout(measured);
  grid->addWidget(new QLabel(QStringLiteral("X"), measured), 0, 1, Qt::AlignCenter);
  grid->addWidget(new QLabel(QStringLiteral("Y"), measured), 0, 2, Qt::AlignCenter);
  // Each row's caption shows its cross's target, and its edits start at that target. An untouched
  // dialog therefore reads as a page printed exactly where meant.
  const QPointF targets[2] = {crosses.first, crosses.second};
  for (int cross = 0; cross < 2; ++cross) {
    const QString caption = QStringLiteral("%1 %2 (%3 %4)")
                                .arg(languages.Text(T::MvCalCross))
                                .arg(cross + 1)
                                .arg(languages.Text(T::MvCalTarget), Pair(targets[cross].x(), targets[cross].y()));
    grid->addWidget(new QLabel(caption, measured), cross + 1, 0);
    for (int axis = 0; axis < 2; ++axis) {
      auto* edit = new TMvSpinEditFloat(measured);
      // The names run Cross1X, Cross1Y, Cross2X, Cross2Y, which is the order of FMeasures and of
      // Measure(i).
      edit->setObjectName(QStringLiteral("Cross%1%2").arg(cross + 1).arg(axis == 0 ? 'X' : 'Y'));
      edit->SetDigits(2);
      edit->SetIncrement(0.1);
      edit->SetMinValue(0);
      edit->SetMaxValue(kMaxMeasure);
      // Room for the widest reading, four digits and two decimals, plus 32 pixels.
      edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 32);
      edit->SetValue(axis == 0 ? targets[cross].x() : targets[cross].y());
      // Every change recomputes the result, so a refusal shows while the user types and not only
      // at Save.
      connect(edit, &TMvSpinEditFloat::Changed, this, &TFCalibration::ShowResult);
      grid->addWidget(edit, cross + 1, axis + 1);
      // The slot is cross * 2 + axis: for example, cross 1's Y is slot 1 and cross 2's X is slot
      // 2.
      FMeasures[cross * 2 + axis] = edit;
    }
  }
  FResult = new QLabel(this);
  FResult->setObjectName(QStringLiteral("Result"));
  FResult->setWordWrap(true);
  // A refusal's message or the note after a save takes a second line; the
  // room is kept from the start, so nothing is cut when the text grows.
  for (QLabel* text : {FKept, FResult}) text->setMinimumHeight(2 * text->fontMetrics().lineSpacing());
  auto* result = new QFormLayout;
  result->addRow(languages.Text(T::MvCalResult), FResult);

  auto* save = Button(this, "Save", languages.Text(T::MvCalSave));
  auto* reset = Button(this, "Reset", languages.Text(T::MvCalReset));
  auto* close = Button(this, "Close", languages.Text(T::MvPLClose));
  connect(save, &QPushButton::clicked, this, &TFCalibration::Save);
  connect(reset, &QPushButton::clicked, this, &TFCalibration::Reset);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save);
  buttons->addWidget(reset);
  buttons->addStretch();
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addLayout(prints);
  layout->addWidget(measured);
  layout->addLayout(result);
  layout->addStretch();
  layout->addLayout(buttons);
  ShowKept();
  ShowResult();
}

// A stored entry that Find refuses raises ECalibrationError. Its message goes to why when why is
// given, and the caller gets nothing, the same as when the printer has no entry.
std::optional<TMVCalibration> TFCalibration::KeptCalibration(QString* why) const {
  try {
    return FEnvironment.Options().Calibrations.Find(FPrinter);
  } catch (const ECalibrationError& e) {
    if (why) *why = e.Message();
    return std::nullopt;
  }
}

QString TFCalibration::Describe(const TMVCalibration& c) const {
  return QStringLiteral("%1 %2 mm; %3 %4 %")
      .arg(FLanguages.Text(T::MvCalOffset), Pair(c.OffsetX, c.OffsetY), FLanguages.Text(T::MvCalScale),
           Pair(c.ScaleX, c.ScaleY));
}

TMVCalibration TFCalibration::Computed() const {
  // FMeasures holds X then Y for each cross, so cross 0 reads slots 0 and 1 and cross 1 reads
  // slots 2 and 3.
  const auto measured = [this](int cross) {
    return QPointF(FMeasures[cross * 2]->Value(), FMeasures[cross * 2 + 1]->Value());
  };
  // Each target is followed by its measurement, and the calibration the page was printed with
  // comes last.
  return CalibrationFromCrosses({FCrosses.first, measured(0), FCrosses.second, measured(1)}, FPrintedWith);
}

void TFCalibration::ShowKept() {
  QString why;
  const std::optional<TMVCalibration> kept = KeptCalibration(&why);
  // One of three texts: the kept calibration described, the refusal's message when the stored
  // entry was rejected, or the "none" text when the printer has no entry.
  FKept->setText(kept ? Describe(*kept) : why.isEmpty() ? FLanguages.Text(T::MvCalNone) : why);
}

void TFCalibration::ShowResult() {
  try {
    FResult->setText(Describe(Computed()));
    // An empty style sheet takes back the red left by an earlier refusal.
    FResult->setStyleSheet(QString());
  } catch (const ECalibrationError& e) {
    FResult->setText(e.Message());
    FResult->setStyleSheet(QStringLiteral("color: #c00000"));
  }
}

void TFCalibration::PrintPage(bool outlinesOnly) {
  // Nothing changes when no handler is set or when it printed nothing. The outline test is not the
  // page whose crosses are measured, so it leaves FPrintedWith as it is.
  if (!FPrint || !FPrint(outlinesOnly) || outlinesOnly) return;
  // The new page is the one the user measures next.
  FPrintedWith = KeptCalibration(nullptr).value_or(TMVCalibration{});
  ShowResult();
}

void TFCalibration::Save() {
  TMVCalibration c;
  try {
    // The calibration is computed again from the edits, and Set may refuse it too. Either refusal
    // is shown through the front end and returns before anything is written.
    c = Computed();
    FEnvironment.Options().Calibrations.Set(FPrinter, c);
  } catch (const ECalibrationError& e) {
    FFrontEnd.ShowError(e.Message());
    return;
  }
  WriteOptions();
  ShowKept();
  // The saved calibration with a note under it. The note stays until the next edit runs
  // ShowResult.
  FResult->setText(Describe(c) + QLatin1Char('\n') + FLanguages.Text(T::MvCalSaved));
}

void TFCalibration::Reset() {
  // Only the stored entry goes. FPrintedWith and the result line stay as they are, since the page
  // in hand was still printed with the old calibration.
  FEnvironment.Options().Calibrations.Remove(FPrinter);
  WriteOptions();
  ShowKept();
}

void TFCalibration::WriteOptions() {
  // A true return from Shutdown ends here. Otherwise the last recorded environment error is shown,
  // or a fixed message when none was recorded.
  if (FEnvironment.Shutdown()) return;
  const QStringList& errors = FEnvironment.Errors();
  FFrontEnd.ShowError(errors.isEmpty() ? QStringLiteral("program.ini cannot be written") : errors.last());
}
