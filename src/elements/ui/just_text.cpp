#include "elements/ui/just_text.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace {
constexpr int kPicture = 13;

// Four lines of "text" set as the alignment sets them.
QIcon AlignPicture(TTextFormat format) {
  QPixmap picture(kPicture, kPicture);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(Qt::black);
  constexpr std::array kWidths{13, 9, 11, 7};
  for (size_t i = 0; i < kWidths.size(); ++i) {
    const int y = 1 + static_cast<int>(i) * 3;
    const bool last = i + 1 == kWidths.size();
    int w = format == TTextFormat::tfJustify && !last ? kPicture : kWidths[i];
    int x = 0;
    if (format == TTextFormat::tfRight) x = kPicture - w;
    if (format == TTextFormat::tfCenter) x = (kPicture - w) / 2;
    p.drawLine(x, y, x + w - 1, y);
  }
  return QIcon(picture);
}
}  // namespace

TFJustText::TFJustText(TTextFormat current, const QRect& cell, QWidget* parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), FChosen(current) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  constexpr std::array kNames{"tfLeft", "tfRight", "tfCenter", "tfJustify"};
  for (size_t i = 0; i < FButtons.size(); ++i) {
    const auto value = static_cast<TTextFormat>(i);
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(kNames[i]));
    button->setIcon(AlignPicture(value));
    button->setCheckable(true);
    button->setChecked(value == current);
    button->setAutoRaise(value != current);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(button, &QToolButton::clicked, this, [this, value] {
      FChosen = value;
      accept();
    });
    row->addWidget(button);
    FButtons[i] = button;
  }
  // Over the row: from 2 pixels left of the cell, as high as it.
  setGeometry(cell.left() - 2, cell.top(), cell.width() + 2, cell.height());
}
