/*
 * Implements the editor properties dialog, which changes the editor live and undoes the changes on
 * Cancel. The constructor first copies every changeable value into FSaved. Build then creates the
 * controls and connects each one to a setter wrapped in Apply. Fill then loads the controls with
 * FFilling set, so those connections do nothing. reject writes FSaved back. The guide settings
 * live on the document's back surface, so without a document they are neither saved, connected nor
 * restored, and their group is disabled.
 */
#include "editor/prop_editor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/custom_editor.h"
#include "editor/float_edit.h"
#include "model/custom_lab.h"
#include "platform/language_file.h"

namespace {
// Most a guide and a grid step can be set to, in the document's unit.
constexpr double kMaxGuide = 500;
constexpr double kMaxGridStep = 50;
}  // namespace

TFPropEditor::TFPropEditor(TMVCustomEditor& editor, QWidget* parent) : QDialog(parent), FEditor(editor) {
  // Marvik can return nullptr when there is no document. The guide fields of FSaved then keep
  // their zero defaults.
  const TMVCustomLab* lab = editor.Marvik();
  if (lab) {
    const TMVBackSurf& back = lab->BackSurf();
    FSaved.AlignX = back.AlignX();
    FSaved.AlignY = back.AlignY();
    FSaved.ShowAlign = back.ShowAlign();
    FSaved.AlignColor = back.AlignColor();
  }
  FSaved.GridColor = editor.Grid().Color();
  FSaved.SelColor = editor.SelColor();
  // The raw steps are kept for SetRaw in reject, while Fill shows the converted IncX and IncY.
  FSaved.IncX = editor.Grid().IncXRaw();
  FSaved.IncY = editor.Grid().IncYRaw();
  FSaved.GridShow = editor.Grid().Show();
  FSaved.GridStyle = editor.Grid().Style();
  FSaved.AdjustAligns = editor.Rulers().AdjustAligns();
  FSaved.ShowSize = editor.Rulers().ShowSize();
  FSaved.SizeColor = editor.Rulers().SizeColor();
  FSaved.Snap = editor.Snap();
  // Order matters: FSaved must be complete before Fill reads it, and Build must create the
  // controls Fill writes into.
  Build();
  Fill();
}

