/*
 * Runs the print preview: a toolbar of page, fit, zoom, print, save, check and exit commands above
 * a scroll box that holds a sheet carrying the paper box. The shared state is FPageIdx, where 0 or
 * less means no pages, together with FState, FZoom and FFitted. Each navigation or mode change
 * ends in ShowCurrent, which fetches the page (and the following page in two-page view) from
 * FPages, then calls FitPaper to size and place the paper box and UpdateButtons to enable the
 * commands. Printing and checking go through handlers set from outside, and saving exports the
 * current page in a chosen format.
 */
#include "print/ui/preview_window.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "model/front_end.h"
#include "platform/help_topic.h"
#include "platform/language_file.h"
#include "print/preview_pages.h"
#include "print/ui/paper_box.h"
#include "surface/mv_exception.h"
#include "surface/picture.h"
#include "surface/picture_export.h"

namespace {
// The choice of formats, vectors first where the metafile would stand.
const QString kSaveFilter =
    QStringLiteral("PDF (*.pdf);;SVG (*.svg);;Bitmap (*.bmp);;Jpeg (*.jpg);;GIF (*.gif);;PNG (*.png)");

// What the quantity field did to the records, so nobody wonders why a
// record is missing from the pages; hidden when it did nothing unusual.
QLabel* QuantityNotes(const TMVPrintJob& job, const TMVLanguages& languages) {
  // Skipped records come first, as their count followed by the "skipped" text, then the job's own
  // notes one to a line.
  QStringList lines = job.QuantityNotes();
  if (job.QuantitySkipped() > 0)
    lines.prepend(QStringLiteral("%1 %2").arg(job.QuantitySkipped()).arg(languages.Text(TMVLangText::MvPrwSkipped)));
  auto* notes = new QLabel(lines.join(QLatin1Char('\n')));
  notes->setObjectName(QStringLiteral("QuantityNotes"));
  notes->setWordWrap(true);
  notes->setContentsMargins(6, 4, 6, 4);
  // The label still goes into the layout, but it is hidden when there is nothing to report.
  if (lines.isEmpty()) notes->hide();
  return notes;
}
}  // namespace

