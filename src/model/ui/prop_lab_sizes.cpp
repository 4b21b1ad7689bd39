/*
 * Builds the label sizes page and keeps it in step with the lab. Build creates the edits, the
 * radio pairs, the paper combo and the sheet miniature, lays them out in a grid, and connects each
 * control so that an edit writes straight into the lab's measure or print info and redraws the
 * miniature. DoFill works the other way: it loads every control from the measure and print info,
 * then shows the paper and the miniature. ChoosePaper and ShowPaperSize keep the paper combo, the
 * paper width and height edits and whether those edits are enabled in line with the measure's
 * paper name.
 */
#include "model/ui/prop_lab_sizes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "editor/float_edit.h"
#include "model/custom_lab.h"
#include "model/ui/form_group.h"
#include "model/ui/number_edits.h"
#include "model/ui/paper_combo.h"
#include "model/ui/sheet_miniature.h"
#include "platform/paper_sizes.h"

namespace {
// Reads an edit through ClampedValue and narrows the result to the float that the measure's length
// setters take.
float Float(const TMvSpinEditFloat* edit) { return static_cast<float>(edit->ClampedValue()); }
// Reads a count edit as an integer, passes it through the edit's own Clamp, and narrows it to int
// for the int32 setters.
int Count(const TMvSpinEditFloat* edit) { return static_cast<int>(edit->Clamp(edit->AsInteger())); }
}  // namespace

// printer may be null; SheetPictureOf then leaves the printable area out of the miniature.
TPropLabSizes::TPropLabSizes(TMVCustomLab& lab, const TMVLanguageFile& texts, const TMVPrinter* printer,
                             QWidget* parent)
    : TPropLabPage(lab, texts, parent), FPrinter(printer) {
  setObjectName(QStringLiteral("SizesPage"));
  Build();
}

// Read straight from the line edit: no signal of FName is connected, so typing a name never
// touches the measure.
QString TPropLabSizes::LabelName() const { return FName->text(); }

