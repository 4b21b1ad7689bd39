/*
 * Builds the background and frame tab: combos, colour swatches, a picture path and four length
 * edits. Each control reaches a setter of the label's background or frame through Apply, so
 * nothing is written while DoFill shows the stored values. The picture name is handed over only
 * when editing ends or a file is chosen. FTriedImage keeps the last name handed over, so the same
 * name is not tried twice.
 */
#include "model/ui/prop_lab_back.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "editor/float_edit.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "model/mv_error.h"
#include "model/ui/form_group.h"
#include "model/ui/number_edits.h"

namespace {
// The two frame distances share these limits; the pen width and the radius share the wider limits
// below.
constexpr TMVValueLimits kFrameDistLimits{0, 100};
constexpr TMVValueLimits kFrameLineLimits{0, 200};

// In the order of TMVBackStyle and TMVFrameStyle.
constexpr std::array kBackStyles{TMVLangText::MvPLBackNone,       TMVLangText::MvPLBackImage,
                                 TMVLangText::MvPLBackGradHor,    TMVLangText::MvPLBackGradVer,
                                 TMVLangText::MvPLBackGradCircle, TMVLangText::MvPLBackHalf1,
                                 TMVLangText::MvPLBackHalf2,      TMVLangText::MvPLBackQuarter};
// Both this list and the background list start with the same none caption, so index 0 means no
// style in each.
constexpr std::array kFrameStyles{TMVLangText::MvPLBackNone, TMVLangText::MvPLFrameOne, TMVLangText::MvPLFrameTwo};

// Offered to the file chooser; its first entry lists every accepted extension at once.
constexpr const char* kPictureFilter =
    "All (*.jpg *.jpeg *.bmp *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;"
    "Bitmaps (*.bmp);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)";

float Float(const TMvSpinEditFloat* edit) { return static_cast<float>(edit->ClampedValue()); }
}  // namespace

TPropLabBack::TPropLabBack(TMVCustomLab& lab, const TMVLanguageFile& texts, const TColorSwatch::TChooser& chooseColor,
                           QWidget* parent)
    : TPropLabPage(lab, texts, parent) {
  using T = TMVLangText;
  setObjectName(QStringLiteral("BackPage"));
  // Adds one item per caption in array order, so an item's index equals the matching enum value.
  const auto combo = [this](const char* name, auto captions) {
    auto* box = new QComboBox(this);
    box->setObjectName(QLatin1String(name));
    for (TMVLangText caption : captions) box->addItem(Text(caption));
    return box;
  };
  // Every swatch asks for its colour through the same chooser given by the dialog.
  const auto swatch = [&](const char* name) {
    auto* s = new TColorSwatch(chooseColor, this);
    s->setObjectName(QLatin1String(name));
    return s;
  };
  FStyle = combo("BackStyle", kBackStyles);
  FColor = swatch("BackColor");
  FToColor = swatch("BackToColor");
  FFileImage = new QLineEdit(this);
  FFileImage->setObjectName(QStringLiteral("FileImage"));
  auto* browse = new QToolButton(this);
  browse->setObjectName(QStringLiteral("BrowseImage"));
  browse->setText(QStringLiteral("..."));
  FPrint = new QCheckBox(Text(T::MvPLPrintBack), this);
  FPrint->setObjectName(QStringLiteral("PrintBack"));
  FFrameStyle = combo("FrameStyle", kFrameStyles);
  FFrameColor = swatch("FrameColor");
  FDist1 = MakeLengthEdit(this, "Dist1", kFrameDistLimits);
  FDist2 = MakeLengthEdit(this, "Dist2", kFrameDistLimits);
  FPenWidth = MakeLengthEdit(this, "PenWidth", kFrameLineLimits);
  FRadio = MakeLengthEdit(this, "Radio", kFrameLineLimits);
  // The distances and the radius step by the unit's length step, while the pen width keeps a fixed
  // step of 0.1.
  for (TMvSpinEditFloat* edit : {FDist1, FDist2, FRadio}) SetLengthStep(*edit, FLab.Units());
  FPenWidth->SetIncrement(0.1);

  auto* image = new QWidget(this);
  auto* imageRow = new QHBoxLayout(image);
  imageRow->setContentsMargins(0, 0, 0, 0);
  imageRow->addWidget(FFileImage, 1);
  imageRow->addWidget(browse);
  auto* layout = new QGridLayout(this);
  layout->addWidget(FormGroup(this, Text(T::MvPLBackStyle),
                              {{QString(), FStyle},
                               {Text(T::MvPLGradFrom), FColor},
                               {Text(T::MvPLGradTo), FToColor},
                               {Text(T::MvPLBackImage), image},
                               {QString(), FPrint}}),
                    0, 0);
  layout->addWidget(FormGroup(this, Text(T::MvPLFrame),
                              {{QString(), FFrameStyle},
                               {Text(T::MvColor), FFrameColor},
                               {Text(T::MvPLFrameDist1), FDist1},
                               {Text(T::MvPLFrameDist2), FDist2},
                               {Text(T::MvPLPenWidth), FPenWidth},
                               {Text(T::MvPLRadius), FRadio}}),
                    0, 1);
  layout->setRowStretch(1, 1);

  // The lambdas below hold references to these, so they rely on the label outliving the page.
  TMVBackSurf& back = FLab.BackSurf();
  TMVFrame& frame = FLab.Frame();
  // activated fires only on a user's choice, not when DoFill sets the index.
  connect(FStyle, &QComboBox::activated, this, [this, &back](int index) {
    Apply([&] {
      back.SetStyle(static_cast<TMVBackStyle>(index));
      // The background keeps a style only where it applies.
      Quietly([&] { FStyle->setCurrentIndex(static_cast<int>(back.Style())); });
    });
  });
  connect(FColor, &TColorSwatch::Chosen, this, [this, &back](TColor c) { Apply([&] { back.SetColor(c); }); });
  connect(FToColor, &TColorSwatch::Chosen, this, [this, &back](TColor c) { Apply([&] { back.SetToColor(c); }); });
  // A name is taken once the user is done with it: half a typed path may
  // name a folder, which is no picture, and its message would stop the typing.
  connect(FFileImage, &QLineEdit::editingFinished, this, [this] {
    // Leaving the field with the name unchanged, or with a name that already failed, does nothing.
    if (FFileImage->text() != FTriedImage) Apply([&] { SetFileImage(FFileImage->text()); });
  });
  connect(browse, &QToolButton::clicked, this, &TPropLabBack::ChooseFileImage);
  connect(FPrint, &QCheckBox::toggled, this, [this, &back](bool on) { Apply([&] { back.SetPrint(on); }); });
  connect(FFrameStyle, &QComboBox::activated, this,
          [this, &frame](int index) { Apply([&] { frame.SetStyle(static_cast<TMVFrameStyle>(index)); }); });
  connect(FFrameColor, &TColorSwatch::Chosen, this, [this, &frame](TColor c) { Apply([&] { frame.SetColor(c); }); });
  // Connects one length edit to a frame setter through a member pointer, so the four edits share
  // the same wiring.
  const auto length = [this, &frame](TMvSpinEditFloat* edit, void (TMVFrame::*set)(float)) {
    connect(edit, &TMvSpinEditFloat::Changed, this,
            [this, edit, set, &frame] { Apply([&] { (frame.*set)(Float(edit)); }); });
  };
  length(FDist1, &TMVFrame::SetDist1);
  length(FDist2, &TMVFrame::SetDist2);
  length(FPenWidth, &TMVFrame::SetPenWidth);
  length(FRadio, &TMVFrame::SetRadio);
}