TMvPrw::TMvPrw(TMVPreviewPages& pages, const TMVLanguages& languages, TMVFrontEnd& frontEnd, QWidget* parent)
    : QDialog(parent), FPages(pages), FLanguages(languages), FFrontEnd(frontEnd) {
  SetHelpTopic(this, THelpTopic::Printing);
  setObjectName(QStringLiteral("MvPrw"));
  setWindowTitle(languages.Text(TMVLangText::MvPrintPr));
  resize(900, 700);
  auto* bar = new QToolBar(this);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Commands are later found by object name through Command and placed on the toolbar by their
  // position in actions(), so the order in which they are added here is the toolbar's order.
  AddCommand("First", QStringLiteral("|<"), QStringLiteral("First page"), &TMvPrw::First)->setShortcut(Qt::Key_Home);
  AddCommand("Prior", QStringLiteral("<"), QStringLiteral("Previous page"), &TMvPrw::Prior)
      ->setShortcut(Qt::Key_PageUp);
  FPageDisplay = new QLineEdit(this);
  FPageDisplay->setObjectName(QStringLiteral("PageDisplay"));
  FPageDisplay->setToolTip(QStringLiteral("Page shown - pages; type a page number to go there"));
  FPageDisplay->setAlignment(Qt::AlignCenter);
  FPageDisplay->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000 - 0000000")));
  connect(FPageDisplay, &QLineEdit::returnPressed, this, &TMvPrw::PageTyped);
  AddCommand("Next", QStringLiteral(">"), QStringLiteral("Next page"), &TMvPrw::Next)->setShortcut(Qt::Key_PageDown);
  AddCommand("Last", QStringLiteral(">|"), QStringLiteral("Last page"), &TMvPrw::Last)->setShortcut(Qt::Key_End);
  // fit(state) builds a slot that switches to that visual state. The fit commands need one because
  // AddCommand connects only member slots that take no arguments.
  const auto fit = [this](TMVVisualState state) { return [this, state] { SetState(state); }; };
  const QString onePage = languages.Text(TMVLangText::MvFitOnePage);
  const QString width = languages.Text(TMVLangText::MvFitWidth);
  const QString twoPages = languages.Text(TMVLangText::MvFitTwoPage);
  for (const auto& [name, text, state] : {std::tuple{"FitOnePage", onePage, TMVVisualState::vsOnePage},
                                          std::tuple{"FitWidth", width, TMVVisualState::vsWidth},
                                          std::tuple{"FitTwoPage", twoPages, TMVVisualState::vsTwoPage}}) {
    QAction* action = AddCommand(name, text, text, nullptr);
    connect(action, &QAction::triggered, this, fit(state));
  }
  AddCommand("ZoomOut", QStringLiteral("-"), QStringLiteral("Zoom out"), &TMvPrw::ZoomOut);
  AddCommand("ZoomIn", QStringLiteral("+"), QStringLiteral("Zoom in"), &TMvPrw::ZoomIn);
  AddCommand("Print", languages.Text(TMVLangText::MVTprprint), languages.Text(TMVLangText::MVTprprint), &TMvPrw::Print);
  AddCommand("Save", languages.Text(TMVLangText::MVTfisave), languages.Text(TMVLangText::MVTfisave), &TMvPrw::Save);
  AddCommand("Check", languages.Text(TMVLangText::MVTprcheck), QStringLiteral("Check every label before printing"),
             &TMvPrw::Check);
  const QString exit = languages.Text(TMVLangText::MvExit);
  AddCommand("Exit", exit, exit, nullptr)->setShortcut(Qt::Key_Escape);
  connect(Command("Exit"), &QAction::triggered, this, &QDialog::reject);
  // Positions 0 and 1 are First and Prior, 2 and 3 are Next and Last, 4 to 6 are the three fits, 7
  // and 8 are zoom out and zoom in, and 9 onward are Print, Save, Check and Exit.
  const QList<QAction*> commands = actions();
  bar->addActions(commands.mid(0, 2));
  bar->addWidget(FPageDisplay);
  bar->addActions(commands.mid(2, 2));
  bar->addSeparator();
  bar->addActions(commands.mid(4, 3));
  bar->addSeparator();
  bar->addActions(commands.mid(7, 2));
  bar->addSeparator();
  bar->addActions(commands.mid(9));

  FScroll = new QScrollArea(this);
  FScroll->setObjectName(QStringLiteral("ScrollBox"));
  FScroll->setBackgroundRole(QPalette::Dark);
  // FSheet is the scroll area's widget and may be larger than the viewport. The paper box sits
  // inside it wherever FitPaper places it.
  FSheet = new QWidget;
  FPaperBox = new TMVPaperBox(FSheet);
  FScroll->setWidget(FSheet);
  // Resizes of the scroll box reach eventFilter, which fits the paper again.
  FScroll->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(FScroll, 1);
  layout->addWidget(QuantityNotes(pages.Job(), languages));

  // Only a job with pages starts on page 1, fitted as one page. The rest of the window treats an
  // FPageIdx of 0 or less as having no pages.
  if (Total() > 0) {
    FPageIdx = 1;
    FState = TMVVisualState::vsOnePage;
  }
  ShowCurrent();
}

TMvPrw::~TMvPrw() = default;

QAction* TMvPrw::AddCommand(const char* name, const QString& caption, const QString& hint, void (TMvPrw::*slot)()) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QLatin1String(name));
  action->setToolTip(hint);
  addAction(action);
  // A null slot leaves the action for the caller to connect, as the fit commands and Exit do.
  if (slot) connect(action, &QAction::triggered, this, slot);
  return action;
}

QAction* TMvPrw::Command(const char* name) const { return findChild<QAction*>(QLatin1String(name)); }

void TMvPrw::SetPrintHandler(std::function<void()> print) {
  FPrint = std::move(print);
  UpdateButtons();
}

void TMvPrw::SetCheckHandler(std::function<void()> check) {
  FCheck = std::move(check);
  UpdateButtons();
}

void TMvPrw::Check() {
  if (FCheck) FCheck();
}

void TMvPrw::ShowLabel(int pageNo, const TRect& label) {
  // FState is changed directly, so the ShowCurrent inside GoToPage shows the page and fits the box
  // for one-page view in a single pass.
  if (FState == TMVVisualState::vsTwoPage) FState = TMVVisualState::vsOnePage;
  GoToPage(pageNo);
  // GoToPage clamps the number, so for a page out of range FPageIdx differs from pageNo and no
  // mark is set.
  if (!FShown || FPageIdx != pageNo) return;
  // The page's picture is a tenth of the paper's size in 1/100 mm.
  const double width = FShown->Width() * 10.0;
  const double height = FShown->Height() * 10.0;
  // For example, a picture 2100 wide is 21000 hundredths of a mm, so a label at Left 1000 and 6300
  // wide becomes x 0.048 with a width of 0.3 of the paper.
  FPaperBox->MarkLabel(QRectF(label.Left / width, label.Top / height, label.Width() / width, label.Height() / height));
}

