#include "print/preflight/preflight.h"

#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <limits>

#include "barcodes/barcode_element.h"
#include "barcodes/encoders/linear/linear_encoder.h"
#include "barcodes/linear_symbol.h"
#include "barcodes/module_code.h"
#include "common/arith.h"
#include "elements/image/image.h"
#include "elements/paragraph.h"
#include "elements/polytext/poly_text.h"
#include "elements/table/table.h"
#include "model/binding/record_cursor.h"
#include "model/custom_lab.h"
#include "model/data_element.h"
#include "model/element.h"
#include "model/properties.h"
#include "model/rotation.h"
#include "platform/code_page.h"
#include "print/page_target.h"
#include "print/preflight/element_raster.h"
#include "print/preflight/symbol_reader.h"
#include "print/print_job.h"
#include "print/sheet_grid.h"
#include "surface/painter_surface.h"

namespace {
// A coarse raster shows well enough whether ink leaves the label.
constexpr int kOutlineDpi = 100;
// Remembered renderings stay below this many, so that a job of distinct
// records keeps its memory flat.
constexpr qsizetype kMaxRendered = 20'000;
constexpr int32_t kUnitsPerInch = 2540;
// Blank stock left round a symbol when it is read back (1/100 mm): wider
// than the quiet zone any symbology asks for at the module sizes labels use.
constexpr int32_t kQuietZone = 400;

bool IsText(const TMVElement& element) {
  switch (element.ElementType()) {
    case TMVEle::deText:
    case TMVEle::deAddText:
    case TMVEle::deAskText:
    case TMVEle::deParagraph:
    case TMVEle::deTable:
      return true;
    case TMVEle::dePolyText:
      return !static_cast<const TMVPolyText&>(element).IsBarcode();
    default:
      return false;
  }
}

QString Millimetres(int32_t units) { return QString::number(units / 100.0, 'f', 2); }

// The key of what an element draws for one content.
QString ContentKey(const TMVElement& element, const std::optional<QString>& value) {
  return QString::number(element.Serial()) + QLatin1Char('\x1f') + value.value_or(QString());
}

int32_t Coordinate(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A linear symbol's quiet zones beside its bars, on the label: the blank
// stock a scanner needs to find where the bars start and stop.
std::vector<TRect> QuietZones(const TMVBarCode& bar, const QString& text) {
  const TLinearSymbol symbol = bar.Symbol();
  const int angle = symbol.Angle;
  if (symbol.LeftMargin <= 0 || (angle != 0 && angle != 90 && angle != 180 && angle != 270)) return {};
  const QByteArray bytes = ToCp1252(text);
  const TBarEncoding encoding = EncodeBarcode(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                                              bar.CodeType(), bar.Checksum(), symbol.ShowNumber);
  if (!encoding.Valid) return {};
  const TPoint at = bar.P1();
  const int64_t width = LinearSymbolSize(symbol, encoding.Pattern).cx;
  const int64_t top = int64_t{at.y} + symbol.TopMargin;
  const int64_t bottom = top + symbol.BHeight;
  std::vector<TRect> zones;
  for (const int64_t left : {int64_t{at.x}, at.x + width - symbol.LeftMargin}) {
    const TPoint a = RotatePoint({Coordinate(left), Coordinate(top)}, at, angle);
    const TPoint b = RotatePoint({Coordinate(left + symbol.LeftMargin), Coordinate(bottom)}, at, angle);
    zones.push_back(RectFromPoints(a, b));
  }
  return zones;
}

bool IsSymbol(const TMVElement& element) {
  switch (element.ElementType()) {
    case TMVEle::deBar:
    case TMVEle::deQRCode:
    case TMVEle::deDataMatrix:
    case TMVEle::dePdf417:
      return true;
    default:
      return false;
  }
}

// The narrowest module the element prints, in 1/100 mm.
int32_t ModuleWidth(const TMVElement& element) {
  if (element.ElementType() == TMVEle::deBar) return static_cast<const TMVBarCode&>(element).BarWidthRaw();
  return static_cast<const TMVModuleCode&>(element).BarWidthRaw();
}

// The text a symbol shows when data does not replace it.
QString OwnText(const TMVElement& element) {
  if (element.ElementType() == TMVEle::deBar) return static_cast<const TMVBarCode&>(element).BarCode();
  return GetPropValue(element, QStringLiteral("Code")).toString();
}
}  // namespace

// The pages of the walk go nowhere: each label is drawn on a one-pixel
// image, which brings every element's state to the label's record and
// counters, and then checked while the record is still current.
class TMVPreflight::TTarget final : public TMVPageTarget {
 public:
  explicit TTarget(TMVPreflight& preflight) : FPreflight(preflight), FImage(1, 1, QImage::Format_RGB32) {}
  TMVSurface& BeginPage(int pageNo) override {
    FPage = pageNo;
    FSurface = std::make_unique<TMVPainterSurface>(&FImage);
    return *FSurface;
  }
  void EndPage() override { FSurface.reset(); }
  TPoint Offset() const override { return {0, 0}; }
  TMVDrawType DrawType() const override { return TMVDrawType::tdPrint; }
  bool ClipEachLabel() const override { return false; }
  void LabelDrawn(int64_t) override { FPreflight.CheckLabel(FPage); }