void TFPropEditor::Build() {
  // The dialog's texts come from the document's language file.
  if (const TMVCustomLab* lab = FEditor.Marvik(); lab && !lab->IniTranslate.isEmpty()) FTexts.Load(lab->IniTranslate);
  setWindowTitle(FTexts.Text(TMVLangText::MvEditorPro));
  TMVCustomLab* lab = FEditor.Marvik();
  // The spin step is 0.5 for millimetres and 0.1 for any other unit, or when there is no document.
  const double step = lab && lab->Units() == TMVUnits::unMM ? 0.5 : 0.1;
  // The helper lambdas capture Build's locals by reference; they are only called before Build
  // returns.
  auto floatEdit = [&](double maximum, const char* name) {
    auto* edit = new TMvSpinEditFloat(this);
    edit->SetMaxValue(maximum);
    edit->SetIncrement(step);
    edit->setObjectName(QLatin1String(name));
    return edit;
  };
  auto check = [&](TMVLangText text, const char* name) {
    auto* box = new QCheckBox(FTexts.Text(text), this);
    box->setObjectName(QLatin1String(name));
    return box;
  };
  auto swatch = [&](const char* name) {
    // Each swatch is given ChooseColor, the hook through which it asks for a colour.
    auto* s = new TColorSwatch(ChooseColor, this);
    s->setObjectName(QLatin1String(name));
    return s;
  };
  const QString colorText = FTexts.Text(TMVLangText::MvColor);

  auto* align = new QGroupBox(FTexts.Text(TMVLangText::MvAlignOb), this);
  auto* alignForm = new QFormLayout(align);
  FAlignLeft = floatEdit(kMaxGuide, "AlignLeft");
  FAlignTop = floatEdit(kMaxGuide, "AlignTop");
  FAlignColor = swatch("AlignColor");
  FShowLines = check(TMVLangText::MvShowLines, "ShowLines");
  FAdjustLines = check(TMVLangText::MvAdjustAlign, "AdjustLines");
  alignForm->addRow(FTexts.Text(TMVLangText::MvAlignLeft), FAlignLeft);
  alignForm->addRow(FTexts.Text(TMVLangText::MvAlignTop), FAlignTop);
  alignForm->addRow(colorText, FAlignColor);
  alignForm->addRow(FShowLines);
  alignForm->addRow(FAdjustLines);
  // Without a document the guide group is disabled, and its four controls are not connected below.
  align->setEnabled(lab != nullptr);

  auto* grid = new QGroupBox(FTexts.Text(TMVLangText::MvGrid), this);
  auto* gridForm = new QFormLayout(grid);
  FGridX = floatEdit(kMaxGridStep, "GridX");
  FGridY = floatEdit(kMaxGridStep, "GridY");
  FGridColor = swatch("GridColor");
  FShowGrid = check(TMVLangText::MvShowGrid, "ShowGrid");
  FSnapGrid = check(TMVLangText::MvSnapGrid, "SnapGrid");
  gridForm->addRow(FTexts.Text(TMVLangText::MvGridX), FGridX);
  gridForm->addRow(FTexts.Text(TMVLangText::MvGridY), FGridY);
  gridForm->addRow(colorText, FGridColor);
  gridForm->addRow(FShowGrid);
  gridForm->addRow(FSnapGrid);

  auto* selection = new QGroupBox(FTexts.Text(TMVLangText::MvSelection), this);
  FSelColor = swatch("SelColor");
  (new QFormLayout(selection))->addRow(colorText, FSelColor);

  auto* size = new QGroupBox(FTexts.Text(TMVLangText::MvSizeObjects), this);
  auto* sizeForm = new QFormLayout(size);
  FSizeColor = swatch("SizeColor");
  FShowSize = check(TMVLangText::MvShowSize, "ShowSize");
  sizeForm->addRow(colorText, FSizeColor);
  sizeForm->addRow(FShowSize);

  // The grid drawing group reuses the MvGrid caption.
  auto* drawing = new QGroupBox(FTexts.Text(TMVLangText::MvGrid), this);
  auto* drawingBox = new QVBoxLayout(drawing);
  FGridPoints = new QRadioButton(FTexts.Text(TMVLangText::MvDrawGridPoints), drawing);
  FGridPoints->setObjectName(QStringLiteral("GridPoints"));
  FGridLines = new QRadioButton(FTexts.Text(TMVLangText::MvDrawGridLines), drawing);
  FGridLines->setObjectName(QStringLiteral("GridLines"));
  drawingBox->addWidget(FGridPoints);
  drawingBox->addWidget(FGridLines);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(FTexts.Text(TMVLangText::MvOK), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
  buttons->addButton(FTexts.Text(TMVLangText::MvCancel), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->addWidget(align, 0, 0, 2, 1);
  layout->addWidget(grid, 0, 1, 2, 1);
  layout->addWidget(selection, 2, 0);
  layout->addWidget(size, 2, 1);
  layout->addWidget(drawing, 3, 0);
  layout->addWidget(buttons, 3, 1, Qt::AlignBottom);
  // SetFixedSize gives the dialog its layout's size hint and keeps it from being resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  TMVGrid& g = FEditor.Grid();
  TMVRulers& rulers = FEditor.Rulers();
  // back is captured by reference in the lambdas below, so the back surface must outlive the
  // dialog.
  if (lab) {
    TMVBackSurf& back = lab->BackSurf();
    connect(FAlignLeft, &TMvSpinEditFloat::Changed, this,
            [this, &back] { Apply([&] { back.SetAlignX(static_cast<float>(FAlignLeft->ClampedValue())); }); });
    connect(FAlignTop, &TMvSpinEditFloat::Changed, this,
            [this, &back] { Apply([&] { back.SetAlignY(static_cast<float>(FAlignTop->ClampedValue())); }); });
    connect(FAlignColor, &TColorSwatch::Chosen, this,
            [this, &back](TColor c) { Apply([&] { back.SetAlignColor(c); }); });
    connect(FShowLines, &QCheckBox::toggled, this, [this, &back](bool on) { Apply([&] { back.SetShowAlign(on); }); });
  }
  connect(FAdjustLines, &QCheckBox::toggled, this,
          [this, &rulers](bool on) { Apply([&] { rulers.SetAdjustAligns(on); }); });
  connect(FGridX, &TMvSpinEditFloat::Changed, this,
          [this, &g] { Apply([&] { g.SetIncX(static_cast<float>(FGridX->ClampedValue())); }); });
  connect(FGridY, &TMvSpinEditFloat::Changed, this,
          [this, &g] { Apply([&] { g.SetIncY(static_cast<float>(FGridY->ClampedValue())); }); });
  connect(FGridColor, &TColorSwatch::Chosen, this, [this, &g](TColor c) { Apply([&] { g.SetColor(c); }); });
  connect(FShowGrid, &QCheckBox::toggled, this, [this, &g](bool on) { Apply([&] { g.SetShow(on); }); });
  // The box maps only to snGrid or snNone, so any other saved snap mode becomes snNone once it is
  // toggled. Cancel restores the saved mode.
  connect(FSnapGrid, &QCheckBox::toggled, this,
          [this](bool on) { Apply([&] { FEditor.SetSnap(on ? TMVSnap::snGrid : TMVSnap::snNone); }); });
  connect(FSelColor, &TColorSwatch::Chosen, this, [this](TColor c) { Apply([&] { FEditor.SetSelColor(c); }); });
  connect(FSizeColor, &TColorSwatch::Chosen, this,
          [this, &rulers](TColor c) { Apply([&] { rulers.SetSizeColor(c); }); });
  connect(FShowSize, &QCheckBox::toggled, this, [this, &rulers](bool on) { Apply([&] { rulers.SetShowSize(on); }); });
  // Only FGridLines is connected. Both radios share the drawing group, so they are exclusive, and
  // this signal fires on both switches: off means points.
  connect(FGridLines, &QRadioButton::toggled, this,
          [this, &g](bool on) { Apply([&] { g.SetStyle(on ? TMVGridDraw::gdLines : TMVGridDraw::gdPoints); }); });
}

void TFPropEditor::Fill() {
  // Stays set for the whole fill, so each control's change signal is ignored by Apply; the editor
  // already holds these values.
  FFilling = true;
  FAlignLeft->SetValue(FSaved.AlignX);
  FAlignTop->SetValue(FSaved.AlignY);
  FAlignColor->SetValue(FSaved.AlignColor);
  FShowLines->setChecked(FSaved.ShowAlign);
  FAdjustLines->setChecked(FSaved.AdjustAligns);
  // The grid steps come from the editor's converted values, not from FSaved's raw ones.
  FGridX->SetValue(FEditor.Grid().IncX());
  FGridY->SetValue(FEditor.Grid().IncY());
  FGridColor->SetValue(FSaved.GridColor);
  FShowGrid->setChecked(FSaved.GridShow);
  FSnapGrid->setChecked(FSaved.Snap == TMVSnap::snGrid);
  FSelColor->SetValue(FSaved.SelColor);
  FSizeColor->SetValue(FSaved.SizeColor);
  FShowSize->setChecked(FSaved.ShowSize);
  (FSaved.GridStyle == TMVGridDraw::gdLines ? FGridLines : FGridPoints)->setChecked(true);
  FFilling = false;
}

void TFPropEditor::reject() {
  // Every restore below runs between BeginUpdate and EndUpdate, with MarkLayers called before
  // EndUpdate.
  FEditor.BeginUpdate();
  if (TMVCustomLab* lab = FEditor.Marvik()) {
    TMVBackSurf& back = lab->BackSurf();
    back.SetAlignX(FSaved.AlignX);
    back.SetAlignY(FSaved.AlignY);
    back.SetShowAlign(FSaved.ShowAlign);
    back.SetAlignColor(FSaved.AlignColor);
  }
  TMVGrid& g = FEditor.Grid();
  // SetRaw puts back the raw steps saved in the constructor, so the steps return exactly as they
  // were, with no trip through converted values.
  g.SetRaw(FSaved.GridColor, FSaved.IncX, FSaved.IncY, FSaved.GridShow);
  g.SetStyle(FSaved.GridStyle);
  FEditor.SetSelColor(FSaved.SelColor);
  FEditor.Rulers().SetAdjustAligns(FSaved.AdjustAligns);
  FEditor.Rulers().SetShowSize(FSaved.ShowSize);
  FEditor.Rulers().SetSizeColor(FSaved.SizeColor);
  FEditor.SetSnap(FSaved.Snap);
  FEditor.MarkLayers(true, true);
  FEditor.EndUpdate();
  // The base reject closes the dialog only after the editor has been restored.
  QDialog::reject();
}
