/*
 * Declares element classes for line, box, one-point, question and layout placement. Each reports
 * its kind, the stem its identifiers are built from, and its selection type. TTestBox is the only
 * one that paints anything. TTestAsk writes its two strings after the base record and reads them
 * back in the same order. TTestLayout splits its rectangle into two columns and keeps a list of
 * the members it is given.
 */
#pragma once

// Small element classes that stand in for the real kinds in model tests:
// one per placement rule, registered in the kind factory by RegisterTestKinds.

#include "model/base_classes.h"
#include "model/custom_lab.h"
#include "model/custom_layout.h"
#include "model/data_element.h"
#include "model/label_stream.h"
#include "surface/surface.h"

// Two-point box (kind 4).
class TTestBox : public TMVBaseEx2D {
 public:
  explicit TTestBox(TMVCustomLab* owner) : TMVBaseEx2D(owner) { FSelType = TMVSelType::stRect; }
  TMVEle ElementType() const override { return TMVEle::deRect; }
  QString IDStem() const override { return QStringLiteral("Rectangle"); }
  void Draw(TMVSurface& s, TPoint po, TMVDrawType type, TMVFillType) override {
    // Nothing is painted for draw types that ShouldDraw rules out.
    if (!ShouldDraw(type)) return;
    s.SetPen({FColor, FPenWidth});
    // A transparent box gets a clear brush, so only its outline is painted.
    s.SetBrush({FBackColor, FTransparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid});
    // The rectangle built from the two points is shifted by the origin po for painting, while the
    // editor finish gets it unshifted.
    const TRect r = RectFromPoints(FP1, FP2).Offset(po.x, po.y);
    s.Rectangle(r);
    if (type == TMVDrawType::tdLab) FinishEditorDraw(s, RectFromPoints(FP1, FP2), false);
  }
};

// A line (kind 1).
class TTestLine : public TMVBase1D {
 public:
  explicit TTestLine(TMVCustomLab* owner) : TMVBase1D(owner) { FSelType = TMVSelType::stLine; }
  TMVEle ElementType() const override { return TMVEle::deLine; }
  QString IDStem() const override { return QStringLiteral("Line"); }
  TMVPoints GetPoints() const override { return {FP1, FP2}; }
  void Draw(TMVSurface&, TPoint, TMVDrawType, TMVFillType) override {}
};

// A one-point text-like element of a fixed size (kind 2).
class TTestText : public TMVData {
 public:
  explicit TTestText(TMVCustomLab* owner) : TMVData(owner) { FAlign = TTextAlign::taLeTo; }
  TMVEle ElementType() const override { return TMVEle::deText; }
  QString IDStem() const override { return QStringLiteral("Text"); }
  // Only FP1 is a placed point; {-1, -1} fills the second slot.
  TMVPoints GetPoints() const override { return {FP1, {-1, -1}}; }
  // Returning true lets this class follow text alignment, which TTestCode leaves to the base
  // class.
  bool FollowsTextAlign() const override { return true; }
  void Draw(TMVSurface&, TPoint, TMVDrawType, TMVFillType) override {}
};

// A corner-placed element (kind 3).
class TTestCode : public TMVData {
 public:
  explicit TTestCode(TMVCustomLab* owner) : TMVData(owner) {}
  TMVEle ElementType() const override { return TMVEle::deBar; }
  QString IDStem() const override { return QStringLiteral("Barcode"); }
  TMVPoints GetPoints() const override { return {FP1, {-1, -1}}; }
  void Draw(TMVSurface&, TPoint, TMVDrawType, TMVFillType) override {}
};

// A question text (kind 10) with its two strings.
class TTestAsk : public TMVData {
 public:
  explicit TTestAsk(TMVCustomLab* owner) : TMVData(owner) {}
  TMVEle ElementType() const override { return TMVEle::deAskText; }
  QString IDStem() const override { return QStringLiteral("AskText"); }
  TMVPoints GetPoints() const override { return {FP1, {-1, -1}}; }
  void Draw(TMVSurface&, TPoint, TMVDrawType, TMVFillType) override {}
  const TMVPropList& Properties() const override;
  QString Question;
  QString Answer;
  const QString& GetQuestion() const { return Question; }
  void SetQuestion(const QString& q) { Question = q; }
  const QString& GetAnswer() const { return Answer; }
  void SetAnswer(const QString& a) { Answer = a; }

 protected:
  // Both strings come after the base record; ReadRecord must take them in this order or the rest
  // of the stream is read out of step.
  void WriteRecord(TMVWriter& w) const override {
    TMVData::WriteRecord(w);
    w.Wide(Question);
    w.Wide(Answer);
  }
  void ReadRecord(TMVReader& r) override {
    TMVData::ReadRecord(r);
    Question = r.Text();
    Answer = r.Text();
  }
};

// A layout of one row and two equal columns (kind 12).
class TTestLayout : public TMVCustomLayout {
 public:
  // The layout number is taken from the owner once, at construction, so owner must not be null.
  explicit TTestLayout(TMVCustomLab* owner) : TMVCustomLayout(owner), FNumber(owner->NextLayoutNumber()) {
    FSelType = TMVSelType::stRect;
  }
  TMVEle ElementType() const override { return TMVEle::deLayout; }
  QString IDStem() const override { return QStringLiteral("Layout"); }
  void Draw(TMVSurface&, TPoint, TMVDrawType, TMVFillType) override {}
  int32_t LayoutNumber() const override { return FNumber; }
  int RowCount() const override { return 1; }
  int ColCount() const override { return 2; }
  // The split is at Left plus half the width. With Left 0 and Width 101, half is 50, so column 0
  // is 0–50 and column 1 is 50–Right. Any col other than 0 gets the right half, and the row is
  // ignored because there is only one row.
  TRect CellRect(int, int col) const override {
    const TRect r = RectFromPoints(FP1, FP2);
    const int32_t half = r.Left + r.Width() / 2;
    return col == 0 ? TRect{r.Left, r.Top, half, r.Bottom} : TRect{half, r.Top, r.Right, r.Bottom};
  }
  TRect RowBand(int) const override { return RectFromPoints(FP1, FP2); }
  TRect ColBand(int col) const override { return CellRect(0, col); }
  void AddMember(TMVElement* e) override { Members.push_back(e); }
  // std::erase removes every occurrence of e.
  void RemoveMember(TMVElement* e) override { std::erase(Members, e); }
  // Each member's link to the layout is cleared before the list is emptied.
  void ReleaseMembers() override {
    for (TMVElement* e : Members) e->ClearLayout();
    Members.clear();
  }
  // Each member applies its element alignment again.
  void RealignMembers() override {
    for (TMVElement* e : Members) e->ApplyEleAlign(false);
  }
  std::vector<TMVElement*> Members;

 private:
  int32_t FNumber;
};

void RegisterTestKinds();
