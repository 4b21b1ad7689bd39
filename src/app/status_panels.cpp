#include "app/status_panels.h"

#include <QLabel>
#include <QLocale>
#include <QStatusBar>

#include "model/custom_lab.h"
#include "platform/version.h"

namespace {
// Widths of the panels in pixels, left to right.
constexpr std::array kPanelWidths{80, 100, 130, 130, 130, 200};

QString Number(float v) { return QLocale().toString(static_cast<double>(v), 'f', 2); }
}  // namespace

QString FormatPair(float x, float y, TMVUnits units) {
  const char* unit = units == TMVUnits::unINCH ? "inch" : units == TMVUnits::unCM ? "cm" : "mm";
  return Number(x) + QStringLiteral(" x ") + Number(y) + QLatin1Char(' ') + QLatin1String(unit);
}

TStatusPanels::TStatusPanels(QStatusBar* bar) {
  for (size_t i = 0; i < FPanels.size(); ++i) {
    FPanels[i] = new QLabel(bar);
    FPanels[i]->setMinimumWidth(kPanelWidths[i]);
    FPanels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
    bar->addWidget(FPanels[i]);
  }
  FPanels[0]->setText(QLatin1String(kProgramTitle));
}

void TStatusPanels::SetLanguage(const QString& name) { FPanels[1]->setText(name); }

void TStatusPanels::ShowLabel(const TMVCustomLab& lab) {
  const TMVMeasure& m = lab.Measure();
  FPanels[2]->setText(m.LabelName());
  FPanels[3]->setText(FormatPair(m.Width(), m.Height(), lab.Units()));
}

void TStatusPanels::ShowPointer(float x, float y, TMVUnits units) { FPanels[4]->setText(FormatPair(x, y, units)); }

void TStatusPanels::SetFilterName(const QString& name) { FPanels[5]->setText(name); }