 private:
  TMVPreflight& FPreflight;
  QImage FImage;
  std::unique_ptr<TMVPainterSurface> FSurface;
  int FPage = 0;
};

TMVPreflight::TMVPreflight(TMVPrintJob& job, int dpi) : FJob(job), FLab(job.Lab()), FDpi(std::max(1, dpi)) {}

bool TMVPreflight::Run() {
  const TMVPrintJob::TFilterGuard filter(FJob);
  FLab.AskQuestions();
  FJob.SetUp();
  TTarget target(*this);
  return FJob.RenderPages(target);
}

void TMVPreflight::CheckLabel(int page) {
  ++FLabels;
  FPage = page;
  const TMVPrintInfo& info = FLab.PrintInfo();
  const bool dataJob = FillsFields(info.FillType());
  FRecord = dataJob ? FLab.DataSet()->RecNo() : (FLabels - 1) / std::max(1, info.Repetition()) + 1;
  if (FRendered.size() > kMaxRendered) FRendered.clear();
  if (FInkInZone.size() > kMaxRendered) FInkInZone.clear();
  FBars.clear();
  for (int i = 0; i < FLab.ElementCount(); ++i) {
    TMVElement* element = FLab.ElementAt(i);
    if (element->Print()) CheckElement(*element);
  }
  CheckQuietZones();
}

std::optional<QString> TMVPreflight::ValueOf(TMVElement& element) const {
  auto* data = dynamic_cast<TMVData*>(&element);
  if (!data || !data->Data()) return std::nullopt;
  return data->DataValue(TMVDrawType::tdPrint, FLab.PrintInfo().FillType(), QString());
}

void TMVPreflight::CheckElement(TMVElement& element) {
  auto* data = dynamic_cast<TMVData*>(&element);
  const std::optional<QString> value = ValueOf(element);
  if (value && !data->IsCounter() && value->trimmed().isEmpty()) {
    Report(element, TMVProblemKind::pkEmptyField, QStringLiteral("field %1 is empty").arg(data->FieldName()));
    return;
  }
  if (const auto* image = dynamic_cast<const TMVImage*>(&element)) {
    // Drawing marks a picture of the file valid whether or not it loaded.
    const bool shown = value ? image->Valid() : !image->Picture().IsEmpty();
    if (!shown && (value || !image->FileImage().isEmpty())) {
      const QString detail = value                                    ? QStringLiteral("field %1 holds no picture")
                             : !QFileInfo::exists(image->FileImage()) ? QStringLiteral("%1 is missing")
                                                                      : QStringLiteral("%1 cannot be read");
      Report(element, TMVProblemKind::pkPicture, detail.arg(value ? data->FieldName() : image->FileImage()), !value);
      return;
    }
  }
  QStringList cut = TextCuts(element);
  QStringList expected;
  if (IsSymbol(element)) {
    const QString text = value.value_or(OwnText(element));
    if (!CheckSymbolData(element, text)) return;
    if (element.ElementType() == TMVEle::deBar) FBars.push_back({&element, text, value.has_value()});
    // Compared exactly: rounding would let a module of 1.99 dots pass as 2.
    const bool narrow = int64_t{ModuleWidth(element)} * FDpi < int64_t{kMinModuleDots} * kUnitsPerInch;
    if (narrow)
      Report(element, TMVProblemKind::pkNarrowModule,
             QStringLiteral("%1 mm is %2 dots at %3 dpi")
                 .arg(ModuleWidth(element) / 100.0)
                 .arg(ModuleWidth(element) * FDpi / double{kUnitsPerInch}, 0, 'f', 2)
                 .arg(FDpi),
             true);
    // Too thin a module already says why the symbol may not scan: only its
    // place on the label is judged then.
    if (!narrow) {
      expected << text;
      if (element.ElementType() == TMVEle::deBar) expected << static_cast<const TMVBarCode&>(element).CCode();
    }
  }
  // An element of a layout is placed by it: only the layout's own ink is judged.
  const bool inLayout = element.IDLayout > 0 && FLab.FindLayout(element.IDLayout);
  if (!inLayout || !expected.isEmpty()) {
    const TRendered& rendered = Rendered(element, value, expected);
    const QString outside = QStringLiteral("reaches beyond the label's edge or into its hole");
    if (rendered.Outside && !inLayout && IsText(element))
      cut << QStringLiteral("the text ") + outside;
    else if (rendered.Outside && !inLayout)
      Report(element, TMVProblemKind::pkOutsideLabel, QStringLiteral("ink ") + outside, !value);
    if (rendered.ReadBack) Report(element, TMVProblemKind::pkNoReadBack, *rendered.ReadBack, !value);
  }
  // A table's rows come from the detail records, which change with the record.
  if (!cut.isEmpty())
    Report(element, TMVProblemKind::pkTextCut, cut.join(QStringLiteral("; ")),
           !value && element.ElementType() != TMVEle::deTable);
}

// Read from the walk's own drawing of the label, which measured the texts
// as printing does.
QStringList TMVPreflight::TextCuts(const TMVElement& element) {
  QStringList cut;
  if (element.ElementType() == TMVEle::deParagraph) {
    const TMVLinesFit& fit = static_cast<const TMVParagraph&>(element).LastFit();
    if (fit.DroppedWords > 0)
      cut << QStringLiteral("%1 of %2 words do not fit in its box").arg(fit.DroppedWords).arg(fit.Words);
    if (fit.Overflow > 0) cut << QStringLiteral("a word runs %1 mm past its box").arg(Millimetres(fit.Overflow));
  } else if (element.ElementType() == TMVEle::deTable) {
    const TMVTableFit& fit = static_cast<const TMVTable&>(element).LastFit();
    if (fit.CutTexts > 0) cut << QStringLiteral("%1 texts do not fit their cells").arg(fit.CutTexts);
    if (fit.DroppedRecords > 0) cut << QStringLiteral("%1 detail records do not fit its rows").arg(fit.DroppedRecords);
  }
  return cut;
}

void TMVPreflight::CheckQuietZones() {
  const auto placedByLayout = [this](const TMVElement& e) { return e.IDLayout > 0 && FLab.FindLayout(e.IDLayout); };
  for (const TDrawnBar& drawn : FBars) {
    const auto& bar = static_cast<const TMVBarCode&>(*drawn.Bar);
    // A layout places its elements itself, elsewhere than their own points.
    if (placedByLayout(bar)) continue;
    const std::vector<TRect> zones = QuietZones(bar, drawn.Text);
    for (int i = 0; i < FLab.ElementCount() && !zones.empty(); ++i) {
      TMVElement* other = FLab.ElementAt(i);
      if (other == drawn.Bar || !other->Print() || placedByLayout(*other)) continue;
      const std::optional<QString> value = ValueOf(*other);
      const bool inZone =
          std::any_of(zones.begin(), zones.end(), [&](const TRect& zone) { return InkInZone(*other, value, zone); });
      if (inZone)
        Report(bar, TMVProblemKind::pkQuietZone, QStringLiteral("%1 prints in the quiet zone").arg(other->ID()),
               !drawn.Bound && !value);
    }
  }
}

bool TMVPreflight::InkInZone(TMVElement& element, const std::optional<QString>& value, const TRect& zone) {
  const std::optional<TRect>& ink = Rendered(element, value, {}).Ink;
  if (!ink || !ink->Intersects(zone)) return false;
  const QString key = ContentKey(element, value) + QLatin1Char('\x1f') +
                      QStringLiteral("%1,%2,%3,%4").arg(zone.Left).arg(zone.Top).arg(zone.Right).arg(zone.Bottom);
  const auto found = FInkInZone.constFind(key);
  if (found != FInkInZone.cend()) return *found;
  // Light colours leave a quiet zone quiet: a scanner looks for dark bars.
  const bool inked = DarkIn(RenderAlone(FLab, element, kOutlineDpi, FLab.PrintInfo().FillType()), zone);
  FInkInZone.insert(key, inked);
  return inked;
}

bool TMVPreflight::CheckSymbolData(TMVElement& element, const QString& text) {
  if (element.ElementType() == TMVEle::deBar) {
    const auto& bar = static_cast<const TMVBarCode&>(element);
    if (!bar.CCode().isEmpty()) return true;
    const QByteArray bytes = ToCp1252(text);
    const std::string_view reason = BarDataProblem(
        std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), bar.CodeType(), bar.Checksum());
    Report(element, TMVProblemKind::pkPlaceholder,
           QStringLiteral("\"%1\": %2")
               .arg(text, reason.empty() ? QStringLiteral("no symbol")
                                         : QString::fromLatin1(reason.data(), static_cast<qsizetype>(reason.size()))));
    return false;
  }
  if (static_cast<const TMVModuleCode&>(element).SymbolValid()) return true;
  Report(element, TMVProblemKind::pkPlaceholder, QStringLiteral("\"%1\": no symbol holds this data").arg(text));
  return false;
}

