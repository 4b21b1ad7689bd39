#include "app/font_commands.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <cmath>
#include <vector>

#include "app/command.h"
#include "app/command_bar.h"
#include "app/command_icons.h"
#include "data/dm.h"
#include "editor/color_swatch.h"
#include "editor/custom_editor.h"
#include "elements/data_text.h"
#include "model/custom_lab.h"
#include "platform/environment.h"

namespace {
using T = TMVLangText;

constexpr TMVCommandInfo kBold{"FontBold", T::MVTFontBold};
constexpr TMVCommandInfo kItalic{"FontItalic", T::MVTFontItalic};
constexpr TMVCommandInfo kUnderline{"FontUnderline", T::MVTFontUnderline};
constexpr TMVCommandInfo kColor{"FontColor", T::MVTFontColor};

// The sizes offered per unit: first, step, count, and the size shown first.
struct TSizeSteps {
  TMVUnits Units;
  double First;
  double Step;
  int Count;
  double Shown;
};
constexpr std::array kSizeSteps{
    TSizeSteps{TMVUnits::unMM, 2, 0.5, 31, 5},
    TSizeSteps{TMVUnits::unINCH, 0.1, 0.2, 21, 0.2},
    TSizeSteps{TMVUnits::unCM, 0.25, 0.25, 16, 0.5},
};

// Whether a face is on the system, itself or by the family fontconfig puts
// in its place ("Arial" is drawn with its metric twin).
bool Installed(const QString& family) {
  if (QFontDatabase::hasFamily(family)) return true;
  static const QString fallback = QFontInfo(QFont(QStringLiteral("no such face at all"))).family();
  return QFontInfo(QFont(family)).family() != fallback;
}

// Shortest decimal form with the user's separator.
QString SizeText(double value) { return QLocale().toString(value, 'g', QLocale::FloatingPointShortest); }

QToolButton* Button(QAction* action, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(action->objectName() + QStringLiteral("Button"));
  button->setDefaultAction(action);
  button->setAutoRaise(true);
  button->setIconSize(QSize(16, 16));
  return button;
}
}  // namespace

TFontCommands::TFontCommands(const TMVCommandContext& context) : QObject(context.Window), FContext(context) {
  const TMVLanguages& languages = context.Languages();
  const TMVProgramOptions& options = context.Session.Environment().Options();
  auto* controls = new QWidget(context.Window);
  controls->setObjectName(QStringLiteral("FontControls"));
  auto* grid = new QGridLayout(controls);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  FFonts = new QComboBox(controls);
  FFonts->setObjectName(QStringLiteral("FontList"));
  FFonts->setMinimumContentsLength(14);
  FSizes = new QComboBox(controls);
  FSizes->setObjectName(QStringLiteral("SizeList"));
  FSizes->setEditable(true);
  // A typed size is applied, not added to the list of offered ones.
  FSizes->setInsertPolicy(QComboBox::NoInsert);
  FSizes->setMinimumContentsLength(4);
  FSizes->setToolTip(languages.Text(T::MVTFontSize));
  KeepTranslatedTip(FSizes, T::MVTFontSize);
  FBold = MakeToggle(kBold, languages, context.Window);
  FItalic = MakeToggle(kItalic, languages, context.Window);
  FUnderline = MakeToggle(kUnderline, languages, context.Window);
  FColor = MakeCommand(kColor, languages, context.Window);
  FBold->setChecked(options.FontBold);
  FItalic->setChecked(options.FontItalic);
  FUnderline->setChecked(options.FontUnderline);
  grid->addWidget(FFonts, 0, 0, 1, 5);
  grid->addWidget(FSizes, 1, 0);
  int column = 1;
  for (QAction* action : {FBold, FItalic, FUnderline, FColor}) {
    if (action != FColor) action->setIcon(CommandIcon(action->objectName()));
    grid->addWidget(Button(action, controls), 1, column++);
  }
  context.Bar.AddWidget(TBar::Home, TBar::Font, controls);

  FillFonts();
  FillSizes();
  ShowColor();
  connect(FFonts, &QComboBox::currentIndexChanged, this, &TFontCommands::TakeFont);
  // A size counts once entered or picked, not at every key typed: one step
  // to undo, and no passing sizes on the texts.
  connect(FSizes, &QComboBox::currentTextChanged, this, &TFontCommands::TakeSize);
  connect(FSizes, &QComboBox::activated, this, &TFontCommands::ApplySize);
  connect(FSizes->lineEdit(), &QLineEdit::editingFinished, this, &TFontCommands::ApplySize);
  TMVProgramOptions* kept = &context.Session.Environment().Options();
  connect(FBold, &QAction::toggled, this, [this, kept](bool on) {
    kept->FontBold = on;
    if (!FReadingFonts) Apply();
  });
  connect(FItalic, &QAction::toggled, this, [this, kept](bool on) {
    kept->FontItalic = on;
    if (!FReadingFonts) Apply();
  });
  connect(FUnderline, &QAction::toggled, this, [this, kept](bool on) {
    kept->FontUnderline = on;
    if (!FReadingFonts) Apply();
  });
  connect(FColor, &QAction::triggered, this, &TFontCommands::ChooseColor);

  // The inspector's font row offers the same faces as the list.
  context.Lab.OnGetFontListEvent = [this](TMVCustomLab*, QStringList& fonts) {
    for (int i = 0; i < FFonts->count(); ++i) fonts << FFonts->itemText(i);
  };
  auto selectChange = std::move(context.Editor.OnSelectChange);
  context.Editor.OnSelectChange = [this, selectChange](TMVCustomEditor* sender) {
    if (selectChange) selectChange(sender);
    ShowSelectedFont();
  };
  auto beforeInsert = std::move(context.Editor.OnBeforeInsert);
  context.Editor.OnBeforeInsert = [this, beforeInsert](TMVCustomEditor* sender, TMVElement* inserted) {
    if (beforeInsert) beforeInsert(sender, inserted);
    if (auto* text = dynamic_cast<TMVDataText*>(inserted)) ApplyTo(*text);
  };
}

