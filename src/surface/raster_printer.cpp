#include "surface/raster_printer.h"

#include <QDir>
#include <QPageSize>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "surface/painter_surface.h"

namespace {
constexpr double kInchesPerMetre = 1000.0 / 25.4;
}

QImage WhitePage(QSize pixels, int dpi) {
  QImage page(pixels, QImage::Format_RGB32);
  if (page.isNull())
    throw EPrinterError(QStringLiteral("A page of %1 x %2 pixels is too large").arg(pixels.width()).arg(pixels.height()));
  page.fill(Qt::white);
  const int dpm = static_cast<int>(dpi * kInchesPerMetre + 0.5);
  page.setDotsPerMeterX(dpm);
  page.setDotsPerMeterY(dpm);
  return page;
}

TMVRasterPrinter::TMVRasterPrinter(const QString& folder, int dpi)
    : FFolder(folder), FDpi(dpi), FLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()) {}

TMVRasterPrinter::~TMVRasterPrinter() = default;

void TMVRasterPrinter::SetPrinterIndex(int index) {
  if (index != 0) throw EPrinterError(QStringLiteral("Printer index out of range"));
}

QString TMVRasterPrinter::PageFile(int page) const {
  return QDir(FFolder).filePath(QStringLiteral("page-%1.png").arg(page, 4, 10, QLatin1Char('0')));
}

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

void TMVRasterPrinter::EndDoc() { SavePage(); }

void TMVRasterPrinter::Abort() {
  FSurface.reset();
  FPage = QImage();
}

TMVSurface& TMVRasterPrinter::StartPage() {
  // From the paper's own size: Qt's pixel sizes go through whole points.
  QSizeF mm = FLayout.pageSize().size(QPageSize::Millimeter);
  if (FLayout.orientation() == QPageLayout::Landscape) mm.transpose();
  const QSize pixels(std::max(1, static_cast<int>(std::lround(mm.width() * FDpi / 25.4))),
                     std::max(1, static_cast<int>(std::lround(mm.height() * FDpi / 25.4))));
  FPage = WhitePage(pixels, FDpi);
  FSurface = std::make_unique<TMVPainterSurface>(&FPage);
  return *FSurface;
}

void TMVRasterPrinter::SavePage() {
  FSurface.reset();
  if (FPage.isNull()) return;
  const QString path = PageFile(FPagesWritten + 1);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !FPage.save(&file, "PNG") || !file.commit())
    throw EPrinterError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
  FPage = QImage();
  ++FPagesWritten;
}