const TMVPreflight::TRendered& TMVPreflight::Rendered(TMVElement& element, const std::optional<QString>& value,
                                                      const QStringList& expected) {
  const QString key = ContentKey(element, value);
  const auto found = FRendered.constFind(key);
  if (found != FRendered.cend()) return *found;
  const TMVReadRule rule = ReadRuleFor(element);
  const TMVFillType fill = FLab.PrintInfo().FillType();
  // Where the ink lies is seen at a coarse resolution; only the symbol's own
  // area is drawn again at the printer's to be read back.
  const TMVElementRaster raster = RenderAlone(FLab, element, std::min(FDpi, kOutlineDpi), fill);
  TRendered rendered;
  rendered.Outside = InkOutside(raster);
  if (!raster.Ink.isEmpty()) rendered.Ink = InkArea(raster, 0);
  if (!expected.isEmpty() && rule.Readable)
    rendered.ReadBack =
        raster.Ink.isEmpty()
            ? QStringLiteral("the symbol prints nothing")
            : ReadBackProblem(RenderOnWhite(element, FDpi, fill, InkArea(raster, kQuietZone)), rule, expected);
  return *FRendered.insert(key, rendered);
}

void TMVPreflight::Report(const TMVElement& element, TMVProblemKind kind, const QString& detail,
                          bool sameOnEveryLabel) {
  if (sameOnEveryLabel) {
    const QPair<uint32_t, int> once{element.Serial(), static_cast<int>(kind)};
    if (FReportedOnce.contains(once)) return;
    FReportedOnce.insert(once);
  }
  // Labels fill the sheets one position after another from the first
  // sheet's starting position.
  const TMVSheetGrid grid(FLab);
  const int64_t spot = (FLabels - 1 + int64_t{grid.FirstRow - 1} * grid.Across + grid.FirstCol - 1) % grid.PerPage();
  FProblems.push_back({FLabels, FRecord, FPage, static_cast<int32_t>(spot / grid.Across) + 1,
                       static_cast<int32_t>(spot % grid.Across) + 1, element.ID(), element.IDStem(), kind, detail});
}
