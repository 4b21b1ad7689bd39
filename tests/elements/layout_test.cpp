#include "elements/layout/layout.h"

#include <gtest/gtest.h>

#include "elements/element_kinds.h"
#include "elements/label_render.h"
#include "elements/layout_painting_editor.h"
#include "elements/rect.h"
#include "elements/text.h"
#include "model/fixture_bytes.h"
#include "model/label_stream.h"
#include "model/mv_error.h"

namespace {
// A 100 x 60 mm label with a 90 x 40 mm layout at (10, 10) mm, edited
// through an editor that paints at every update.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterElementKinds();
    lab.Measure().SetRaw(10000, 6000);
    editor.LabelSizeChanged();
    layout = lab.Create<TMVLayout>();
    layout->SetFromRect({1000, 1000}, {10000, 5000}, false);
  }
  // A 10 x 5 mm box placed inside the cell (row, col) of the layout, then
  // given its alignment, which makes it a member.
  TMVRect* Member(int row, int col, TMVEleAlign align) {
    auto* rect = lab.Create<TMVRect>();
    const TRect cell = layout->CellRect(row, col);
    rect->SetFromRect({cell.Left + 100, cell.Top + 100}, {cell.Left + 1100, cell.Top + 600}, false);
    editor.Paint();
    rect->SetEleAlign(align);
    editor.Paint();
    return rect;
  }
  static std::vector<int32_t> Widths(const TMVLayout& l) {
    std::vector<int32_t> widths;
    for (int n = 1; l.GetColumn(n); ++n) widths.push_back(l.GetColumn(n)->Extent());
    return widths;
  }
  TMVCustomLab lab;
  TPaintingEditor editor{lab};
  TMVLayout* layout = nullptr;
};
}  // namespace

TEST_F(LayoutTest, CellsFromDividersAndDrags) {
  EXPECT_EQ(layout->LayoutNumber(), 1);
  EXPECT_EQ(lab.Create<TMVLayout>()->LayoutNumber(), 2);
  EXPECT_EQ(layout->CellRect(0, 0), (TRect{1000, 1000, 10000, 5000}));

  layout->SetColCount(3);
  EXPECT_EQ(Widths(*layout), (std::vector<int32_t>{3000, 3000}));
  EXPECT_EQ(layout->CellRect(0, 2), (TRect{7000, 1000, 10000, 5000}));  // the last column reaches the edge

  // The first divider 5 mm to the right: the second boundary stays.
  layout->DragColumn(0, 3500);
  EXPECT_FALSE(layout->EqualCols());
  EXPECT_EQ(Widths(*layout), (std::vector<int32_t>{3500, 2500}));
  EXPECT_EQ(layout->CellRect(0, 2).Left, 7000);

  // Without equal columns the new cells share the last one; old dividers keep their sizes.
  layout->SetColCount(5);
  EXPECT_EQ(Widths(*layout), (std::vector<int32_t>{3500, 2500, 1000, 1000}));
  EXPECT_EQ(layout->CellRect(0, 4), (TRect{9000, 1000, 10000, 5000}));

  layout->SetRowCount(2);
  EXPECT_EQ(layout->CellRect(1, 1), (TRect{4500, 3000, 7000, 5000}));
  EXPECT_EQ(layout->RowBand(0), (TRect{1000, 1000, 10000, 3000}));
  layout->SetRowCount(0);  // ignored
  EXPECT_EQ(layout->RowCount(), 2);
}

TEST_F(LayoutTest, MembersFollowTheirCell) {
  layout->SetColCount(3);
  TMVRect* member = Member(0, 1, TMVEleAlign::eaCenterCenter);
  ASSERT_EQ(member->IDLayout, layout->LayoutNumber());
  EXPECT_EQ(member->ColLayout, 1);
  EXPECT_EQ(layout->Elements(), std::vector<TMVElement*>{member});
  // Centred in (40..70, 10..50) mm.
  EXPECT_EQ(member->P1(), (TPoint{5000, 2750}));

  layout->DragColumn(0, 3500);  // cell 45..70 mm
  EXPECT_EQ(member->P1(), (TPoint{5250, 2750}));
  layout->SetEqualCols(true);
  EXPECT_EQ(member->P1(), (TPoint{5000, 2750}));
  layout->SetX1(4.0f);  // 96 mm: the second cell is 36..68 mm
  EXPECT_EQ(member->P1(), (TPoint{4700, 2750}));
  layout->SetRowCount(2);
  EXPECT_EQ(member->P1(), (TPoint{4700, 1750}));
}

