#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "model/element.h"
#include "model/element_factory.h"
#include "model/front_end.h"
#include "model/label_file.h"
#include "model/label_stream.h"
#include "model/mv_error.h"

namespace {
constexpr int32_t kCurrentLayoutStart = 2000;

// The strings that open a file: in the current layout after the version,
// in the old layouts before it.
struct Head {
  QString Picture;
  QString DataSet;
  QString Table;
  QString Filter;
  QString Detail;
  QString LabelName;
  QString PaperName;
};

Head ReadOldHead(TMVReader& r, bool oldest) {
  Head h;
  h.Picture = oldest ? r.Narrow() : r.Wide();
  h.DataSet = r.Wide();
  h.Table = r.Wide();
  h.Filter = r.Wide();
  h.LabelName = oldest ? r.Narrow() : r.Wide();
  h.PaperName = oldest ? r.Narrow() : r.Wide();
  return h;
}

// A device-independent bitmap file whose length is in its own header.
void SkipBitmapFile(TMVReader& r) {
  const qsizetype start = r.Position();
  r.Need(6);
  if (r.Byte() != 'B' || r.Byte() != 'M') throw EMvError(MvErrors::ReadingFile);
  const uint32_t size = r.UInt32();
  if (size < 6 || size - 6 > static_cast<uint32_t>(r.Remaining())) throw EMvError(MvErrors::ReadingFile);
  r.Seek(start + static_cast<qsizetype>(size));
}

TMVEle MapKind(uint8_t code, int32_t version) {
  if (version == 18) {
    if (code == 12) return TMVEle::deAskText;
    if (code == 10) throw EMvError(MvErrors::ReadingFile);  // a kind that no longer exists
  }
  if (!ElementKindKnown(code)) throw EMvError(MvErrors::ReadingFile);
  return static_cast<TMVEle>(code);
}

// The tagged settings after the elements. A damaged tail costs those
// settings, not the label.
void ReadTail(TMVReader& r, TMVPrintInfo& print) {
  QString quantityField;
  try {
    while (r.Remaining() >= 4 && r.Int32() == kQuantityFieldTag) quantityField = r.Wide();
  } catch (const EMvError&) {
    quantityField.clear();
  }
  print.SetQuantityField(quantityField);
}

// Data that cannot be opened costs the data, not the label. error receives
// the message.
bool Validate(TMVCustomLab& lab, bool full, QString& error) {
  error.clear();
  try {
    return lab.ValidData(full, full);
  } catch (const EMvException& e) {
    error = e.Message();
  } catch (const std::exception& e) {
    error = QString::fromStdString(e.what());
  }
  return false;
}
}  // namespace

