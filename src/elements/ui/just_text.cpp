#include "elements/ui/just_text.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "editor/inspector_pictures.h"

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
    // The inspector row shows the same picture, so the choice looks like its result.
    button->setIcon(QIcon(QPixmap::fromImage(ParaAlignPicture(value))));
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