void TPropLabSizes::Build() {
  using T = TMVLangText;
  FName = new QLineEdit(this);
  FName->setObjectName(QStringLiteral("LabelName"));
  // Label and paper sizes share one set of limits and gaps use another; margins use a third, which
  // the inner circle edit also uses.
  FWidth = MakeLengthEdit(this, "Width", kSizeLimits);
  FHeight = MakeLengthEdit(this, "Height", kSizeLimits);
  FDiHor = MakeLengthEdit(this, "DiHor", kGapLimits);
  FDiVer = MakeLengthEdit(this, "DiVer", kGapLimits);
  FMarLeft = MakeLengthEdit(this, "MarLeft", kMarginLimits);
  FMarTop = MakeLengthEdit(this, "MarTop", kMarginLimits);
  FRows = MakeCountEdit(this, "Rows", kCountLimits);
  FColumns = MakeCountEdit(this, "Columns", kCountLimits);
  FPaper = new QComboBox(this);
  FPaper->setObjectName(QStringLiteral("Paper"));
  // ChoosePaper indexes PaperSizes() with the combo's index, so FillPaperCombo must list the
  // papers in that same order.
  FillPaperCombo(*FPaper, FTexts);
  FPaperWidth = MakeLengthEdit(this, "PaperWidth", kSizeLimits);
  FPaperHeight = MakeLengthEdit(this, "PaperHeight", kSizeLimits);
  FPortrait = new QRadioButton(Text(T::MvLDVertical), this);
  FPortrait->setObjectName(QStringLiteral("Portrait"));
  FLandscape = new QRadioButton(Text(T::MvLDHorizontal), this);
  FLandscape->setObjectName(QStringLiteral("Landscape"));
  FRectangular = new QRadioButton(Text(T::MvLDRectangular), this);
  FRectangular->setObjectName(QStringLiteral("Rectangular"));
  FCircular = new QRadioButton(Text(T::MvLDCircular), this);
  FCircular->setObjectName(QStringLiteral("Circular"));
  FInnerCircle = MakeLengthEdit(this, "InnerCircle", kMarginLimits);
  FMiniature = new TMVSheetMiniature(this);
  FMiniature->setObjectName(QStringLiteral("Miniature"));
  // The margin colour is taken only here, at build time.
  FMiniature->SetMarginColor(FLab.PrintInfo().MarginColor());
  // The step of each length edit follows the lab's units as they are at build time; the row and
  // column count edits are left out.
  for (TMvSpinEditFloat* edit :
       {FWidth, FHeight, FDiHor, FDiVer, FMarLeft, FMarTop, FPaperWidth, FPaperHeight, FInnerCircle})
    SetLengthStep(*edit, FLab.Units());

  // Radio buttons of two groups share a page: each pair gets its own group.
  for (auto [a, b] : {std::pair{FPortrait, FLandscape}, std::pair{FRectangular, FCircular}}) {
    auto* group = new QButtonGroup(this);
    group->addButton(a);
    group->addButton(b);
  }
  // Each radio pair sits in a margin-free row widget so that it fills a single form row like the
  // other controls.
  auto* orientation = new QWidget(this);
  auto* orientationRow = new QHBoxLayout(orientation);
  orientationRow->setContentsMargins(0, 0, 0, 0);
  orientationRow->addWidget(FPortrait);
  orientationRow->addWidget(FLandscape);
  auto* shape = new QWidget(this);
  auto* shapeRow = new QHBoxLayout(shape);
  shapeRow->setContentsMargins(0, 0, 0, 0);
  shapeRow->addWidget(FRectangular);
  shapeRow->addWidget(FCircular);

  // Rows 0 to 3 hold the groups in two columns, and the miniature spans rows 0 to 4 of column 2.
  auto* layout = new QGridLayout(this);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(Text(T::MvLDName), this));
  nameRow->addWidget(FName);
  layout->addLayout(nameRow, 0, 0, 1, 2);
  layout->addWidget(
      FormGroup(this, Text(T::MvLDDimensions), {{Text(T::MvLDWidth), FWidth}, {Text(T::MvLDHeight), FHeight}}), 1, 0);
  layout->addWidget(
      FormGroup(this, Text(T::MvLDGaps), {{Text(T::MvLDHorizontal), FDiHor}, {Text(T::MvLDVertical), FDiVer}}), 1, 1);
  layout->addWidget(FormGroup(this, Text(T::MvLDMargins), {{Text(T::MvLDLeft), FMarLeft}, {Text(T::MvLDTop), FMarTop}}),
                    2, 0);
  layout->addWidget(
      FormGroup(this, Text(T::MvLDLayout), {{Text(T::MvLDRows), FRows}, {Text(T::MvLDColumns), FColumns}}), 2, 1);
  layout->addWidget(FormGroup(this, Text(T::MvLDPaper),
                              {{QString(), FPaper},
                               {Text(T::MvLDWidth), FPaperWidth},
                               {Text(T::MvLDHeight), FPaperHeight},
                               {Text(T::MvPLOrientation), orientation}}),
                    3, 0);
  layout->addWidget(
      FormGroup(this, Text(T::MvLDLabelType), {{QString(), shape}, {Text(T::MvPLInnerRadius), FInnerCircle}}), 3, 1);
  layout->addWidget(FMiniature, 0, 2, 5, 1, Qt::AlignCenter);
  // Row 4 holds only the miniature's span; stretching it keeps the groups packed at the top.
  layout->setRowStretch(4, 1);

  TMVMeasure& m = FLab.Measure();
  // Binds a length edit to a TMVMeasure setter given as a member pointer; edit and set are
  // captured by value because the connection outlives this call.
  const auto length = [this](TMvSpinEditFloat* edit, void (TMVMeasure::*set)(float)) {
    connect(edit, &TMvSpinEditFloat::Changed, this, [this, edit, set] {
      Apply([&] {
        (FLab.Measure().*set)(Float(edit));
        ShowMiniature();
      });
    });
  };
  length(FDiHor, &TMVMeasure::SetDiHor);
  length(FDiVer, &TMVMeasure::SetDiVer);
  length(FMarLeft, &TMVMeasure::SetMarLeft);
  length(FMarTop, &TMVMeasure::SetMarTop);
  length(FPaperWidth, &TMVMeasure::SetPaperWidth);
  length(FPaperHeight, &TMVMeasure::SetPaperHeight);
  length(FInnerCircle, &TMVMeasure::SetInnerCircle);
  // A round label's height follows its width and the other way round.
  connect(FWidth, &TMvSpinEditFloat::Changed, this, [this, &m] {
    Apply([&] {
      // After SetWidth the height edit is refreshed from the measure, inside Quietly, so it shows
      // whatever height the measure now holds rather than the value typed earlier.
      m.SetWidth(Float(FWidth));
      Quietly([&] { FHeight->SetValue(m.Height()); });
      ShowMiniature();
    });
  });
  connect(FHeight, &TMvSpinEditFloat::Changed, this, [this, &m] {
    Apply([&] {
      m.SetHeight(Float(FHeight));
      Quietly([&] { FWidth->SetValue(m.Width()); });
      ShowMiniature();
    });
  });
  // Rows and columns also emit SheetChanged, because the cells where printing may start depend on
  // them. FRows feeds SetNuHor and FColumns feeds SetNuVer, which matches the sheet picture, where
  // NuHor counts rows.
  const auto count = [this](TMvSpinEditFloat* edit, void (TMVMeasure::*set)(int32_t)) {
    connect(edit, &TMvSpinEditFloat::Changed, this, [this, edit, set] {
      Apply([&] {
        (FLab.Measure().*set)(Count(edit));
        ShowMiniature();
        emit SheetChanged();
      });
    });
  };
  count(FRows, &TMVMeasure::SetNuHor);
  count(FColumns, &TMVMeasure::SetNuVer);
  // QComboBox::activated fires only on a user choice, so the setCurrentIndex call in ShowPaperSize
  // does not call ChoosePaper again.
  connect(FPaper, &QComboBox::activated, this, [this](int index) { Apply([&] { ChoosePaper(index); }); });
  // Only FLandscape is connected: toggled fires when it is checked and when it is unchecked, so
  // this one handler covers both buttons of the pair. 1 means landscape and 0 means portrait.
  connect(FLandscape, &QRadioButton::toggled, this, [this](bool on) {
    Apply([&] {
      FLab.PrintInfo().SetOrientation(on ? 1 : 0);
      FLab.SetModified(true);
      ShowMiniature();
    });
  });
  // Switching the shape can change the height and the inner circle, so both are read back from the
  // measure. The inner circle edit is enabled only for a circular label.
  connect(FCircular, &QRadioButton::toggled, this, [this, &m](bool on) {
    Apply([&] {
      m.SetLabelType(on ? TMVLabelType::ltCircle : TMVLabelType::ltRect);
      FInnerCircle->setEnabled(on);
      Quietly([&] {
        FHeight->SetValue(m.Height());
        FInnerCircle->SetValue(m.InnerCircle());
      });
      ShowMiniature();
    });
  });
  // Column x and row y, counted from 1, become the first cell to print. Unlike the other handlers,
  // this one is not wrapped in Apply.
  connect(FMiniature, &TMVSheetMiniature::CellClicked, this, [this](QPoint cell) {
    TMVPrintInfo& info = FLab.PrintInfo();
    info.SetFirstCol(cell.x());
    info.SetFirstRow(cell.y());
    FLab.SetModified(true);
    ShowMiniature();
  });
}

