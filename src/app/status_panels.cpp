/*
 * Adds five text panels and one drawn data-and-filter panel to the status bar, each at its minimum
 * width. The setters write a panel's text or flags; the drawn panel is repainted after its flags
 * change. An event filter on the bar and on the drawn panel turns a mouse press right of the fifth
 * text panel into FilterClicked. Every event still passes on.
 */
#include "app/status_panels.h"

#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>

#include "model/custom_lab.h"
#include "platform/version.h"

namespace {
// Widths of the panels in pixels, left to right.
constexpr std::array kPanelWidths{80, 100, 130, 130, 130, 200};
// Panel 5: the data mark at its left, the filter mark and the name after it.
constexpr int kFilterMarkAt = 24;
constexpr int kFilterNameAt = 48;

// Two decimals in the current locale's format; for example, 60 becomes "60.00".
QString Number(float v) { return QLocale().toString(static_cast<double>(v), 'f', 2); }
}  // namespace

// Panel 5 draws its two marks: a database (coloured while the label takes
// data) and a funnel (coloured while a filter is active).
class TDataFilterPanel : public QWidget {
 public:
  explicit TDataFilterPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel5"));
    setMinimumWidth(kPanelWidths[5]);
    // The panel is the text's height plus 4 pixels, so the marks and the name fit.
    setMinimumHeight(fontMetrics().height() + 4);
  }

  bool Data = false;
  bool Filtered = false;
  QString Name;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor off = palette().color(QPalette::Disabled, QPalette::WindowText);
    // Both marks and the name are centred on this vertical middle.
    const qreal mid = height() / 2.0;
    p.setPen(QPen(Data ? ink : off, 1.2));
    p.setBrush(Data ? QColor(0x3D, 0x8E, 0xE0) : Qt::transparent);
    const QRectF drum(4, mid - 7, 12, 14);
    p.drawRoundedRect(drum, 6, 3);
    // Qt angles are in sixteenths of a degree. Starting at 180° and sweeping 180° draws the lower
    // half of a 5-pixel ellipse at the drum's top, its rim.
    p.drawArc(QRectF(drum.left(), drum.top(), drum.width(), 5), 180 * 16, 180 * 16);
    // A funnel outline: the top runs from x 26 to 40, narrowing to a spout between 31.5 and 34.5
    // that reaches 6 pixels below the middle.
    QPolygonF funnel{{kFilterMarkAt + 2.0, mid - 6},  {kFilterMarkAt + 16.0, mid - 6}, {kFilterMarkAt + 10.5, mid},
                     {kFilterMarkAt + 10.5, mid + 6}, {kFilterMarkAt + 7.5, mid + 6},  {kFilterMarkAt + 7.5, mid}};
    p.setPen(QPen(Filtered ? ink : off, 1.2));
    p.setBrush(Filtered ? QColor(0xF0, 0x9A, 0x30) : Qt::transparent);
    p.drawPolygon(funnel);
    p.setPen(ink);
    // The filter name fills the rest of the panel from x 48, left-aligned and vertically centred.
    p.drawText(QRect(kFilterNameAt, 0, width() - kFilterNameAt, height()), Qt::AlignVCenter | Qt::AlignLeft, Name);
  }
};

QString FormatPair(float x, float y, TMVUnits units) {
  // Any unit other than inch and cm is labelled "mm".
  const char* unit = units == TMVUnits::unINCH ? "inch" : units == TMVUnits::unCM ? "cm" : "mm";
  return Number(x) + QStringLiteral(" x ") + Number(y) + QLatin1Char(' ') + QLatin1String(unit);
}

TStatusPanels::TStatusPanels(QStatusBar* bar) : QObject(bar), FBar(bar) {
  for (size_t i = 0; i < FPanels.size(); ++i) {
    FPanels[i] = new QLabel(bar);
    FPanels[i]->setMinimumWidth(kPanelWidths[i]);
    FPanels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
    bar->addWidget(FPanels[i]);
  }
  FDataFilter = new TDataFilterPanel(bar);
  // A stretch of 1 gives the drawn panel the width the other panels leave.
  bar->addWidget(FDataFilter, 1);
  FPanels[0]->setText(QLatin1String(kProgramTitle));
  // Both the bar and the drawn panel are filtered, so presses on the drawn panel are seen too.
  bar->installEventFilter(this);
  FDataFilter->installEventFilter(this);
}

void TStatusPanels::SetLanguage(const QString& name) { FPanels[1]->setText(name); }

void TStatusPanels::ShowLabel(const TMVCustomLab& lab) {
  const TMVMeasure& m = lab.Measure();
  FPanels[2]->setText(m.LabelName());
  FPanels[3]->setText(FormatPair(m.Width(), m.Height(), lab.Units()));
  FDataFilter->Data = lab.ExtractData;
  // The data flag is drawn only in paintEvent, so the panel must be repainted.
  FDataFilter->update();
}

void TStatusPanels::ShowPointer(float x, float y, TMVUnits units) { FPanels[4]->setText(FormatPair(x, y, units)); }

void TStatusPanels::SetFilter(bool active, const QString& name) {
  FDataFilter->Filtered = active;
  FDataFilter->Name = name;
  FDataFilter->update();
}

QString TStatusPanels::FilterName() const { return FDataFilter->Name; }
bool TStatusPanels::TakesData() const { return FDataFilter->Data; }

bool TStatusPanels::eventFilter(QObject* watched, QEvent* event) {
  // Only presses are examined; returning false lets every event reach its widget.
  if (event->type() != QEvent::MouseButtonPress) return false;
  const auto* press = static_cast<QMouseEvent*>(event);
  // Right of the first five panels, wherever the bar placed them.
  const QPoint at = static_cast<QWidget*>(watched)->mapTo(FBar, press->position().toPoint());
  // Presses beyond the right edge of panel 4 mean the filter is to be chosen.
  if (at.x() > FPanels.back()->geometry().right()) emit FilterClicked();
  return false;
}