TEST_F(LayoutTest, EveryAlignmentPlacesTheMemberInItsCell) {
  layout->SetColCount(3);
  TMVRect* member = Member(0, 1, TMVEleAlign::eaNone);
  member->SetMargin(2.0f);
  // Cell (40..70, 10..50) mm, member 10 x 5 mm, margin 2 mm.
  struct Case {
    int line;
    TMVEleAlign align;
    TPoint p1;
  };
  const Case cases[] = {
      {__LINE__, TMVEleAlign::eaLeftTop, {4200, 1200}},      {__LINE__, TMVEleAlign::eaLeftCenter, {4200, 2750}},
      {__LINE__, TMVEleAlign::eaLeftBottom, {4200, 4300}},   {__LINE__, TMVEleAlign::eaCenterTop, {5000, 1200}},
      {__LINE__, TMVEleAlign::eaCenterCenter, {5000, 2750}}, {__LINE__, TMVEleAlign::eaCenterBottom, {5000, 4300}},
      {__LINE__, TMVEleAlign::eaRigthTop, {5800, 1200}},     {__LINE__, TMVEleAlign::eaRigthCenter, {5800, 2750}},
      {__LINE__, TMVEleAlign::eaRigthBottom, {5800, 4300}},
  };
  for (const Case& c : cases) {
    member->SetEleAlign(c.align);
    editor.Paint();
    EXPECT_EQ(member->IDLayout, layout->LayoutNumber()) << "line " << c.line;
    EXPECT_EQ(member->P1(), c.p1) << "line " << c.line;
    EXPECT_EQ(member->P2(), (c.p1 + TPoint{1000, 500})) << "line " << c.line;
  }

  // A text takes the anchor that grows away from its corner of the cell.
  auto* text = lab.Create<TMVText>();
  text->SetP1Raw({7500, 2000});
  editor.Paint();
  text->SetEleAlign(TMVEleAlign::eaRigthBottom);
  EXPECT_EQ(text->ColLayout, 2);
  EXPECT_EQ(text->TextAlign(), TTextAlign::taRiBo);
  EXPECT_EQ(text->P1(), (TPoint{10000, 5000}));

  member->SetEleAlign(TMVEleAlign::eaNone);
  EXPECT_EQ(member->IDLayout, 0);
  EXPECT_EQ(layout->Elements(), std::vector<TMVElement*>{text});
}