// Any index outside the paper list, such as -1, is ignored.
void TPropLabSizes::ChoosePaper(int index) {
  const std::span<const TMVPaperSize> papers = PaperSizes();
  if (index < 0 || index >= static_cast<int>(papers.size())) return;
  const TMVPaperSize& paper = papers[static_cast<size_t>(index)];
  TMVMeasure& m = FLab.Measure();
  // "User" keeps the size the label has, for the user to type over.
  if (&paper != &UserPaperSize()) m.SetPaperSizeMM(paper.WidthMM, paper.HeightMM);
  m.SetPaperName(QLatin1String(paper.Name));
  FLab.PrintInfo().SetPaperSize(static_cast<int16_t>(paper.Code));
  FLab.SetModified(true);
  // ShowPaperSize runs before ShowMiniature so that the edits show the new size.
  ShowPaperSize();
  ShowMiniature();
}

void TPropLabSizes::ShowPaperSize() {
  const TMVMeasure& m = FLab.Measure();
  // A paper name that matches no listed paper counts as user paper. For example, an unknown name
  // selects the user entry and enables the width and height edits.
  const bool user = FindPaperSize(m.PaperName()) == &UserPaperSize() || !FindPaperSize(m.PaperName());
  Quietly([&] {
    FPaper->setCurrentIndex(
        FPaper->findText(user ? QLatin1String(UserPaperSize().Name) : m.PaperName(), Qt::MatchFixedString));
    FPaperWidth->SetValue(m.PaperWidth());
    FPaperHeight->SetValue(m.PaperHeight());
  });
  // Only a user-defined paper lets its width and height be typed.
  FPaperWidth->setEnabled(user);
  FPaperHeight->setEnabled(user);
}

// The whole picture is rebuilt from the lab on every change.
void TPropLabSizes::ShowMiniature() { FMiniature->SetSheet(SheetPictureOf(FLab, FPrinter)); }

// ShowPaperSize and ShowMiniature run last, so they see the controls already filled.
void TPropLabSizes::DoFill() {
  const TMVMeasure& m = FLab.Measure();
  FName->setText(m.LabelName());
  FWidth->SetValue(m.Width());
  FHeight->SetValue(m.Height());
  FDiHor->SetValue(m.DiHor());
  FDiVer->SetValue(m.DiVer());
  FMarLeft->SetValue(m.MarLeft());
  FMarTop->SetValue(m.MarTop());
  FRows->SetAsInteger(m.NuHor());
  FColumns->SetAsInteger(m.NuVer());
  (FLab.PrintInfo().Orientation() != 0 ? FLandscape : FPortrait)->setChecked(true);
  const bool round = m.LabelType() == TMVLabelType::ltCircle;
  (round ? FCircular : FRectangular)->setChecked(true);
  FInnerCircle->SetValue(m.InnerCircle());
  FInnerCircle->setEnabled(round);
  ShowPaperSize();
  ShowMiniature();
}
