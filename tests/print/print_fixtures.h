#pragma once

// Stand-ins for the print tests: a text that logs what each label shows, a
// box that inks its rectangle, the sample database, and a printer whose
// capabilities a test chooses.

#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "data/dm.h"
#include "model/custom_lab.h"
#include "model/data_element.h"
#include "surface/painter_surface.h"
#include "surface/printer.h"

// One label as a logged text saw it.
struct TLabelSeen {
  int Page;
  TPoint Pos;
  QString Value;
};

// A data text that shows its value and logs the page, position and value of
// every label.
class TLogText : public TMVData {
 public:
  explicit TLogText(TMVCustomLab* owner) : TMVData(owner) {}
  TMVEle ElementType() const override { return TMVEle::deText; }
  QString IDStem() const override { return QStringLiteral("Text"); }
  TMVPoints GetPoints() const override { return {FP1, {-1, -1}}; }
  void Draw(TMVSurface& s, TPoint po, TMVDrawType type, TMVFillType fill) override {
    const QString value = DataValue(type, fill, QString()).value_or(QStringLiteral("-"));
    if (Log) Log->push_back({FOwner->CurPage, po, value});
    TMVFont font;
    font.Name = FFontName;
    font.Height = FFontHeight;
    s.SetFont(font);
    s.SetBrush({clWhite, TBrushStyle::bsClear});
    s.TextOut(po.x + FP1.x, po.y + FP1.y, value);
  }
  // Binds the text to a counter or field name.
  void Bind(const QString& name) {
    SetFieldNameRaw(name);
    SetDataRaw(true);
    SetIsCounter(FOwner->FindCounter(name) != nullptr);
  }
  std::vector<TLabelSeen>* Log = nullptr;
};

// A box that fills its rectangle (or the whole label when P2 is unset) black.
class TInkBox : public TMVBaseEx2D {
 public:
  explicit TInkBox(TMVCustomLab* owner) : TMVBaseEx2D(owner) {}
  TMVEle ElementType() const override { return TMVEle::deRect; }
  QString IDStem() const override { return QStringLiteral("Rectangle"); }
  void Draw(TMVSurface& s, TPoint po, TMVDrawType type, TMVFillType) override {
    if (!ShouldDraw(type)) return;
    s.SetBrush({clBlack, TBrushStyle::bsSolid});
    s.FillRect(RectFromPoints(FP1, FP2).Offset(po.x, po.y));
  }
};

// A question text: asked before every job.
class TAskText : public TMVData {
 public:
  explicit TAskText(TMVCustomLab* owner) : TMVData(owner) {}
  TMVEle ElementType() const override { return TMVEle::deAskText; }
  QString IDStem() const override { return QStringLiteral("AskText"); }
  TMVPoints GetPoints() const override { return {FP1, {-1, -1}}; }
  void Draw(TMVSurface&, TPoint, TMVDrawType, TMVFillType) override {}
  const TMVPropList& Properties() const override;
  const QString& Question() const { return FQuestion; }
  void SetQuestion(const QString& q) { FQuestion = q; }
  const QString& Answer() const { return FAnswer; }
  void SetAnswer(const QString& a) { FAnswer = a; }

 private:
  QString FQuestion;
  QString FAnswer;
};

// The sample database in a data folder of its own, its catalogue loaded.
class TSampleData {
 public:
  // sql, when given, changes the sample before the catalogue opens it.
  explicit TSampleData(const QString& sql = QString());
  TDM& Data() { return *FData; }
  // Binds lab to the products table, as loading a label bound to it does.
  void Bind(TMVCustomLab& lab);

 private:
  QTemporaryDir FDir;
  std::unique_ptr<TDM> FData;
};

// A printer of one page size whose resolution, offsets and settings a test
// sets; pages are drawn into images it keeps.
class TFakePrinter : public TMVPrinter {
 public:
  QStringList Printers() const override { return Names; }
  int PrinterIndex() const override { return Index; }
  void SetPrinterIndex(int index) override;
  int DpiX() const override { return Dpi; }
  int DpiY() const override { return Dpi; }
  TSize PrintableSize() const override { return Area; }
  TPoint PhysicalOffset() const override { return Offset; }
  std::optional<TMVDriverSettings> DriverSettings() const override {
    return SettingsAfterSelect <= 0 ? std::optional(Settings) : std::nullopt;
  }
  void SetDriverSettings(const TMVDriverSettings& s) override { Settings = s; }
  void SetCopies(int copies) override { Copies = copies; }
  void SetOrientation(bool landscape) override { Landscape = landscape; }
  TMVSurface& BeginDoc(const QString& title) override;
  TMVSurface& NewPage() override;
  void EndDoc() override;
  void Abort() override;

  QStringList Names{QStringLiteral("First"), QStringLiteral("Second")};
  int Index = 0;
  int Dpi = 100;
  TSize Area{787, 1146};  // A4 at 100 dpi less 3 mm margins
  TPoint Offset{12, 12};
  TMVDriverSettings Settings;
  // Settings appear only after this many re-selections (0: at once).
  int SettingsAfterSelect = 0;
  int Copies = 0;
  bool Landscape = false;
  QString Title;
  std::vector<QImage> Pages;
  QStringList Calls;

 private:
  TMVSurface& StartPage();
  std::unique_ptr<TMVPainterSurface> FSurface;
};

// Label 60 x 35 mm, 3 across and 7 down on A4 (the defaults), without margins
// of the printer; a logged text at the label's corner.
TLogText* AddLogText(TMVCustomLab& lab, std::vector<TLabelSeen>& log);
// A counter from..to by step named name.
TMVCounter* AddCounter(TMVCustomLab& lab, const QString& name, int64_t from, int64_t to, int32_t step);
// The values the log saw, in order.
QStringList Values(const std::vector<TLabelSeen>& log);