TEST_F(LayoutTest, RemovedCellsAndLayoutsReleaseTheirMembers) {
  layout->SetColCount(3);
  TMVRect* first = Member(0, 0, TMVEleAlign::eaLeftTop);
  TMVRect* second = Member(0, 1, TMVEleAlign::eaLeftTop);
  TMVRect* third = Member(0, 2, TMVEleAlign::eaLeftTop);

  // Removing the second column: its member stays where it is, the third
  // column's member now sits in the second column.
  layout->RemoveColumn(2);
  EXPECT_EQ(second->IDLayout, 0);
  EXPECT_EQ(second->EleAlign(), TMVEleAlign::eaNone);
  EXPECT_EQ(second->P1(), (TPoint{4000, 1000}));
  EXPECT_EQ(third->ColLayout, 1);
  EXPECT_EQ(third->P1(), layout->CellRect(0, 1).TopLeft());

  // Fewer columns release the members of the columns that went.
  layout->SetColCount(1);
  EXPECT_EQ(third->IDLayout, 0);
  EXPECT_EQ(third->P1(), (TPoint{5500, 1000}));
  EXPECT_EQ(layout->Elements(), std::vector<TMVElement*>{first});

  // Deleting the layout leaves its members on the label, drawn by the document.
  ASSERT_TRUE(lab.RemoveElement(layout, true));
  EXPECT_EQ(first->IDLayout, 0);
  EXPECT_EQ(first->EleAlign(), TMVEleAlign::eaNone);
  TLabelCanvas canvas(lab);
  lab.DrawLabel(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  EXPECT_EQ(canvas.Surface().Rectangles.size(), 3u);
}

TEST_F(LayoutTest, ReloadedLabelKeepsItsMembers) {
  layout->SetColCount(2);
  layout->SetRowCount(2);
  TMVRect* rect = Member(1, 0, TMVEleAlign::eaRigthBottom);
  auto* text = lab.Create<TMVText>();
  text->SetP1Raw({7000, 2000});
  editor.Paint();
  text->SetEleAlign(TMVEleAlign::eaCenterCenter);
  const QByteArray saved = lab.SaveToStream();

  TMVCustomLab copy;
  TPaintingEditor copyEditor(copy);
  copy.LoadLabStream(saved, false);
  auto* loaded = dynamic_cast<TMVLayout*>(copy.ElementAt(0));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->LayoutNumber(), 1);
  ASSERT_EQ(loaded->Elements().size(), 2u);
  const TMVElement* loadedRect = copy.ElementAt(1);
  const TMVElement* loadedText = copy.ElementAt(2);
  EXPECT_EQ(loadedRect->IDLayout, 1);
  EXPECT_EQ(loadedRect->RowLayout, 1);
  EXPECT_EQ(loadedRect->P1(), rect->P1());
  EXPECT_EQ(loadedText->ColLayout, 1);
  EXPECT_EQ(loadedText->P1(), text->P1());
  EXPECT_FALSE(copy.Modified());

  // The reloaded members follow their layout.
  loaded->SetColCount(1);
  EXPECT_EQ(loadedText->IDLayout, 0);
  loaded->DragRow(0, 1000);
  EXPECT_EQ(loadedRect->P1(), (TPoint{10000 - 1000, 5000 - 500}));
}

TEST_F(LayoutTest, RecordFieldByFieldAndRoundTrip) {
  layout->SetColCount(2);
  layout->GetColumn(1)->SetPrint(false);
  layout->GetColumn(1)->SetColor(0x0000FF);
  TMVWriter w;
  layout->SaveToStream(w);
  TFixture f;
  f.U8(12).I32(0).I32(0xFFFFFF).I32(0xFF).U8(0).Bool(false).Bool(true).Bool(true).I32(10);
  f.Point(1000, 1000).Point(10000, 5000).I32(0).I32(0).I32(0).U8(14).Point(0, 0).I32(0);
  f.Narrow(QStringLiteral("Layout1"));
  f.Bool(true).Bool(true).I32(1);                                                // equal rows, equal columns, 1 divider
  f.I32(0xFF).I32(0xFFFFFF).I32(0xFF).U8(0).Bool(false).Bool(true).Bool(false);  // its base record
  f.I32(10).Point(0, 0).Point(0, 0).I32(0).I32(0).I32(0).U8(14).Point(0, 0).I32(0).Narrow(QString());
  f.I32(4500);  // width
  f.I32(0);     // no row dividers
  EXPECT_EQ(w.Data(), f.Data());

  layout->SetRowCount(3);
  layout->DragRow(1, 500);
  layout->GetRow(2)->SetPenWidth(0.3f);
  layout->SetTransparent(false);
  const QByteArray first = lab.SaveToStream();
  TMVCustomLab copy;
  copy.LoadLabStream(first, false);
  EXPECT_EQ(copy.SaveToStream(), first);
  auto* loaded = dynamic_cast<TMVLayout*>(copy.ElementAt(0));
  ASSERT_NE(loaded, nullptr);
  EXPECT_FALSE(loaded->EqualRows());
  EXPECT_EQ(loaded->GetRow(2)->Extent(), 500);
  EXPECT_EQ(loaded->GetRow(2)->Index(), 1);
  EXPECT_EQ(loaded->GetRow(2)->IDLayout, loaded->LayoutNumber());
  EXPECT_FALSE(loaded->GetColumn(1)->Print());

  // A divider count beyond the bytes left is a broken file.
  QByteArray broken = w.Data();
  broken.replace(broken.size() - 4 - 69 - 4, 4, QByteArray("\xFF\xFF\xFF\x7F", 4));
  TMVReader r(broken, kLabelFileVersion, 1);
  EXPECT_THROW(lab.Create<TMVLayout>()->LoadFromStream(r), EMvError);
}

