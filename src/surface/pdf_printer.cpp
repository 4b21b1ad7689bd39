/*
 * Runs one PDF document through a temporary file. BeginDoc opens the file and sets a PDF writer
 * over it, using the stored layout and resolution. It then hands out a painter surface on that
 * writer, and NewPage starts each later page on the same surface. EndDoc tears down the surface,
 * then the writer, then commits the file. Close, used by Abort, by the destructor and by every
 * BeginDoc, tears down in the same order but cancels the file.
 */
#include "surface/pdf_printer.h"

#include <QPageSize>
#include <QPdfWriter>

#include "platform/atomic_file.h"
#include "surface/painter_surface.h"

TMVPdfPrinter::TMVPdfPrinter(const QString& fileName, int dpi)
    : FFileName(fileName), FDpi(dpi), FLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()) {}

TMVPdfPrinter::~TMVPdfPrinter() { Close(); }

void TMVPdfPrinter::SetPrinterIndex(int index) {
  if (index != 0) throw EPrinterError(QStringLiteral("Printer index out of range"));
}

TMVSurface& TMVPdfPrinter::BeginDoc(const QString& title) {
  Close();
  FFile = std::make_unique<TMVAtomicFile>(FFileName);
  if (!FFile->open(QIODevice::WriteOnly)) {
    const QString reason = FFile->errorString();
    FFile.reset();
    throw EPrinterError(QStringLiteral("Cannot write %1: %2").arg(FFileName, reason));
  }
  FWriter = std::make_unique<QPdfWriter>(FFile.get());
  FWriter->setTitle(title);
  FWriter->setCreator(QStringLiteral("MARVIK"));
  FWriter->setResolution(FDpi);
  FWriter->setPageLayout(FLayout);
  FSurface = std::make_unique<TMVPainterSurface>(FWriter.get());
  return *FSurface;
}

TMVSurface& TMVPdfPrinter::NewPage() {
  FWriter->newPage();
  return *FSurface;
}

void TMVPdfPrinter::EndDoc() {
  FSurface.reset();  // ends the painter, which writes the rest of the file
  FWriter.reset();
  // Commit is reached only when a file exists, so EndDoc without an open document throws with an
  // empty reason.
  const bool written = FFile && FFile->Commit();
  const QString reason = FFile ? FFile->errorString() : QString();
  FFile.reset();
  if (!written) throw EPrinterError(QStringLiteral("Cannot write %1: %2").arg(FFileName, reason));
}

void TMVPdfPrinter::Abort() { Close(); }

void TMVPdfPrinter::Close() {
  FSurface.reset();
  FWriter.reset();
  if (FFile) FFile->Cancel();
  FFile.reset();
}
