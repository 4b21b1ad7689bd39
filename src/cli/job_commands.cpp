// print and render: the label's job on a printer, into a PDF or PNG pages,
// or one preview page as an image or as vectors (SVG, PDF).

#include <unistd.h>

#include <QStringList>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "cli_commands.h"
#include "cli_session.h"
#include "output_guard.h"
#include "page_image.h"
#include "print/preview_pages.h"
#include "print/print_job.h"
#include "surface/cups_printer.h"
#include "surface/pdf_printer.h"
#include "surface/picture_export.h"
#include "surface/raster_printer.h"

namespace {
// Resolution for PNG pages and for image output of render when no Dpi is given.
constexpr int kDefaultDpi = 300;
}  // namespace

// The callback exists only when stderr is a terminal. Otherwise it is nullptr, so OnPage stays
// empty and logs or pipes get no progress text. The \r rewrites one line in place, and a newline
// follows only the last page, for example after "page 3 of 3".
std::function<void(int, int)> TerminalProgress() {
  if (!isatty(fileno(stderr))) return nullptr;
  return [](int page, int pages) {
    std::fprintf(stderr, "\rpage %d of %d", page, pages);
    if (page == pages) std::fprintf(stderr, "\n");
  };
}

// Output takes precedence over PngDir, and both take precedence over a named printer. index is the
// printer's position in the CUPS list and stays -1 for PDF and PNG output; a name not in that list
// raises EPrinterError.
std::unique_ptr<TMVPrinter> OutputPrinter(const TCliArguments& args, int& index) {
  index = -1;
  if (!args.Output.isEmpty()) return std::make_unique<TMVPdfPrinter>(args.Output);
  if (!args.PngDir.isEmpty()) return std::make_unique<TMVRasterPrinter>(args.PngDir, args.Dpi.value_or(kDefaultDpi));
  auto printer = std::make_unique<TMVCupsPrinter>();
  index = static_cast<int>(printer->Printers().indexOf(args.PrinterName));
  if (index < 0) throw EPrinterError(QStringLiteral("Printer %1 not found").arg(args.PrinterName));
  return printer;
}

// Output paths are checked before the printer is created or any page is printed, so a refused
// output leaves nothing written. Threads falls back to Qt's ideal thread count.
int RunPrint(const TCliArguments& args) {
  TCliSession session(args.Job);
  session.Load(args.LabelFile);
  if (!args.Output.isEmpty()) CheckOutputFile(args.Output, session.Inputs());
  if (!args.PngDir.isEmpty()) CheckPageFolder(args.PngDir, session.Inputs());
  TMVPrintJob job(session.Lab());
  session.PrepareJob(job);
  int index = -1;
  const std::unique_ptr<TMVPrinter> printer = OutputPrinter(args, index);
  job.Calibration = {args.Calibration, &session.Calibrations()};
  job.OnPage = TerminalProgress();
  job.Threads = args.Threads.value_or(QThread::idealThreadCount());
  job.Print(*printer, index, args.Job.Copies);
  return 0;
}

// Renders one page alone. A page number beyond the job raises an error naming the page count.
// Vector outputs, as IsVectorOutput judges the path, save the recorded picture. Any other output
// draws the page onto a white paper image at dpi and saves it as PNG.
int RunRender(const TCliArguments& args) {
  TCliSession session(args.Job);
  session.Load(args.LabelFile);
  CheckOutputFile(args.Output, session.Inputs());
  TMVPrintJob job(session.Lab());
  session.PrepareJob(job);
  const int dpi = args.Dpi.value_or(kDefaultDpi);
  TMVPreviewPages preview(job);
  preview.Prepare(nullptr);
  const auto page = preview.RenderSingle(args.Page);
  if (!page)
    throw std::runtime_error(
        QStringLiteral("The job has no page %1 (it has %2)").arg(args.Page).arg(preview.TotalPages()).toStdString());
  if (IsVectorOutput(args.Output)) {
    // Picture units are 0.1 mm.
    TRect area{0, 0, page->Width(), page->Height()};
    if (args.LabelOnly) {
      const TRect label = FirstLabelArea(session.Lab(), args.Page);
      // FirstLabelArea is in 1/100 mm and picture units are 0.1 mm, so each edge is divided by ten
      // and rounded half away from zero; for example 1255 becomes 126.
      const auto unit = [](int32_t v) { return static_cast<int32_t>(std::lround(v / 10.0)); };
      area = {unit(label.Left), unit(label.Top), unit(label.Right), unit(label.Bottom)};
    }
    const QString why = SavePicture(*page, area, args.Output, *PageFormatOf(args.Output));
    if (!why.isEmpty())
      throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(args.Output, why).toStdString());
    return 0;
  }
  QImage image = PaperImage(session.Lab(), dpi);
  DrawPage(image, *page);
  // The crop happens after the whole paper is drawn, in pixels at the same dpi as the image.
  if (args.LabelOnly) image = image.copy(FirstLabelPixels(session.Lab(), args.Page, dpi));
  SavePng(image, args.Output);
  return 0;
}