void TFontCommands::FillFonts() {
  FReadingFonts = true;
  TMVProgramOptions& options = FContext.Session.Environment().Options();
  FFonts->clear();
  if (TDM* data = FContext.Session.Data()) {
    TMVSqliteStatement rows(data->ZConnect().Handle(),
                            QStringLiteral("SELECT ID_FONT,NAME FROM DEF_FONTS ORDER BY NAME"));
    while (rows.Step()) {
      const QString name = rows.Text(1);
      if (Installed(name)) FFonts->addItem(name, rows.Integer(0));
    }
  }
  // Without a catalogue the installed fonts are offered, so that texts can
  // still be given a face.
  if (!FContext.Session.Data())
    for (const QString& family : QFontDatabase::families()) FFonts->addItem(family, 0);
  const int at = FFonts->findData(options.FontIndex);
  FFonts->setCurrentIndex(at >= 0 ? at : 0);
  if (FFonts->count() > 0) options.FontIndex = FFonts->currentData().toInt();
  FReadingFonts = false;
}

void TFontCommands::FillSizes() {
  FReadingFonts = true;
  TMVProgramOptions& options = FContext.Session.Environment().Options();
  const TMVUnits units = FContext.Lab.Units();
  const auto& steps = *std::ranges::find(kSizeSteps, units, &TSizeSteps::Units);
  FSizes->clear();
  for (int i = 0; i < steps.Count; ++i) FSizes->addItem(SizeText(steps.First + i * steps.Step));
  // A kept size is a length in the unit it was chosen in; in another unit
  // the list starts from its usual size.
  const bool keep = options.FontHeight > 0 && (!FSizeUnits || units == *FSizeUnits);
  FSizes->setCurrentText(SizeText(keep ? options.FontHeight : steps.Shown));
  FAppliedSize = FSizes->currentText();
  FSizeUnits = units;
  bool number = false;
  const double shown = QLocale().toDouble(FSizes->currentText(), &number);
  if (number) options.FontHeight = shown;
  FReadingFonts = false;
}

void TFontCommands::TakeFont() {
  if (FReadingFonts) return;
  FContext.Session.Environment().Options().FontIndex = FFonts->currentData().toInt();
  Apply();
}

