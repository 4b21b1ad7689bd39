/*
 * Builds the text dialog: a line edit above a character grid, a vertical page bar and a large
 * preview. The page bar is the single source of the page. Its value sets the grid's first code,
 * and the grid's PageStep goes back through SetPage, so the bar and the grid stay in step.
 * Pointing at a cell updates the preview, picking one inserts its character, and each edit calls
 * OnChange.
 */
#include "elements/ui/ed_text.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "elements/ui/char_grid.h"
#include "surface/color.h"

namespace {
constexpr int kCellSize = 24;
constexpr int kCharPixels = 16;
constexpr int kPreviewPixels = 38;
constexpr TColor kPreviewGround = 0xC0DCC0;
constexpr TColor kPreviewFrame = 0x808080;
}  // namespace

// The character under the mouse, large.
class TCharPreview : public QWidget {
 public:
  // A square twice the preview's pixel size, so the large character has a margin.
  explicit TCharPreview(QWidget* parent) : QWidget(parent) { setFixedSize(2 * kPreviewPixels, 2 * kPreviewPixels); }
  void Show(int code, const QFont& font) {
    FCode = code;
    FFont = font;
    FFont.setPixelSize(kPreviewPixels);
    update();
  }
  int Code() const { return FCode; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(kPreviewGround));
    p.setPen(QPen(ToQColor(kPreviewFrame), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
    p.setFont(FFont);
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignCenter, CharText(FCode));
  }

 private:
  int FCode = -1;
  QFont FFont;
};

TMvEdText::TMvEdText(const QString& text, const QString& fontName, const TMVLanguageFile& texts, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(texts.Text(TMVLangText::MvEdText));
  // One family serves the edit, the grid and the preview, each at its own size.
  const QFont font(fontName);
  FEdit = new QLineEdit(text, this);
  QFont editFont = font;
  editFont.setPointSize(12);
  FEdit->setFont(editFont);
  FEdit->setMinimumWidth(kColumns * kCellSize);
  FGrid = new TMvCharGrid(kColumns, kRows, kCellSize, this);
  FGrid->SetCharFont(font, kCharPixels);
  FPageBar = new QScrollBar(Qt::Vertical, this);
  // Pages 0 to 16 of 16 x 7 = 112 codes each; page 16 starts at 1792, so the grid reaches code
  // 1903 at most.
  FPageBar->setRange(0, kLastPage);
  FPageBar->setPageStep(1);
  FPreview = new TCharPreview(this);
  // Code -1 draws nothing until the mouse or keyboard points at a cell.
  FPreview->Show(-1, font);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(texts.Text(TMVLangText::MvOK), QDialogButtonBox::AcceptRole);
  buttons->addButton(texts.Text(TMVLangText::MvCancel), QDialogButtonBox::RejectRole);

  auto* grid = new QGridLayout(this);
  grid->addWidget(FEdit, 0, 0, 1, 3);
  grid->addWidget(FGrid, 1, 0);
  grid->addWidget(FPageBar, 1, 1);
  grid->addWidget(FPreview, 1, 2, Qt::AlignTop);
  grid->addWidget(buttons, 2, 0, 1, 3);
  // The dialog takes the layout's size and cannot be resized.
  grid->setSizeConstraint(QLayout::SetFixedSize);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(FEdit, &QLineEdit::textChanged, this, [this](const QString& value) {
    if (OnChange) OnChange(value);
  });
  // setValue clamps to the range, so a PageStep past page 0 or 16 leaves the value and FirstCode
  // unchanged, and the grid's keyboard cell stays put.
  connect(FPageBar, &QScrollBar::valueChanged, this,
          [this](int page) { FGrid->SetFirstCode(page * FGrid->CodesPerPage()); });
  connect(FGrid, &TMvCharGrid::PageStep, this, [this](int step) { SetPage(Page() + step); });
  connect(FGrid, &TMvCharGrid::Pointed, this, [this, font](int code) { FPreview->Show(code, font); });
  // insert replaces any selected text at the caret, and the textChanged it causes reaches
  // OnChange.
  connect(FGrid, &TMvCharGrid::Picked, this, [this](int code) { FEdit->insert(CharText(code)); });
  FEdit->setFocus();
}

void TMvEdText::setVisible(bool visible) {
  QDialog::setVisible(visible);
  // Showing a dialog focuses its field as the Tab key does, which selects
  // the whole text; the caret waits at the end instead, so that a picked
  // character adds to the text rather than replacing it.
  if (visible) FEdit->end(false);
}

QString TMvEdText::Text() const { return FEdit->text(); }

int TMvEdText::Page() const { return FPageBar->value(); }

void TMvEdText::SetPage(int page) { FPageBar->setValue(page); }

int TMvEdText::Previewed() const { return FPreview->Code(); }
