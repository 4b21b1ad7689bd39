/*
 * Builds the position popup. It holds a 3×3 grid of picture buttons and, in elementMode, an
 * "All"/"None" bar above them. Each click stores its value through Pick and accepts the dialog.
 * Choose builds the picker on the stack, runs it modally and returns the value only when the
 * dialog was accepted. "All" has no click connection: only its double click, caught by
 * eventFilter, accepts, with the value unchanged.
 */
#include "editor/position_picker.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <array>

#include "editor/inspector_pictures.h"
#include "model/enum_names.h"

namespace {
// The bar of "All" and "None" above the buttons.
constexpr int kBarHeight = 16;
// Each of the three button rows is this high, so the picker is 3 × 22 = 66 pixels high, or 82 with
// the 16-pixel bar in elementMode.
constexpr int kRowHeight = 22;

// The nine positions in reading order: top row first, left to right.
constexpr std::array<TMVEleAlign, 9> kElementOrder{
    TMVEleAlign::eaLeftTop,    TMVEleAlign::eaCenterTop,    TMVEleAlign::eaRigthTop,
    TMVEleAlign::eaLeftCenter, TMVEleAlign::eaCenterCenter, TMVEleAlign::eaRigthCenter,
    TMVEleAlign::eaLeftBottom, TMVEleAlign::eaCenterBottom, TMVEleAlign::eaRigthBottom};
// Same reading order as kElementOrder, matching the col = i % 3, row = i / 3 placement in the
// constructor.
constexpr std::array<TTextAlign, 9> kTextOrder{TTextAlign::taLeTo, TTextAlign::taCeTo, TTextAlign::taRiTo,
                                               TTextAlign::taLeCe, TTextAlign::taCeCe, TTextAlign::taRiCe,
                                               TTextAlign::taLeBo, TTextAlign::taCeBo, TTextAlign::taRiBo};
}  // namespace

TFAlignEle::TFAlignEle(QWidget* parent, const QRect& cell, bool elementMode, int value)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), FValue(value) {
  // Over the cell from 2 pixels to its left.
  setGeometry(cell.left() - 2, cell.top(), cell.width() + 2, (elementMode ? kBarHeight : 0) + 3 * kRowHeight);
  const int top = elementMode ? kBarHeight : 0;
  // Integer division: a picker 100 pixels wide gives w = 33, so the three columns cover 99 pixels.
  const int w = width() / 3;
  // The bottom row takes what is left of the height.
  const int h = (height() - top) / 3;
  for (size_t i = 0; i < 9; ++i) {
    const int col = static_cast<int>(i % 3);
    const int row = static_cast<int>(i / 3);
    // Example: in elementMode the height is 16 + 66 = 82, so h = 22 and the bottom row gets 82 −
    // 16 − 44 = 22. Any remainder of the division goes to the bottom row.
    const QRect at(col * w, top + row * h, w, row == 2 ? height() - top - 2 * h : h);
    if (elementMode) {
      const TMVEleAlign a = kElementOrder[i];
      // The enum value indexes kEleAlignNames, so that table must follow the enum's order.
      AddChoice(static_cast<int>(a), kEleAlignNames[static_cast<size_t>(a)], ElementPosPicture(a),
                ElementPosPicture(a, true), at);
    } else {
      const TTextAlign a = kTextOrder[i];
      AddChoice(static_cast<int>(a), kTextAlignNames[static_cast<size_t>(a)], TextPosPicture(a),
                TextPosPicture(a, true), at);
    }
  }
  // Text positions have no bar, so there are no None and All buttons.
  if (!elementMode) return;
  auto* all = new QPushButton(QStringLiteral("All"), this);
  all->setObjectName(QStringLiteral("All"));
  all->setGeometry(0, 0, width() / 2, kBarHeight);
  // All gets no clicked connection; a single click on it does nothing.
  all->installEventFilter(this);
  FAll = all;
  const auto none = static_cast<int>(TMVEleAlign::eaNone);
  auto* noneButton = new QPushButton(QStringLiteral("None"), this);
  // None takes its object name from the enum's name table, unlike All, which stands for no enum
  // value.
  noneButton->setObjectName(QLatin1String(kEleAlignNames[static_cast<size_t>(none)]));
  noneButton->setGeometry(width() / 2, 0, width() - width() / 2, kBarHeight);
  // Red bold text marks None as the current value, as the highlighted picture does for the grid
  // buttons.
  if (value == none) noneButton->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  connect(noneButton, &QPushButton::clicked, this, [this, none] { Pick(none); });
}

void TFAlignEle::AddChoice(int value, const char* name, const QImage& picture, const QImage& highlighted,
                           const QRect& geometry) {
  auto* button = new QToolButton(this);
  button->setObjectName(QLatin1String(name));
  button->setAutoRaise(value != FValue);
  button->setIcon(QIcon(QPixmap::fromImage(value == FValue ? highlighted : picture)));
  button->setIconSize({kPictureSize, kPictureSize});
  button->setGeometry(geometry);
  connect(button, &QToolButton::clicked, this, [this, value] { Pick(value); });
}

void TFAlignEle::Pick(int value) {
  FValue = value;
  accept();
}

bool TFAlignEle::eventFilter(QObject* watched, QEvent* event) {
  // A double click on "All" keeps the value, to be given to every element.
  if (watched == FAll && event->type() == QEvent::MouseButtonDblClick) {
    // Accepts with the start value, so the caller gets a value back instead of nullopt.
    Pick(FValue);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<int> TFAlignEle::Choose(QWidget* parent, const QRect& cell, bool elementMode, int value) {
  TFAlignEle picker(parent, cell, elementMode, value);
  // The picker and its buttons are destroyed when Choose returns. The result is read before that.
  if (picker.exec() != QDialog::Accepted) return std::nullopt;
  return picker.FValue;
}