// Records the name before trying it, so a refused name is not tried again when the field loses
// focus.
void TPropLabBack::SetFileImage(const QString& fileName) {
  FTriedImage = fileName;
  try {
    FLab.BackSurf().SetFileImage(fileName);
  } catch (const EMvError& e) {
    // The name stays in the field for the user to correct; the background
    // has dropped it.
    if (TMVFrontEnd* frontEnd = FLab.FrontEnd()) frontEnd->ShowError(e.Message());
  }
}

// Without a front end there is no chooser, so the button does nothing. The chooser opens in the
// folder of the typed path, or in the label's images folder when the field is empty.
void TPropLabBack::ChooseFileImage() {
  TMVFrontEnd* frontEnd = FLab.FrontEnd();
  if (!frontEnd) return;
  const QString folder = FFileImage->text().isEmpty() ? FLab.ImagesDir : QFileInfo(FFileImage->text()).path();
  const QString fileName = frontEnd->ChooseFile(TMVFileChoice::fcOpen, folder, QLatin1String(kPictureFilter));
  if (fileName.isEmpty()) return;
  Quietly([&] { FFileImage->setText(fileName); });
  SetFileImage(fileName);
}

// This runs only through Fill, so any control signals fired here reach Apply while filling and
// write nothing back.
void TPropLabBack::DoFill() {
  const TMVBackSurf& back = FLab.BackSurf();
  const TMVFrame& frame = FLab.Frame();
  FStyle->setCurrentIndex(static_cast<int>(back.Style()));
  FColor->SetValue(back.Color());
  FToColor->SetValue(back.ToColor());
  FFileImage->setText(back.FileImage());
  // Sets FTriedImage to the stored name, so ending an untouched edit does not load the picture
  // again.
  FTriedImage = back.FileImage();
  FPrint->setChecked(back.Print());
  FFrameStyle->setCurrentIndex(static_cast<int>(frame.Style()));
  FFrameColor->SetValue(frame.Color());
  FDist1->SetValue(frame.Dist1());
  FDist2->SetValue(frame.Dist2());
  FPenWidth->SetValue(frame.PenWidth());
  FRadio->SetValue(frame.Radio());
}
