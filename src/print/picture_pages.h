#pragma once

// Preview pages: each page is recorded into a picture of the whole paper,
// one picture unit per 0.1 mm, and handed to a sink when it is finished.
// A page whose recording would exceed maxBytes (1 GB) is refused with
// EMvError once its first label shows what each label takes.

#include <functional>
#include <memory>

#include "print/page_target.h"
#include "surface/picture.h"

class TMVCustomLab;

class TMVPicturePages final : public TMVPageTarget {
 public:
  using TSink = std::function<void(int pageNo, TMVPicture&& page)>;
  static constexpr int64_t kMaxRecordingBytes = int64_t{1} << 30;
  TMVPicturePages(const TMVCustomLab& lab, TSink sink, int64_t maxBytes = kMaxRecordingBytes);
  ~TMVPicturePages() override;

  TMVSurface& BeginPage(int pageNo) override;
  void EndPage() override;
  TPoint Offset() const override { return FOffset; }
  TMVDrawType DrawType() const override { return TMVDrawType::tdPreview; }
  bool ClipEachLabel() const override { return true; }
  void LabelDrawn(int64_t labelsLeftOnPage) override;

 private:
  TSink FSink;
  TSize FPaper;  // 1/100 mm, as the sheet lies
  TSize FSize;   // picture units
  TPoint FOffset;
  int64_t FMaxBytes;
  int64_t FLabelsOnPage = 0;
  int FPageNo = 0;
  TMVPicture FPage;
  std::unique_ptr<TMVSurface> FSurface;
};
