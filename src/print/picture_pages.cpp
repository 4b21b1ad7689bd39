/*
 * Records each preview page into a picture. BeginPage maps the paper in 1/100 mm onto picture
 * units, LabelDrawn estimates the final recording size, and EndPage hands the finished picture to
 * the sink.
 */
#include "print/picture_pages.h"

#include <algorithm>
#include <utility>

#include "common/arith.h"
#include "model/custom_lab.h"
#include "model/mv_error.h"
#include "surface/surface.h"

TMVPicturePages::TMVPicturePages(const TMVCustomLab& lab, TSink sink, int64_t maxBytes)
    : FSink(std::move(sink)), FMaxBytes(maxBytes) {
  const TMVMeasure& m = lab.Measure();
  FPaper = {std::max(1, m.PaperWidthRaw()), std::max(1, m.PaperHeightRaw())};
  if (lab.PrintInfo().Orientation() == 1) std::swap(FPaper.cx, FPaper.cy);
  // One picture unit per 0.1 mm, at least 1. For example, an A4 width of 21000 gives 2100.
  FSize = {std::max<int32_t>(1, static_cast<int32_t>(RoundHalfEven(FPaper.cx / 10.0))),
           std::max<int32_t>(1, static_cast<int32_t>(RoundHalfEven(FPaper.cy / 10.0)))};
  FOffset = {lab.PrintInfo().FMaLeft, lab.PrintInfo().FMaTop};
}

TMVPicturePages::~TMVPicturePages() = default;

TMVSurface& TMVPicturePages::BeginPage(int pageNo) {
  FPageNo = pageNo;
  FLabelsOnPage = 0;
  FPage = TMVPicture(FSize.cx, FSize.cy);
  FSurface = FPage.Record();
  FSurface->SetMapping({0, 0}, FPaper, {0, 0}, FSize);
  return *FSurface;
}

void TMVPicturePages::LabelDrawn(int64_t labelsLeftOnPage) {
  ++FLabelsOnPage;
  // Qt's recording buffer breaks down at 2 GB; the labels drawn so far tell
  // what the rest of the page will take.
  const int64_t bytes = FPage.RecordedBytes();
  // The average per label so far is projected over the labels still to come. For example, 40 MB
  // after 4 labels with 20 left gives 40 + 10 × 20 = 240 MB.
  if (bytes + bytes / FLabelsOnPage * labelsLeftOnPage > FMaxBytes)
    throw EMvError(QStringLiteral("The recording of page %1 would exceed the limit of 1 GB").arg(FPageNo));
}

void TMVPicturePages::EndPage() {
  // The surface is released before handing off, which ends the recording.
  FSurface.reset();
  FSink(FPageNo, std::move(FPage));
  FPage = TMVPicture();
}