void TFontCommands::TakeSize() {
  if (FReadingFonts) return;
  bool number = false;
  const double size = QLocale().toDouble(FSizes->currentText(), &number);
  if (number && size > 0) FContext.Session.Environment().Options().FontHeight = size;
}

void TFontCommands::ApplySize() {
  if (FReadingFonts || FSizes->currentText() == FAppliedSize) return;
  FAppliedSize = FSizes->currentText();
  Apply();
}

void TFontCommands::ChooseColor() {
  TMVProgramOptions& options = FContext.Session.Environment().Options();
  const std::optional<TColor> chosen = TColorSwatch::ColorDialog(options.FontColor, FContext.Window);
  if (!chosen) return;
  options.FontColor = *chosen;
  ShowColor();
  Apply();
}

void TFontCommands::ShowColor() {
  // The colour button shows the colour new texts get.
  QPixmap swatch(16, 16);
  swatch.fill(Qt::transparent);
  QPainter painter(&swatch);
  painter.setPen(QPen(FContext.Window->palette().color(QPalette::WindowText), 1));
  painter.setBrush(ToQColor(FContext.Session.Environment().Options().FontColor));
  painter.drawRect(QRectF(1.5, 1.5, 13, 13));
  painter.end();
  FColor->setIcon(QIcon(swatch));
}

void TFontCommands::ApplyTo(TMVDataText& text) const {
  const TMVProgramOptions& options = FContext.Session.Environment().Options();
  if (!FFonts->currentText().isEmpty()) text.SetFontName(FFonts->currentText());
  bool number = false;
  const double size = QLocale().toDouble(FSizes->currentText(), &number);
  if (number && size > 0) text.SetFontHeight(static_cast<float>(size));
  text.SetColor(options.FontColor);
  text.SetBold(FBold->isChecked());
  text.SetItalic(FItalic->isChecked());
  text.SetUnderline(FUnderline->isChecked());
}

void TFontCommands::ShowSelectedFont() {
  TMVCustomEditor& editor = FContext.Editor;
  const TMVDataText* text = nullptr;
  for (int i = 1; i <= editor.GetSelectedCount() && !text; ++i)
    text = dynamic_cast<const TMVDataText*>(editor.GetSelected(i));
  if (!text) return;
  // Applying the controls sets every one of them, so they first take the
  // text's own values: a change of one control then changes only that.
  TMVProgramOptions& options = FContext.Session.Environment().Options();
  FReadingFonts = true;
  // A face the list does not offer shows none, and the text keeps it.
  const int at = FFonts->findText(text->FontName(), Qt::MatchFixedString);
  FFonts->setCurrentIndex(at);
  if (at >= 0) options.FontIndex = FFonts->currentData().toInt();
  // Heights are kept in hundredths of a millimetre; three decimals show
  // them in any unit without float noise.
  const double height = std::round(static_cast<double>(text->FontHeight()) * 1000) / 1000;
  FSizes->setCurrentText(SizeText(height));
  FAppliedSize = FSizes->currentText();
  options.FontHeight = height;
  FBold->setChecked(text->Bold());
  FItalic->setChecked(text->Italic());
  FUnderline->setChecked(text->Underline());
  options.FontColor = text->Color();
  ShowColor();
  FReadingFonts = false;
}

void TFontCommands::Apply() {
  TMVCustomEditor& editor = FContext.Editor;
  std::vector<TMVElement*> texts;
  for (int i = 1; i <= editor.GetSelectedCount(); ++i)
    if (dynamic_cast<TMVDataText*>(editor.GetSelected(i))) texts.push_back(editor.GetSelected(i));
  if (texts.empty()) return;
  // One undo step holds every text as it was; the update then changes and
  // repaints them all at once, recording nothing more.
  const auto n = static_cast<int32_t>(texts.size());
  for (int32_t i = 0; i < n; ++i) {
    FContext.Lab.SetUnReState(i == 0 ? 1 : 2, n);
    FContext.Lab.RecordUndo(0, texts[static_cast<size_t>(i)]);
  }
  editor.BeginUpdate();
  for (TMVElement* text : texts) ApplyTo(static_cast<TMVDataText&>(*text));
  editor.EndUpdate(true);
}