int TMvPrw::Total() const { return FPages.TotalPages(); }

void TMvPrw::GoToPage(int pageNo) {
  if (Total() <= 0) return;
  // Total is at least 1 here, so for example 0 becomes 1, and 99 becomes 12 when there are 12
  // pages.
  FPageIdx = std::clamp(pageNo, 1, Total());
  ShowCurrent();
}

void TMvPrw::First() { GoToPage(1); }

// Two-page view steps back two pages unless the current page is 2 or lower; for example, 5 goes to
// 3 and 2 goes to 1.
void TMvPrw::Prior() { GoToPage(FPageIdx - (TwoPages() && FPageIdx > 2 ? 2 : 1)); }

// Two-page view steps forward two pages only while FPageIdx + 1 < Total. With 10 pages, 7 goes to
// 9, and 9 goes to 10.
void TMvPrw::Next() { GoToPage(FPageIdx + (TwoPages() && FPageIdx + 1 < Total() ? 2 : 1)); }

// In two-page view the last spread starts one page before the end; with 10 pages it is page 9,
// which shows pages 9 and 10 together.
void TMvPrw::Last() { GoToPage(TwoPages() && Total() > 1 ? Total() - 1 : Total()); }

void TMvPrw::PageTyped() {
  // The number before " - " is the page asked for; anything else puts the
  // display back.
  bool ok = false;
  // The text before the first '-' is taken, so "7 - 12" gives 7. Text with no number fails, and
  // ShowCurrent then writes the page and total back.
  const int pageNo = FPageDisplay->text().section(QLatin1Char('-'), 0, 0).trimmed().toInt(&ok);
  if (ok)
    GoToPage(pageNo);
  else
    ShowCurrent();
}

void TMvPrw::SetState(TMVVisualState state) {
  // Without pages the state is left unchanged.
  if (Total() <= 0) return;
  FState = state;
  ShowCurrent();
}

void TMvPrw::ZoomIn() {
  // The zoom moves by 20 percentage points, for example from 100 to 120. FitPaper then scales
  // FFitted, the last fitted box, by it.
  FZoom += kZoomStep;
  SetState(TMVVisualState::vsZoom);
}

void TMvPrw::ZoomOut() {
  FZoom -= kZoomStep;
  SetState(TMVVisualState::vsZoom);
}

void TMvPrw::Print() {
  if (FPrint) FPrint();
}

void TMvPrw::ShowCurrent() {
  if (FPageIdx <= 0) {
    FShown.reset();
    FPaperBox->ShowNothing();
    FPageDisplay->clear();
  } else {
    // FShown is kept for ShowLabel and SavePage. The right page is fetched only in two-page view
    // and only when a following page exists.
    FShown = FPages.ShowPage(FPageIdx);
    std::shared_ptr<const TMVPicture> right;
    if (TwoPages() && FPageIdx < Total()) right = FPages.ShowPage(FPageIdx + 1);
    FPaperBox->ShowPages(FShown, std::move(right), TwoPages());
    FPageDisplay->setText(QStringLiteral("%1 - %2").arg(FPageIdx).arg(Total()));
  }
  FitPaper();
  UpdateButtons();
}

void TMvPrw::FitPaper() {
  // While CheckPaper is set, a nested FitPaper returns at once and the paper box skips painting
  // while it is moved and resized.
  if (FPaperBox->CheckPaper) return;
  FPaperBox->CheckPaper = true;
  TMVPaperFit fit;
  fit.State = FState;
  // With no page shown, a page size of 1 by 1 keeps FitPaperBox's proportions defined.
  fit.Page = FShown ? QSize(FShown->Width(), FShown->Height()) : QSize(1, 1);
  fit.Box = FScroll->maximumViewportSize();
  fit.ScrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  fit.Fitted = FFitted;
  fit.Zoom = FZoom;
  // A scroll box smaller than the margins still gets a box of a pixel.
  QRect box = FitPaperBox(fit);
  box.setSize(box.size().expandedTo(QSize(1, 1)));
  // The fitting states record their box in FFitted and set the zoom back to 100, so a later zoom
  // starts from the last fit; a 600-pixel fit at zoom 120 gives 720.
  if (FState == TMVVisualState::vsOnePage || FState == TMVVisualState::vsWidth || FState == TMVVisualState::vsTwoPage) {
    FFitted = box.size();
    FZoom = 100;
  }
  // The sheet is at least as large as the viewport and grows to reach the box's far edges, so the
  // scroll bars can reach every part of a zoomed box.
  FSheet->resize(std::max(fit.Box.width(), box.right() + 1), std::max(fit.Box.height(), box.bottom() + 1));
  FPaperBox->setGeometry(box);
  FPaperBox->CheckPaper = false;
  FPaperBox->update();
}

