/*
 * Prints each page onto a white image sized from the page layout and the resolution, then writes
 * it as a numbered PNG in the folder, once per copy. BeginDoc resets the count and starts the
 * first page. NewPage and EndDoc save the current page through SavePage before starting the next
 * or after the last. EndDoc then removes numbered pages left over from a longer earlier run. Abort
 * drops the unsaved page and keeps the pages already written.
 */
#include "surface/raster_printer.h"

#include <QDir>
#include <QPageSize>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "surface/image_file.h"
#include "surface/painter_surface.h"

TMVRasterPrinter::TMVRasterPrinter(const QString& folder, int dpi)
    : FFolder(folder), FDpi(dpi), FLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()) {}

TMVRasterPrinter::~TMVRasterPrinter() = default;

void TMVRasterPrinter::SetPrinterIndex(int index) {
  if (index != 0) throw EPrinterError(QStringLiteral("Printer index out of range"));
}

namespace {
// Numbers are padded to four digits, so page 7 gives page-0007.png; larger numbers simply grow
// longer.
QString PageName(qint64 page) { return QStringLiteral("page-%1.png").arg(page, 4, 10, QLatin1Char('0')); }
}  // namespace

QString TMVRasterPrinter::PageFile(int page) const { return QDir(FFolder).filePath(PageName(page)); }

TMVSurface& TMVRasterPrinter::BeginDoc(const QString& title) {
  Q_UNUSED(title);
  FPagesWritten = 0;
  // The page first: one too large to draw leaves no folder behind.
  TMVSurface& surface = StartPage();
  if (!QDir().mkpath(FFolder)) throw EPrinterError(QStringLiteral("Cannot create folder %1").arg(FFolder));
  return surface;
}

TMVSurface& TMVRasterPrinter::NewPage() {
  SavePage();
  return StartPage();
}

void TMVRasterPrinter::EndDoc() {
  SavePage();
  RemoveStalePages();
}

void TMVRasterPrinter::RemoveStalePages() const {
  static const QRegularExpression pageName(QStringLiteral("^page-(\\d+)\\.png$"));
  for (const QFileInfo& entry : QDir(FFolder).entryInfoList(QDir::Files | QDir::System | QDir::Hidden)) {
    const QRegularExpressionMatch match = pageName.match(entry.fileName());
    if (!match.hasMatch()) continue;
    bool ok = false;
    // Only pages numbered past this run's last one are removed, and only names spelled exactly as
    // PageName writes them, so a name like page-07.png is kept.
    const qint64 number = match.captured(1).toLongLong(&ok);
    // A link is removed, never the file it points to.
    if (ok && number > FPagesWritten && entry.fileName() == PageName(number)) QFile::remove(entry.filePath());
  }
}

void TMVRasterPrinter::Abort() {
  FSurface.reset();
  FPage = QImage();
}

TMVSurface& TMVRasterPrinter::StartPage() {
  // From the paper's own size: Qt's pixel sizes go through whole points.
  QSizeF mm = FLayout.pageSize().size(QPageSize::Millimeter);
  if (FLayout.orientation() == QPageLayout::Landscape) mm.transpose();
  // Example: A4 at 300 dpi is 210 mm by 297 mm, giving 2480 by 3508 pixels.
  FPage = WhiteImage(std::llround(mm.width() * FDpi / 25.4), std::llround(mm.height() * FDpi / 25.4), FDpi);
  FSurface = std::make_unique<TMVPainterSurface>(&FPage);
  return *FSurface;
}

void TMVRasterPrinter::SavePage() {
  FSurface.reset();
  // When no page is being drawn, as after Abort, nothing is written.
  if (FPage.isNull()) return;
  // Copies of a page are consecutive files, as a printer stacks them.
  for (int copy = 0; copy < std::max(1, Copies()); ++copy) {
    const QString path = PageFile(FPagesWritten + 1);
    const QString why = SavePngAtomically(FPage, path, TMVAtomicFile::TLinks::Replace);
    if (!why.isEmpty()) throw EPrinterError(QStringLiteral("Cannot write %1: %2").arg(path, why));
    ++FPagesWritten;
  }
  FPage = QImage();
}
