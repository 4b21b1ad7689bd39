/*
 * Holds one colour and shows it as a framed icon. A click asks the chooser given at construction,
 * or the platform dialog when that chooser is empty. A result that is cancelled or unchanged is
 * dropped; any other result is stored and then announced through Chosen.
 */
#include "editor/color_swatch.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

TColorSwatch::TColorSwatch(const TChooser& chooser, QWidget* parent) : QToolButton(parent), FChooser(chooser) {
  setIconSize(QSize(36, 14));
  SetValue(clBlack);
  connect(this, &QToolButton::clicked, this, [this] {
    const std::optional<TColor> chosen = FChooser ? FChooser(FValue, this) : ColorDialog(FValue, this);
    if (!chosen || *chosen == FValue) return;
    SetValue(*chosen);
    emit Chosen(*chosen);
  });
}

void TColorSwatch::SetValue(TColor value) {
  FValue = value;
  QPixmap swatch(iconSize());
  swatch.fill(ToQColor(value));
  // The rectangle is shrunk by one pixel so that its right and bottom edges fall inside the
  // pixmap.
  QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  setIcon(QIcon(swatch));
}

std::optional<TColor> TColorSwatch::ColorDialog(TColor current, QWidget* parent) {
  const QColor c = QColorDialog::getColor(ToQColor(current), parent);
  // The dialog returns an invalid colour on cancel, which becomes the nullopt that TChooser
  // expects.
  if (!c.isValid()) return std::nullopt;
  return FromQColor(c);
}