void TMvPrw::UpdateButtons() {
  const bool pages = FPageIdx > 0;
  const int total = Total();
  // The end is reached on the last page, or in two-page view on the next-to-last, whose spread
  // already shows the last page.
  const bool atEnd = FPageIdx >= total || (TwoPages() && FPageIdx + 1 >= total);
  Command("First")->setEnabled(pages && FPageIdx > 1);
  Command("Prior")->setEnabled(pages && FPageIdx > 1);
  Command("Next")->setEnabled(pages && !atEnd);
  Command("Last")->setEnabled(pages && !atEnd);
  FPageDisplay->setEnabled(pages);
  for (const char* name : {"FitOnePage", "FitWidth", "FitTwoPage", "Save"}) Command(name)->setEnabled(pages);
  // Zooming is offered only outside two-page view, within the limits of CanZoomOut and CanZoomIn.
  Command("ZoomOut")->setEnabled(pages && !TwoPages() && CanZoomOut(FZoom));
  Command("ZoomIn")->setEnabled(pages && !TwoPages() && CanZoomIn(FZoom));
  Command("Print")->setEnabled(pages && FPrint != nullptr);
  // Check needs only a handler, not any pages.
  Command("Check")->setEnabled(FCheck != nullptr);
}

bool TMvPrw::eventFilter(QObject* watched, QEvent* event) {
  // The resize is still passed on to QDialog after the paper is fitted.
  if (watched == FScroll && event->type() == QEvent::Resize) FitPaper();
  return QDialog::eventFilter(watched, event);
}

void TMvPrw::Save() {
  const QString fileName = FFrontEnd.ChooseFile(TMVFileChoice::fcSave, SaveFolder, kSaveFilter);
  if (!fileName.isEmpty()) SavePage(fileName);
}

bool TMvPrw::SavePage(QString fileName) {
  if (!FShown) return false;
  // A name without a suffix gets ".png", and the suffix then chooses the format.
  if (QFileInfo(fileName).suffix().isEmpty()) fileName += QStringLiteral(".png");
  const std::optional<TMVPageFormat> format = PageFormatOf(fileName);
  if (!format) {
    FFrontEnd.ShowError(QStringLiteral("%1 is none of the formats offered").arg(fileName));
    return false;
  }
  // When MayWriteOver returns false the save stops before anything is written.
  if (!MayWriteOver(FFrontEnd, FLanguages, fileName)) return false;
  int quality = 80;
  if (*format == TMVPageFormat::pfJpeg) {
    // Closing the box gives back its default, as the question proposes it.
    const QString answer = FFrontEnd
                               .AnswerQuestion(QString(), QStringLiteral("Compression"),
                                               QStringLiteral("Compression Quality (1..100)"), QStringLiteral("80"))
                               .value_or(QStringLiteral("80"));
    bool ok = false;
    // The answer is read as an integer after trimming, so " 90 " gives 90.
    quality = answer.trimmed().toInt(&ok);
    if (!ok) {
      FFrontEnd.ShowError(QStringLiteral("'%1' is not a valid integer value").arg(answer));
      return false;
    }
  }
  QString why;
  try {
    // The whole picture is exported. A failure comes back as a returned message or as an
    // EMvException, and both end in the same error message.
    why = SavePicture(*FShown, {0, 0, FShown->Width(), FShown->Height()}, fileName, *format, quality);
  } catch (const EMvException& e) {
    why = e.Message();
  }
  if (!why.isEmpty()) {
    FFrontEnd.ShowError(QStringLiteral("Cannot write %1: %2").arg(fileName, why));
    return false;
  }
  return true;
}
