/*
 * Implements the picture picker popup. The constructor sets the geometry, and each AddChoice
 * button calls Pick with its own value. Pick stores that value and accepts the dialog. Run reports
 * the value only on acceptance, so a subclass must add its choices before calling Run.
 */
#include "editor/picture_picker.h"

#include <QIcon>
#include <QPixmap>
#include <QToolButton>

#include "editor/inspector_pictures.h"

TMVPicturePicker::TMVPicturePicker(QWidget* parent, const QRect& cell, int height, int value)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), FValue(value) {
  setGeometry(cell.left() - 2, cell.top(), cell.width() + 2, height);
}

QAbstractButton* TMVPicturePicker::AddChoice(int value, const char* name, const QImage& picture,
                                             const QImage& highlighted, const QRect& geometry) {
  auto* button = new QToolButton(this);
  button->setObjectName(QLatin1String(name));
  // Every button except the one holding the current value is flat (auto-raise), so the current one
  // stands out next to its highlighted picture.
  button->setAutoRaise(value != FValue);
  button->setIcon(QIcon(QPixmap::fromImage(value == FValue ? highlighted : picture)));
  button->setIconSize({kPictureSize, kPictureSize});
  button->setGeometry(geometry);
  connect(button, &QToolButton::clicked, this, [this, value] { Pick(value); });
  return button;
}

void TMVPicturePicker::Pick(int value) {
  FValue = value;
  accept();
}

std::optional<int> TMVPicturePicker::Run() {
  // Escape or a click outside rejects the dialog. FValue still holds the start value then, but it
  // is not reported.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return FValue;
}