TEST_F(LayoutTest, UndoRestoresDividersAndPlacesMembersAgain) {
  TMVRect* member = Member(0, 0, TMVEleAlign::eaRigthTop);
  EXPECT_EQ(member->P1(), (TPoint{9000, 1000}));
  lab.ClearUndoRedo();
  layout->SetColCount(2);
  EXPECT_EQ(member->P1(), (TPoint{5500 - 1000, 1000}));
  layout->GetColumn(1)->SetWidth(30.0f);  // one step, on the layout
  EXPECT_EQ(lab.UndoCount(), 2);

  lab.Undo();
  EXPECT_EQ(layout->GetColumn(1)->Extent(), 4500);
  lab.Undo();
  EXPECT_EQ(layout->ColCount(), 1);
  EXPECT_EQ(member->P1(), (TPoint{9000, 1000}));
  EXPECT_EQ(layout->Elements(), std::vector<TMVElement*>{member});
  lab.Redo();
  EXPECT_EQ(layout->ColCount(), 2);
  EXPECT_EQ(member->P1(), (TPoint{4500, 1000}));
}

TEST_F(LayoutTest, DrawnForEachTarget) {
  lab.SetEditor(nullptr);
  layout->SetColCount(2);
  layout->SetRowCount(2);
  layout->SetTransparent(false);
  layout->SetBackColor(0x00FFFF);  // yellow
  layout->SetPenWidth(0.5f);
  layout->GetRow(1)->SetPrint(false);
  layout->GetColumn(1)->SetPenWidth(0.5f);
  auto* text = lab.Create<TMVText>();
  text->SetText(QStringLiteral("member"));
  text->IDLayout = layout->LayoutNumber();
  layout->AddMember(text);
  layout->RealignMembers();

  auto draw = [&](TMVDrawType type, const char* name) {
    TLabelCanvas canvas(lab);
    lab.DrawLabel(canvas.Surface(), {0, 0}, type, TMVFillType::ftNone);
    EXPECT_EQ(canvas.Surface().Texts.size(), 1u) << name;  // the member, once
    QImage image = canvas.Image();
    SaveTestImage(image, QString::fromLatin1(name));
    return image;
  };
  const QImage printed = draw(TMVDrawType::tdPrint, "layout_printed");
  const QImage preview = draw(TMVDrawType::tdOpenDialog, "layout_open_dialog");
  const QImage editorView = draw(TMVDrawType::tdLab, "layout_editor");
  const int inside = Px(8000);
  // The background is never printed, but shows in the open dialog.
  EXPECT_TRUE(PixelIs(printed, inside, Px(4000), 0xFFFFFF));
  EXPECT_TRUE(PixelIs(preview, inside, Px(4000), 0xFFFF00));
  // The row divider at 30 mm is not on paper, the column divider at 55 mm is.
  EXPECT_EQ(InkIn(printed, QRect(inside, Px(3000) - 2, 4, 5)), 0);
  EXPECT_GT(InkIn(editorView, QRect(inside, Px(3000) - 2, 4, 5)), 0);
  EXPECT_GT(InkIn(printed, QRect(Px(5500) - 3, Px(4000), 7, 4)), 0);
  // The outline stays inside the box.
  EXPECT_GT(InkIn(printed, QRect(Px(1000), Px(4000), 3, 3)), 0);
  EXPECT_EQ(InkIn(printed, QRect(Px(1000) - 4, Px(4000), 3, 3)), 0);
}

TEST_F(LayoutTest, HitOnlyNearItsOutline) {
  editor.Paint();
  EXPECT_EQ(layout->Border(), (TRect{10, 10, 100, 50}));
  EXPECT_TRUE(layout->PointInObject({10, 30}));
  EXPECT_FALSE(layout->PointInObject({50, 30}));
  layout->SetPenWidth(0);
  EXPECT_TRUE(layout->PointInObject({50, 30}));
  EXPECT_FALSE(layout->PointInObject({5, 30}));
  layout->SetColCount(2);
  editor.Select(layout->GetColumn(1));
  EXPECT_TRUE(layout->IsSelected());
}
