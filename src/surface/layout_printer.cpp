/*
 * Answers the printer's page queries and fills its driver settings record from a page layout that
 * a subclass supplies. Sizes and offsets come from the layout's paint rectangle in dots at the
 * subclass's resolution. Each change reads the layout, edits a copy and hands it back through
 * ApplyLayout. The copy count is kept here, apart from the layout.
 */
#include "surface/layout_printer.h"

#include <QPageSize>
#include <QRect>
#include <QSizeF>
#include <cmath>

TSize TMVLayoutPrinter::PrintableSize() const {
  const QRect r = Layout().paintRectPixels(Resolution());
  return {r.width(), r.height()};
}

TPoint TMVLayoutPrinter::PhysicalOffset() const {
  const QRect r = Layout().paintRectPixels(Resolution());
  return {r.left(), r.top()};
}

std::optional<TMVDriverSettings> TMVLayoutPrinter::DriverSettings() const {
  if (!HasSettings()) return std::nullopt;
  const QPageLayout layout = Layout();
  TMVDriverSettings s;
  s.Orientation =
      layout.orientation() == QPageLayout::Landscape ? TMVDriverSettings::kLandscape : TMVDriverSettings::kPortrait;
  const QPageSize size = layout.pageSize();
  const int code = size.windowsId();
  // Only a paper that has a Windows id and is not a custom size is stored by that id. Any other
  // goes out as user paper, described by its width and length.
  s.PaperSize = static_cast<int16_t>(code > 0 && size.id() != QPageSize::Custom ? code : TMVDriverSettings::kUserPaper);
  // The record holds the portrait size whatever the orientation.
  const QSizeF mm = size.size(QPageSize::Millimeter);
  // Sizes are stored in tenths of a millimetre: A4 at 210 × 297 mm gives 2100 × 2970.
  s.PaperWidth = static_cast<int32_t>(std::lround(mm.width() * 10));
  s.PaperLength = static_cast<int32_t>(std::lround(mm.height() * 10));
  s.Copies = static_cast<int16_t>(FCopies);
  return s;
}

void TMVLayoutPrinter::SetDriverSettings(const TMVDriverSettings& s) {
  QPageLayout layout = Layout();
  if (s.Fields & TMVDriverSettings::dmOrientation)
    layout.setOrientation(s.Orientation == TMVDriverSettings::kLandscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
  if (s.Fields & TMVDriverSettings::dmPaperSize) {
    // User paper changes the size only when both dimensions are positive and flagged. Otherwise
    // the page size stays as it was.
    const bool custom = s.PaperSize == TMVDriverSettings::kUserPaper;
    if (custom && s.PaperWidth > 0 && s.PaperLength > 0 && (s.Fields & TMVDriverSettings::dmPaperWidth) &&
        (s.Fields & TMVDriverSettings::dmPaperLength))
      layout.setPageSize(QPageSize(QSizeF(s.PaperWidth / 10.0, s.PaperLength / 10.0), QPageSize::Millimeter, QString(),
                                   QPageSize::ExactMatch));
    else if (!custom)
      layout.setPageSize(QPageSize(QPageSize::id(s.PaperSize)));
  }
  // The layout is applied even when no flagged field touched it.
  ApplyLayout(layout);
  if (s.Fields & TMVDriverSettings::dmCopies) FCopies = s.Copies;
}

void TMVLayoutPrinter::SetOrientation(bool landscape) {
  QPageLayout layout = Layout();
  layout.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  ApplyLayout(layout);
}
