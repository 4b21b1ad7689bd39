#include "print/picture_pages.h"

#include <algorithm>
#include <utility>

#include "common/arith.h"
#include "model/custom_lab.h"
#include "surface/surface.h"

TMVPicturePages::TMVPicturePages(const TMVCustomLab& lab, TSink sink) : FSink(std::move(sink)) {
  const TMVMeasure& m = lab.Measure();
  FPaper = {std::max(1, m.PaperWidthRaw()), std::max(1, m.PaperHeightRaw())};
  if (lab.PrintInfo().Orientation() == 1) std::swap(FPaper.cx, FPaper.cy);
  FSize = {std::max<int32_t>(1, static_cast<int32_t>(RoundHalfEven(FPaper.cx / 10.0))),
           std::max<int32_t>(1, static_cast<int32_t>(RoundHalfEven(FPaper.cy / 10.0)))};
  FOffset = {lab.PrintInfo().FMaLeft, lab.PrintInfo().FMaTop};
}

TMVPicturePages::~TMVPicturePages() = default;

TMVSurface& TMVPicturePages::BeginPage(int pageNo) {
  FPageNo = pageNo;
  FPage = TMVPicture(FSize.cx, FSize.cy);
  FSurface = FPage.Record();
  FSurface->SetMapping({0, 0}, FPaper, {0, 0}, FSize);
  return *FSurface;
}

void TMVPicturePages::EndPage() {
  FSurface.reset();
  FSink(FPageNo, std::move(FPage));
  FPage = TMVPicture();
}
