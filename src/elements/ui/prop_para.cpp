#include "elements/ui/prop_para.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "elements/ui/dialog_support.h"
#include "model/custom_lab.h"
#include "model/element.h"

namespace {
// The caption of each kind the dialog serves; nullopt for the others.
std::optional<TMVLangText> CaptionOf(TMVEle kind) {
  switch (kind) {
    case TMVEle::deParagraph:
      return TMVLangText::MvParaPro;
    case TMVEle::dePdf417:
      return TMVLangText::MvPdfPro;
    case TMVEle::deDataMatrix:
      return TMVLangText::MvDataMatrixPro;
    case TMVEle::deQRCode:
      return TMVLangText::MvQRPro;
    default:
      return std::nullopt;
  }
}

qint64 SteadyClock() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer.elapsed();
}
}  // namespace

bool TPropPara::Serves(const TMVElement& element) { return CaptionOf(element.ElementType()).has_value(); }

TPropPara::TPropPara(TMVElement& element, const TMVLanguageFile& texts, QWidget* parent)
    : QDialog(parent),
      Clock(SteadyClock),
      FElement(element),
      FPropName(element.ElementType() == TMVEle::deParagraph ? QStringLiteral("Text") : QStringLiteral("Code")) {
  setWindowTitle(texts.Text(CaptionOf(element.ElementType()).value_or(TMVLangText::MvParaPro)));
  FEdit = new QPlainTextEdit(GetPropValue(element, FPropName).toString(), this);
  FEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FEdit->setMinimumSize(360, 200);
  FEdit->moveCursor(QTextCursor::End);
  // Enter is a new line of the text; Tab goes on to the buttons and
  // Ctrl+Enter closes like OK, as in the other dialogs.
  FEdit->setTabChangesFocus(true);
  FEdit->installEventFilter(this);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(texts.Text(TMVLangText::MvOK), QDialogButtonBox::AcceptRole);
  buttons->addButton(texts.Text(TMVLangText::MvCancel), QDialogButtonBox::RejectRole);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FEdit);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(FEdit, &QPlainTextEdit::textChanged, this, &TPropPara::TextChanged);
}

bool TPropPara::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FEdit && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::ControlModifier) {
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TPropPara::TextChanged() {
  TMVCustomLab& lab = *FElement.Owner();
  const qint64 now = Clock();
  // The first change of a group is a step of its own; the changes within
  // the interval after it join that step by not being recorded.
  const bool newStep = !FGrouping || now - FGroupStart >= kUndoGroupMs;
  const QString text = FEdit->toPlainText();
  const auto setText = [&] { SetPropValue(FElement, FPropName, text); };
  ApplyChange(lab, setText, newStep);
  if (newStep) {
    FGrouping = true;
    FGroupStart = now;
  }
}