void TMVLabelFileReader::Read(TMVCustomLab& lab, const QByteArray& data, bool preview) {
  TMVReader r(data);
  r.SetPreview(preview);
  Head head;
  bool oldest = false;
  int32_t version = r.Int32();
  if (version >= kCurrentLayoutStart) {
    r.SetVersion(version);
    head.Picture = r.Wide();
    head.DataSet = r.Wide();
    head.Table = r.Wide();
    head.Filter = r.Wide();
    if (version >= kDetailFileVersion) head.Detail = r.Wide();
    head.LabelName = r.Wide();
    head.PaperName = r.Wide();
  } else {
    r.SetOldLayout(true);
    bool plausible = true;
    try {
      r.Seek(0);
      head = ReadOldHead(r, false);
      plausible = head.Filter.size() <= 80 && head.LabelName.size() <= 30 && head.PaperName.size() <= 30;
    } catch (const EMvError&) {
      plausible = false;
    }
    if (!plausible) {
      oldest = true;
      r.Seek(0);
      head = ReadOldHead(r, true);
    }
    version = r.Int32();
    r.SetVersion(version);
  }
  lab.SetFileVersionRaw(version);

  if (version < 18 || r.Byte() != 0) SkipBitmapFile(r);
  const auto snap = r.Enum(TMVSnap::snNone, TMVSnap::snNone);
  lab.SetUnits(r.Enum(TMVUnits::unCM, TMVUnits::unMM));
  uint8_t access = r.Byte();
  if (version < 20 && access <= 1) ++access;
  lab.DataAccessType = access <= 2 ? static_cast<TMVDataAccessType>(access) : TMVDataAccessType::daNone;
  lab.DatasetName = head.DataSet;
  lab.TableDatabase = head.DataSet;
  lab.TableName = head.Table;
  lab.TableFilter = head.Filter;
  lab.DetailName = head.Detail;
  if (lab.DataAccessType == TMVDataAccessType::daDataSet) {
    lab.FindDataset(head.DataSet, false, false);
    lab.FindDataset(head.Detail, false, true);
  }

  TMVMeasure& m = lab.Measure();
  const int32_t width = r.Length();
  const int32_t height = r.Length();
  m.SetRaw(width, height);
  const int32_t marLeft = r.Length();
  const int32_t marTop = r.Length();
  const int32_t diHor = r.Length();
  const int32_t diVer = r.Length();
  m.SetMarginsRaw(marLeft, marTop, diHor, diVer);
  const int32_t nuHor = r.Int32();
  m.SetCountsRaw(nuHor, r.Int32());
  const int32_t paperWidth = r.Length();
  m.SetPaperRaw(paperWidth, r.Length());
  m.SetInnerCircleRaw(r.Length());
  m.SetLabelTypeRaw(r.Enum(TMVLabelType::ltCircle, TMVLabelType::ltRect));
  m.SetNamesRaw(head.LabelName, head.PaperName);

  TMVTitle& title = lab.Title();
  title.SetFontHeightRaw(r.Length());
  if (version >= 19) title.SetFontColor(r.Color());
  title.SetPositionRaw(r.Point());
  title.SetPrint(r.Bool());
  title.SetFontName(r.Narrow());
  // Wide in every version; the narrow element texts of old versions do not include it.
  title.SetText(oldest ? r.Narrow() : r.Wide());

  TMVBackSurf& back = lab.BackSurf();
  const TColor color = r.Color();
  const TColor toColor = r.Color();
  back.SetColorsRaw(color, toColor, r.Color());
  back.SetStyleRaw(r.Enum(TMVBackStyle::biQuarter, TMVBackStyle::biNone));
  const int32_t alignLeft = r.Length();
  back.SetAlignRaw(alignLeft, r.Length());
  r.Bool();  // guides shown: an editor setting, not the label's
  back.SetPrintRaw(r.Bool());
  TMVEditorFileSettings editor;
  editor.Snap = snap;
  editor.GridColor = r.Color();
  editor.GridStepX = r.Length();
  editor.GridStepY = r.Length();
  editor.GridShown = r.Bool();
  r.Bool();  // printer margins shown
  editor.SelColor = r.Color();
  if (lab.Editor()) lab.Editor()->ApplyFileSettings(editor);
  // The background picture is loaded once the header is complete, so a
  // missing picture does not stop the label from opening.
  back.SetFileNameRaw(head.Picture);

  TMVFrame& frame = lab.Frame();
  const TColor frameColor = r.Color();
  const int32_t dist1 = r.Length();
  const int32_t dist2 = r.Length();
  const int32_t radio = r.Length();
  const auto frameStyle = r.Enum(TMVFrameStyle::fsTwoLine, TMVFrameStyle::fsNone);
  frame.SetRaw(frameStyle, dist1, dist2, radio, r.Length(), frameColor);

  lab.ExtractData = r.Bool();
  // Quietly: the early check opens the same data sets as the one after the
  // whole file, which reports the fault once.
  QString ignored;
  if (!preview) Validate(lab, false, ignored);
  TMVPrintInfo& print = lab.PrintInfo();
  print.SetNumLabs(r.Int32());
  print.SetMarginColor(r.Color());
  print.SetFirstRow(r.Int32());
  print.SetFirstCol(r.Int32());
  r.Int32();  // first and last label always start afresh
  r.Int32();
  print.SetFirstLab(1);
  print.SetLastLab(0);
  print.SetPaperSize(r.Int16());
  print.SetOrientation(r.Byte());

  if (version >= 20) {
    const int32_t counters = r.Int32();
    for (int32_t i = 0; i < counters; ++i) lab.AddCounter()->LoadFromStream(r);
  }
  const int32_t elements = r.Int32();
  for (int32_t i = 0; i < elements; ++i) {
    const TMVEle kind = MapKind(r.Byte(), version);
    auto element = MakeElement(kind, &lab);
    TMVElement* added = lab.AddElement(std::move(element));
    added->LoadFromStream(r);
  }
  if (version >= kDetailFileVersion) ReadTail(r, print);
  // A picture that is gone or unreadable costs the picture, not the label.
  try {
    back.LoadImage();
  } catch (const EMvError& error) {
    if (lab.FrontEnd()) lab.FrontEnd()->ShowError(error.Message());
  }
}

bool TMVLabelFileReader::ValidateAfterLoad(TMVCustomLab& lab, bool preview, QString& error) {
  error.clear();
  if (preview) return false;
  const bool valid = Validate(lab, true, error);
  if (!error.isEmpty() && lab.FrontEnd()) lab.FrontEnd()->ShowError(error);
  return valid;
}
