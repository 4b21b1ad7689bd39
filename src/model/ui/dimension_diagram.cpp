#include "model/ui/dimension_diagram.h"

#include <QPainter>
#include <array>

namespace {
constexpr QSize kSize(250, 220);
// The four sample labels, 70 x 70 pixels each.
constexpr std::array<QPoint, 4> kLabels{{{20, 20}, {130, 20}, {130, 110}, {20, 110}}};
constexpr int kLabelSide = 70;

// A marker between two points with its letter beside its middle.
struct TMarker {
  TMVLabelDefField Field;
  char Letter;
  QLine Line;
  QPoint LetterAt;  // where the letter's centre goes
};
// A paper width, B paper height, C label width, D label height, E vertical
// gap, F horizontal gap, G left margin, H top margin; I and J (rows and
// columns) mark the sample labels themselves.
constexpr std::array<TMarker, 10> kMarkers{{
    {ldPaperWidth, 'A', QLine(0, 200, 249, 200), QPoint(125, 210)},
    {ldPaperHeight, 'B', QLine(225, 0, 225, 219), QPoint(238, 110)},
    {ldWidth, 'C', QLine(20, 100, 90, 100), QPoint(55, 92)},
    {ldHeight, 'D', QLine(110, 110, 110, 180), QPoint(120, 145)},
    {ldDiVer, 'E', QLine(160, 90, 160, 110), QPoint(170, 100)},
    {ldDiHor, 'F', QLine(90, 55, 130, 55), QPoint(110, 47)},
    {ldMarLeft, 'G', QLine(0, 150, 20, 150), QPoint(10, 142)},
    {ldMarTop, 'H', QLine(165, 0, 165, 20), QPoint(175, 10)},
    {ldNuHor, 'I', QLine(10, 20, 10, 90), QPoint(10, 100)},
    {ldNuVer, 'J', QLine(20, 10, 90, 10), QPoint(100, 10)},
}};
}  // namespace

TMVDimensionDiagram::TMVDimensionDiagram(QWidget* parent) : QWidget(parent) { setFixedSize(kSize); }

void TMVDimensionDiagram::SetActive(std::optional<TMVLabelDefField> field) {
  if (field == FActive) return;
  FActive = field;
  update();
}

void TMVDimensionDiagram::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setBrush(QColor(0xF0, 0xF0, 0xF0));
  for (const QPoint& at : kLabels) p.drawRect(QRect(at, QSize(kLabelSide, kLabelSide)));
  QFont font = p.font();
  font.setPixelSize(11);
  for (const TMarker& m : kMarkers) {
    const bool active = FActive == m.Field;
    p.setPen(QPen(active ? QColor(Qt::red) : QColor(Qt::gray), active ? 2 : 1));
    p.drawLine(m.Line);
    // End ticks across the marker show where the length starts and ends.
    const bool horizontal = m.Line.dy() == 0;
    for (const QPoint& end : {m.Line.p1(), m.Line.p2()})
      p.drawLine(horizontal ? QLine(end.x(), end.y() - 3, end.x(), end.y() + 3)
                            : QLine(end.x() - 3, end.y(), end.x() + 3, end.y()));
    font.setBold(active);
    p.setFont(font);
    p.setPen(active ? Qt::red : Qt::black);
    const QRect box(m.LetterAt - QPoint(7, 7), QSize(14, 14));
    p.drawText(box, Qt::AlignCenter, QString(QLatin1Char(m.Letter)));
  }
}
