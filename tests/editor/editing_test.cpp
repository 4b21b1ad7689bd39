// Editing on the canvas with real mouse and key events: selecting, dragging
// and resizing, the keyboard, the selection commands, the element clipboard
// and deletion, each checked against the document and its undo history.

#include <QTest>
#include <functional>
#include <tuple>

#include "editor/editor_fixture.h"
#include "elements/layout/layout.h"
#include "elements/line.h"
#include "model/element.h"
#include "model/element_factory.h"
#include "support/test_support.h"

namespace {
// Fixture whose helpers drive the canvas with real Qt mouse and key events and end with Frame(),
// so each check sees the editor after it has composed a frame. The constructor renders once before
// any test runs.
class EditingTest : public EditorTest {
 protected:
  EditingTest() {
    Lab.SetUnReState(1, 1);
    Frame();
  }

  // The canvas pixel of a label point in millimetres.
  QPoint Pixel(double xmm, double ymm) const {
    // Label units are hundredths of a millimetre, and the cast truncates: 7.5 mm becomes 750. At
    // 100 % on the 60 mm wide fixture label (227 pixels), 10 mm maps to about pixel 38.
    return {Editor.LabelToPixelX(static_cast<int32_t>(xmm * 100)),
            Editor.LabelToPixelY(static_cast<int32_t>(ymm * 100))};
  }
  QWidget* Canvas() const { return Editor.BackLab(); }
  void Click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(Canvas(), Qt::LeftButton, modifiers, at);
    Frame();
  }
  // Presses at `from`, moves in a few steps and releases at `to`.
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(Canvas(), Qt::LeftButton, Qt::NoModifier, from);
    // Four moves between press and release give the editor a drag in progress rather than a jump.
    // For example, going from x 10 to 50 passes through x 20, 30, 40 and ends at 50, exactly at
    // `to`.
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(Canvas(), from + (to - from) * i / 4);
    QTest::mouseRelease(Canvas(), Qt::LeftButton, Qt::NoModifier, to);
    Frame();
  }
  void Key(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(Canvas(), static_cast<Qt::Key>(key), modifiers);
    Frame();
  }
  std::vector<TMVElement*> Selection() const {
    std::vector<TMVElement*> s;
    // GetSelected counts from 1, so the loop runs from 1 to GetSelectedCount() inclusive and keeps
    // the order in which elements were selected.
    for (int i = 1; i <= Editor.GetSelectedCount(); ++i) s.push_back(Editor.GetSelected(i));
    return s;
  }
  TMVElement* Box(double x1, double y1, double x2, double y2) {
    TMVElement* e = AddBox(Lab, {Mm(x1), Mm(y1), Mm(x2), Mm(y2)}, clSilver);
    // Setup leaves no undo or redo steps behind, so tests can assert UndoCount() from zero.
    Lab.ClearUndoRedo();
    Frame();
    return e;
  }
  // Truncates like Pixel: 17.5 gives 1750.
  static int32_t Mm(double v) { return static_cast<int32_t>(v * 100); }
  // A layout of two columns over 10, 5 ... 40, 25 mm, with its outline
  // where a click picks it.
  TMVLayout* Layout() {
    // Each test that needs a layout registers the layout kind before the first Lab.Create of one.
    RegisterElementKind(TMVEle::deLayout, &MakeElementOf<TMVLayout>);
    auto* layout = Lab.Create<TMVLayout>();
    layout->SetP1Raw({Mm(10), Mm(5)});
    layout->SetP2Raw({Mm(40), Mm(25)});
    layout->SetColCount(2);
    Lab.ClearUndoRedo();
    Frame();
    return layout;
  }
  // A member in the layout's cell at the left top, 1 mm in.
  TMVElement* Member(TMVLayout* layout, double x1, double y1) {
    TMVElement* e = Box(x1, y1, x1 + 4, y1 + 3);
    e->SetMargin(1);
    e->SetEleAlign(TMVEleAlign::eaLeftTop);
    // A box drawn within the layout's 10..40 x 5..25 mm outline must already have joined it.
    // Member(layout, 12, 8) draws a 4 x 3 mm box at 12..16 x 8..11 mm, which lies inside.
    EXPECT_EQ(e->IDLayout, layout->LayoutNumber());
    // SetMargin and SetEleAlign run after Box has cleared the history, so it is cleared a second
    // time.
    Lab.ClearUndoRedo();
    Frame();
    return e;
  }
};

TEST_F(EditingTest, ClickShiftClickAndRubberBandsSelect) {
  TMVElement* a = Box(5, 5, 15, 15);
  TMVElement* b = Box(25, 5, 35, 15);
  // 10, 10 mm lies inside a (5..15 mm), and 30, 10 mm lies inside b (25..35 mm).
  Click(Pixel(10, 10));
  EXPECT_EQ(Selection(), std::vector<TMVElement*>{a});
  Click(Pixel(30, 10), Qt::ShiftModifier);
  EXPECT_EQ(Selection(), (std::vector<TMVElement*>{a, b}));
  // A Shift click on an element that is already selected removes it from the selection.
  Click(Pixel(10, 10), Qt::ShiftModifier);
  EXPECT_EQ(Selection(), std::vector<TMVElement*>{b});
  // 50, 30 mm hits neither box, so a plain click there empties the selection.
  Click(Pixel(50, 30));
  EXPECT_TRUE(Selection().empty());

  // Rightwards and downwards: only what lies wholly inside.
  Drag(Pixel(2, 2), Pixel(20, 20));
  // The band from 2 to 20 mm holds all of a (5..15 mm) and touches none of b.
  EXPECT_EQ(Selection(), std::vector<TMVElement*>{a});
  // Leftwards and upwards: whatever the band touches.
  Drag(Pixel(28, 20), Pixel(12, 2));
  // The band from 12 to 28 mm holds neither box wholly, but it overlaps a at 12..15 mm and b at
  // 25..28 mm, so both are selected.
  EXPECT_EQ(Selection().size(), 2u);
  EXPECT_EQ(Lab.UndoCount(), 0) << "selecting changes no element";
}

TEST_F(EditingTest, TheHintNamesTheFieldOfTheDataElementUnderTheMouse) {
  auto* bound = Lab.Create<TStandInText>();
  bound->SetP1Raw({Mm(5), Mm(5)});
  // A counter's caption is its own name, with or without a data set.
  bound->SetFieldNameRaw(QStringLiteral("PRICE"));
  // Counter plus data flag: the bound text is the one whose hint is expected to read PRICE.
  bound->SetIsCounter(true);
  bound->SetDataRaw(true);
  auto* unbound = Lab.Create<TStandInText>();
  unbound->SetP1Raw({Mm(5), Mm(20)});
  unbound->SetFieldNameRaw(QStringLiteral("NAME"));
  Editor.MarkLayers(true, false);
  Frame();
  Editor.show();
  struct Case {
    int line;
    QPoint at;
    const char* hint;
  };
  // 10, 7 mm is over the bound text placed at 5, 5 mm. 10, 22 mm is over the text with only a
  // field name, whose hint stays empty. 50, 30 mm is bare label.
  for (const Case& c :
       {Case{__LINE__, Pixel(10, 7), "PRICE"}, Case{__LINE__, Pixel(10, 22), ""}, Case{__LINE__, Pixel(50, 30), ""}}) {
    QTest::mouseMove(Canvas(), c.at);
    EXPECT_EQ(Canvas()->toolTip(), QLatin1String(c.hint)) << "line " << c.line;
  }
  // While something is selected the canvas is for dragging, without hints.
  Editor.SetSelect(unbound);
  // The mouse is back over the bound text, yet the tooltip stays empty while something is
  // selected.
  QTest::mouseMove(Canvas(), Pixel(10, 7));
  EXPECT_TRUE(Canvas()->toolTip().isEmpty());
}

TEST_F(EditingTest, AHandleDragResizesOnTheGridAndUndoes) {
  Editor.SetSnap(TMVSnap::snGrid);
  TMVElement* a = Box(10, 10, 20, 20);
  Click(Pixel(15, 15));
  // The right handle, dragged to about 33 mm, lands on the 30 mm grid line.
  Drag(Pixel(20, 15), Pixel(33, 17));
  EXPECT_EQ(a->P2().x, 3000);
  EXPECT_EQ(a->P1(), (TPoint{1000, 1000}));
  EXPECT_TRUE(Lab.Modified());
  // A resize by drag is one undo step, and undoing it returns the corner to 20, 20 mm.
  ASSERT_EQ(Lab.UndoCount(), 1);
  Lab.Undo();
  EXPECT_EQ(a->P2(), (TPoint{2000, 2000}));
}

TEST_F(EditingTest, ADragAt200PercentMovesByTheMouseDistance) {
  Editor.SetZoom(TMVZoom::zm200);
  TMVElement* a = Box(10, 10, 20, 15);
  TMVElement* b = Box(30, 10, 40, 15);
  Frame();
  Click(Pixel(15, 12));
  Click(Pixel(35, 12), Qt::ShiftModifier);
  // 96 dpi at 200 %: 5 mm is 37.8 pixels.
  Drag(Pixel(15, 12), Pixel(15, 12) + QPoint(38, 0));
  // 38 pixels at 37.8 per 5 mm is about 5.03 mm, so a moves from 10 mm to roughly 1503 units. The
  // 15 unit allowance covers that rounding.
  EXPECT_NEAR(a->P1().x, 1500, 15);
  EXPECT_NEAR(b->P1().x, 3500, 15);
  // The width stays 10 mm, so the drag moved the element rather than resizing it.
  EXPECT_EQ(a->P2().x - a->P1().x, 1000);
  ASSERT_EQ(Lab.UndoCount(), 1) << "one step for both elements";
  Lab.Undo();
  EXPECT_EQ(a->P1(), (TPoint{1000, 1000}));
  EXPECT_EQ(b->P1(), (TPoint{3000, 1000}));
}

TEST_F(EditingTest, EscapePutsADraggedElementBack) {
  TMVElement* a = Box(10, 10, 20, 15);
  Click(Pixel(15, 12));
  QTest::mousePress(Canvas(), Qt::LeftButton, Qt::NoModifier, Pixel(15, 12));
  QTest::mouseMove(Canvas(), Pixel(30, 20));
  // Escape arrives between the move and the release. The release that follows must leave a at its
  // start and record no step.
  Key(Qt::Key_Escape, Qt::NoModifier);
  QTest::mouseRelease(Canvas(), Qt::LeftButton, Qt::NoModifier, Pixel(30, 20));
  EXPECT_EQ(a->P1(), (TPoint{1000, 1000}));
  EXPECT_EQ(Lab.UndoCount(), 0);
  EXPECT_EQ(Lab.RedoCount(), 0);
}

TEST_F(EditingTest, ArrowKeysMoveByTheGridAndResizeWithoutTurningInsideOut) {
  Editor.Grid().SetIncX(10);
  Editor.Grid().SetIncY(10);
  TMVElement* a = Box(10, 10, 15, 20);
  TMVElement* b = Box(30, 10, 45, 20);
  Click(Pixel(12, 12));
  Click(Pixel(40, 12), Qt::ShiftModifier);
  // Ctrl+Right moves the whole selection by one 10 mm grid step: a goes from 10 to 20 mm, and b
  // from 30 to 40 mm.
  Key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(a->P1().x, 2000);
  EXPECT_EQ(b->P1().x, 4000);
  EXPECT_EQ(Lab.UndoCount(), 1);
  // 5 mm wide with a 10 mm step: Shift+Left would turn a inside out.
  Click(Pixel(55, 30));
  Click(Pixel(22, 12));
  Key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(a->P2().x, 2500);
  // The refused Shift+Left neither changes a nor adds an undo step.
  EXPECT_EQ(Lab.UndoCount(), 1);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  // Shift+Down grows a by one step, moving its bottom from 20 to 30 mm.
  EXPECT_EQ(a->P2().y, 3000);
  Key(Qt::Key_Down, Qt::NoModifier);
  EXPECT_EQ(a->P2().y, 3000) << "a plain arrow does nothing";
  // Two undos take back the Shift+Down resize and then the Ctrl+Right move of both boxes.
  Lab.Undo();
  Lab.Undo();
  EXPECT_EQ(a->P1().x, 1000);
  EXPECT_EQ(b->P1().x, 3000);
}

TEST_F(EditingTest, AlignToTheFirstLeftMovesTheOthersInOneStep) {
  TMVElement* a = Box(10, 5, 20, 10);
  TMVElement* b = Box(25, 12, 30, 17);
  TMVElement* c = Box(40, 20, 50, 25);
  Editor.SetSelect(a);
  Editor.AddToSelection(b);
  Editor.AddToSelection(c);
  Frame();
  // a was selected first and keeps 10 mm. b and c move their left edges there, keeping their
  // widths, so c's 40..50 mm becomes 10..20 mm.
  Editor.AlignPos(TMVAlignPos::epFirstLeft);
  EXPECT_EQ(a->P1().x, 1000);
  EXPECT_EQ(b->P1().x, 1000);
  EXPECT_EQ(c->P1().x, 1000);
  EXPECT_EQ(c->P2().x, 2000);
  // All three moves form a single undo step.
  ASSERT_EQ(Lab.UndoCount(), 1);
  Lab.Undo();
  EXPECT_EQ(b->P1().x, 2500);
  EXPECT_EQ(c->P1().x, 4000);
}

TEST_F(EditingTest, SizeAndSpacingCommands) {
  TMVElement* a = Box(10, 5, 20, 10);
  TMVElement* b = Box(25, 12, 30, 17);
  TMVElement* c = Box(40, 30, 45, 33);
  Editor.SetSelect(a);
  Editor.AddToSelection(b);
  Editor.AddToSelection(c);
  // a's 10 mm width goes to the others: b's 25..30 mm becomes 25..35 mm, and c's 40..45 mm becomes
  // 40..50 mm.
  Editor.SameWidth();
  EXPECT_EQ(b->P2().x, 3500);
  EXPECT_EQ(c->P2().x, 5000);
  Editor.SpaceVertical();
  // Tops 5, 12, 30: the middle one moves to 17.5 keeping its height.
  EXPECT_EQ(b->P1().y, 1750);
  EXPECT_EQ(b->P2().y, 2250);
  EXPECT_EQ(c->P1().y, 3000);
  Editor.DeleteFromSelection(c);
  // With only a and b selected, 4 mm puts b's top 4 mm below a's top of 5 mm, giving 9 mm.
  Editor.SpaceVertical(4.0f);
  EXPECT_EQ(b->P1().y, 900);
  // SameWidth and the two SpaceVertical calls are one step each; changing the selection records
  // none.
  EXPECT_EQ(Lab.UndoCount(), 3);
  Lab.Undo();
  Lab.Undo();
  Lab.Undo();
  EXPECT_EQ(b->P1(), (TPoint{2500, 1200}));
  EXPECT_EQ(b->P2(), (TPoint{3000, 1700}));
}

TEST_F(EditingTest, BringToFrontIsAModifiedUndoableStep) {
  TMVElement* a = Box(10, 5, 20, 10);
  TMVElement* b = Box(25, 12, 30, 17);
  // Cleared so that the check below shows the command itself marks the document modified.
  Lab.SetModified(false);
  Editor.SetSelect(b);
  Editor.AddToSelection(a);
  Editor.SelecBringToFront();
  // b was selected first. It moves from index 1 to index 0, and a shifts to index 1.
  EXPECT_EQ(Lab.IndexOf(b), 0);
  EXPECT_EQ(Lab.IndexOf(a), 1) << "only the primary element moves";
  EXPECT_TRUE(Lab.Modified());
  ASSERT_EQ(Lab.UndoCount(), 1);
  Lab.Undo();
  EXPECT_EQ(Lab.IndexOf(b), 1);
  Lab.Redo();
  EXPECT_EQ(Lab.IndexOf(b), 0);
}

TEST_F(EditingTest, CopiesPasteTwoMillimetresAwayAndCutsPasteInPlace) {
  TMVElement* a = Box(10, 5, 20, 10);
  Editor.SetSelect(a);
  Editor.CopySelection();
  Editor.PasteSelection();
  Editor.PasteSelection();
  ASSERT_EQ(Lab.ElementCount(), 3);
  for (int i : {1, 2}) {
    // Both pastes land 2 mm right and down from a's 10, 5 mm. The second paste is not offset again
    // from the first.
    EXPECT_EQ(Lab.ElementAt(i)->P1(), (TPoint{1200, 700}));
    EXPECT_EQ(Lab.ElementAt(i)->P2(), (TPoint{2200, 1200}));
  }
  // Each pasted copy gets its own ID.
  EXPECT_NE(Lab.ElementAt(1)->ID(), Lab.ElementAt(2)->ID());
  // One undo takes back only the second paste.
  Lab.Undo();
  EXPECT_EQ(Lab.ElementCount(), 2);

  Editor.SetSelect(a);
  Editor.CutSelection();
  EXPECT_EQ(Lab.IndexOf(a), -1);
  Editor.PasteSelection();
  const TMVElement* back = Lab.ElementAt(Lab.ElementCount() - 1);
  // After a cut, the paste puts the element back where the cut one stood.
  EXPECT_EQ(back->P1(), (TPoint{1000, 500}));
  EXPECT_TRUE(Editor.GetElementsCopied());
  Editor.EmptyCopied();
  EXPECT_FALSE(Editor.GetElementsCopied());
}

TEST_F(EditingTest, PasteAtAClickLandsThereAtEveryZoom) {
  TMVElement* a = Box(10, 5, 20, 10);
  Editor.SetSelect(a);
  Editor.CopySelection();
  for (TMVZoom zoom : {TMVZoom::zm50, TMVZoom::zm100, TMVZoom::zm400}) {
    Editor.SetZoom(zoom);
    const QPoint at = Pixel(30, 20);
    Editor.PasteSelection(at.x(), at.y());
    const TMVElement* pasted = Lab.ElementAt(Lab.ElementCount() - 1);
    // At 50 % one pixel is 25.4 / 48, about 0.53 mm, so rounding to a pixel can miss by about 26
    // units. That is inside the 30 allowed.
    EXPECT_NEAR(pasted->P1().x, 3000, 30) << static_cast<int>(zoom);
    EXPECT_NEAR(pasted->P1().y, 2000, 30) << static_cast<int>(zoom);
    // The copy keeps a's 10 x 5 mm size at every zoom.
    EXPECT_EQ(pasted->P2() - pasted->P1(), (TPoint{1000, 500}));
  }
}

TEST_F(EditingTest, APastedLayoutTakesTheMembersCopiedWithItAndNeverJoinsTheOriginal) {
  TMVLayout* layout = Layout();
  TMVElement* left = Member(layout, 12, 8);
  TMVElement* right = Member(layout, 28, 8);
  // The member's offset from the layout's corner, which every pasted member must keep.
  const TPoint inCell = left->P1() - layout->P1();
  Editor.SetSelect(layout);
  Editor.AddToSelection(left);
  Editor.CopySelection();
  struct Case {
    int line;
    QPoint click;  // none: beside the original
  };
  for (const Case& c : {Case{__LINE__, {}}, Case{__LINE__, Pixel(20, 30)}}) {
    const int count = Lab.ElementCount();
    Editor.PasteSelection(c.click.x(), c.click.y());
    ASSERT_EQ(Lab.ElementCount(), count + 2) << "line " << c.line;
    // The pasted layout comes first and its member right after it, at the end of the element list.
    auto* copy = dynamic_cast<TMVLayout*>(Lab.ElementAt(count));
    TMVElement* member = Lab.ElementAt(count + 1);
    ASSERT_NE(copy, nullptr) << "line " << c.line;
    // The copy gets a new layout number, and its member points to that number rather than the
    // original's.
    EXPECT_NE(copy->LayoutNumber(), layout->LayoutNumber()) << "line " << c.line;
    EXPECT_EQ(member->IDLayout, copy->LayoutNumber()) << "line " << c.line;
    EXPECT_EQ(copy->Elements(), std::vector<TMVElement*>{member}) << "line " << c.line;
    // The member keeps its place in its cell wherever the layout lands.
    EXPECT_EQ(member->P1() - copy->P1(), inCell) << "line " << c.line;
    // The original keeps exactly its two members, whatever was pasted.
    EXPECT_EQ(layout->Elements(), (std::vector<TMVElement*>{left, right})) << "line " << c.line;
  }
  // A member copied without its layout is pasted free.
  Editor.SetSelect(right);
  Editor.CopySelection();
  Editor.PasteSelection();
  const TMVElement* alone = Lab.ElementAt(Lab.ElementCount() - 1);
  EXPECT_EQ(alone->IDLayout, 0);
  EXPECT_EQ(alone->EleAlign(), TMVEleAlign::eaNone);
  // A member copied without its layout is offset by the same 2 mm as any copy.
  EXPECT_EQ(alone->P1(), (right->P1() + TPoint{200, 200}));
  EXPECT_EQ(layout->Elements(), (std::vector<TMVElement*>{left, right}));
}

// Undo and redo give layouts their members back in their cells, whether the
// layout was pasted, deleted with them, or a member was dragged out of it.
TEST_F(EditingTest, UndoAndRedoRestoreLayoutMembership) {
  TMVLayout* layout = Layout();
  TMVElement* left = Member(layout, 12, 8);
  TMVElement* right = Member(layout, 28, 8);
  // Each layout of the label with its members' serials, row and column, in
  // serial order.
  auto memberships = [&] {
    std::vector<std::vector<std::tuple<uint32_t, int, int>>> all;
    for (int i = 0; i < Lab.ElementCount(); ++i) {
      const auto* l = dynamic_cast<const TMVLayout*>(Lab.ElementAt(i));
      if (!l) continue;
      all.emplace_back();
      // Members are listed by serial, row and column and then sorted, so the comparison ignores
      // member order.
      for (const TMVElement* m : l->Elements()) all.back().emplace_back(m->Serial(), m->RowLayout, m->ColLayout);
      std::ranges::sort(all.back());
    }
    return all;
  };
  struct Case {
    int line;
    std::function<void()> action;
  };
  const Case cases[] = {
      {__LINE__,
       [&] {
         Editor.SetSelect(layout);
         Editor.AddToSelection(left);
         Editor.AddToSelection(right);
         Editor.CopySelection();
         Editor.PasteSelection();
       }},
      {__LINE__,
       [&] {
         // Deleted elements come back at the back, in the order they were
         // deleted: the last selected first.
         Editor.SetSelect(Lab.ElementAt(Lab.ElementCount() - 1));
         // These are the three elements pasted by the previous case, whose state the final Redo of
         // each round leaves in place.
         Editor.AddToSelection(Lab.ElementAt(Lab.ElementCount() - 2));
         Editor.AddToSelection(Lab.ElementAt(Lab.ElementCount() - 3));
         Editor.DeleteSelection();
       }},
      {__LINE__, [&] { Drag(Pixel(13, 7.5), Pixel(60, 40)); }},
  };
  for (const Case& c : cases) {
    // The saved stream and the memberships are both compared: undo must restore the exact bytes as
    // well as who belongs to which layout.
    const QByteArray before = Lab.SaveToStream();
    const auto joinedBefore = memberships();
    c.action();
    Frame();
    const QByteArray after = Lab.SaveToStream();
    const auto joinedAfter = memberships();
    ASSERT_NE(after, before) << "line " << c.line;
    Lab.Undo();
    EXPECT_EQ(memberships(), joinedBefore) << "line " << c.line;
    EXPECT_EQ(Lab.SaveToStream(), before) << "line " << c.line;
    Lab.Redo();
    EXPECT_EQ(memberships(), joinedAfter) << "line " << c.line;
    EXPECT_EQ(Lab.SaveToStream(), after) << "line " << c.line;
    // A second undo and redo round checks that the history can be walked again. Ending on Redo
    // hands the next case the state after this action.
    Lab.Undo();
    EXPECT_EQ(memberships(), joinedBefore) << "line " << c.line;
    Lab.Redo();
  }
}

// While a divider is dragged its column is the selection; the drop (one undo
// step) or Escape (nothing) gives the selection back to the layout.
TEST_F(EditingTest, ADividerDragSelectsItsColumnUntilTheDrop) {
  TMVLayout* layout = Layout();
  const int32_t start = layout->ColBand(0).Right;
  struct Case {
    int line;
    bool cancel;
    int32_t right;
  };
  for (const Case& c : {Case{__LINE__, true, start}, Case{__LINE__, false, Mm(30)}}) {
    Editor.SetSelect(layout);
    Frame();
    // Pressed on the boundary's x, at 15 mm down, inside the layout's 5..25 mm height.
    const QPoint from{Editor.LabelToPixelX(start), Pixel(0, 15).y()};
    QTest::mousePress(Canvas(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(Canvas(), Pixel(28, 15));
    QTest::mouseMove(Canvas(), Pixel(30, 15));
    Frame();
    EXPECT_EQ(Selection(), std::vector<TMVElement*>{layout->GetColumn(1)}) << "line " << c.line;
    // The boundary already follows the mouse before the drop.
    EXPECT_NEAR(layout->ColBand(0).Right, Mm(30), 30) << "line " << c.line;
    if (c.cancel)
      Key(Qt::Key_Escape, Qt::NoModifier);
    else
      QTest::mouseRelease(Canvas(), Qt::LeftButton, Qt::NoModifier, Pixel(30, 15));
    Frame();
    EXPECT_EQ(Selection(), std::vector<TMVElement*>{layout}) << "line " << c.line;
    // After Escape the boundary is back at start; after the drop it stays near 30 mm.
    EXPECT_NEAR(layout->ColBand(0).Right, c.right, 30) << "line " << c.line;
    EXPECT_EQ(Lab.UndoCount(), c.cancel ? 0 : 1) << "line " << c.line;
  }
  // The cancel case ran first, so the only step in the history is the drop, and undoing it
  // restores the exact start.
  Lab.Undo();
  EXPECT_EQ(layout->ColBand(0).Right, start);
}

TEST_F(EditingTest, ExtendAndTrimTakeALayoutAsReferenceRectangle) {
  RegisterElementKind(TMVEle::deLine, &MakeElementOf<TMVLine>);
  TMVLayout* layout = Layout();
  auto line = [&](TPoint p1, TPoint p2) {
    auto* l = Lab.Create<TMVLine>();
    l->SetPoint1(p1.x, p1.y);
    l->SetPoint2(p2.x, p2.y);
    Lab.ClearUndoRedo();
    Frame();
    return l;
  };
  // inside runs from 8 to 15 mm at x 20 mm, within the layout's 5..25 mm height. across runs from
  // 2 to 55 mm at y 20 mm, past both of the layout's sides at 10 and 40 mm.
  TMVLine* inside = line({Mm(20), Mm(8)}, {Mm(20), Mm(15)});
  TMVLine* across = line({Mm(2), Mm(20)}, {Mm(55), Mm(20)});
  struct Case {
    int line;
    TMVDrawTool tool;
    TMVLine* target;
    QPoint click;
    TPoint p1, p2;
  };
  const Case cases[] = {
      {__LINE__, TMVDrawTool::dwExtendLine, inside, Pixel(20, 12), {Mm(20), Mm(5)}, {Mm(20), Mm(25)}},
      {__LINE__, TMVDrawTool::dwTrimLine, across, Pixel(5, 20), {Mm(10), Mm(20)}, {Mm(40), Mm(20)}},
  };
  for (const Case& c : cases) {
    Editor.SetDrawTool(c.tool);
    // The first click in the tool picks the reference rectangle, and the layout reports itself as
    // one.
    Click(Pixel(10, 15));  // the layout's left side
    EXPECT_EQ(Editor.GetSelect(), layout) << "line " << c.line;
    EXPECT_TRUE(layout->IsRefRect()) << "line " << c.line;
    Click(c.click);
    // Extend stretches inside to the layout's top and bottom at 5 and 25 mm. Trim clips across to
    // its sides at 10 and 40 mm.
    EXPECT_EQ(c.target->P1(), c.p1) << "line " << c.line;
    EXPECT_EQ(c.target->P2(), c.p2) << "line " << c.line;
    EXPECT_EQ(Lab.UndoCount(), 1) << "line " << c.line;
    Lab.Undo();
    EXPECT_NE(c.target->P2(), c.p2) << "line " << c.line;
    Editor.SetDrawTool(TMVDrawTool::dwSelection);
    // Leaving the tool gives the layout its own look back.
    EXPECT_FALSE(layout->IsRefRect()) << "line " << c.line;
    // Cleared so the next case counts its one step from zero.
    Lab.ClearUndoRedo();
  }
}

TEST_F(EditingTest, DeleteAndUndoBringBackTheSameElement) {
  TMVElement* a = Box(10, 5, 20, 10);
  TMVElement* b = Box(25, 12, 30, 17);
  a->SetColor(clRed);
  const uint32_t serial = a->Serial();
  const QString id = a->ID();
  // SetColor comes after Box cleared the history, so the count is taken as a baseline rather than
  // assumed to be zero.
  const int steps = Lab.UndoCount();
  Editor.SetSelect(a);
  Editor.AddToSelection(b);
  Editor.DeleteSelection();
  EXPECT_EQ(Lab.ElementCount(), 0);
  EXPECT_EQ(Editor.GetSelectedCount(), 0);
  ASSERT_EQ(Lab.UndoCount(), steps + 1);
  Lab.Undo();
  ASSERT_EQ(Lab.ElementCount(), 2);
  // Looked up by serial: undo brings back the element with the same serial, ID, colour and
  // corners, not just any two elements.
  const TMVElement* again = Lab.ElementBySerial(serial);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->ID(), id);
  EXPECT_EQ(again->Color(), clRed);
  EXPECT_EQ(again->P2(), (TPoint{2000, 1000}));
}

TEST_F(EditingTest, APointToolInsertsAtTheSnappedClickAndStaysActive) {
  Editor.SetSnap(TMVSnap::snGrid);
  Editor.SetDrawTool(TMVDrawTool::dwText);
  int before = 0;
  // Counts the calls to the hook, which is expected to run once for the one insertion.
  Editor.OnBeforeInsert = [&](TMVCustomEditor*, TMVElement*) { ++before; };
  Click(Pixel(13, 7));
  ASSERT_EQ(Lab.ElementCount(), 1);
  const TMVElement* text = Lab.ElementAt(0);
  // The grid point nearest 13, 7 mm is 10, 10 mm, within one pixel.
  EXPECT_NEAR(text->P1().x, 1000, 27);
  EXPECT_NEAR(text->P1().y, 1000, 27);
  EXPECT_EQ(Editor.GetSelect(), text);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(Editor.DrawTool(), TMVDrawTool::dwText);
  ASSERT_EQ(Lab.UndoCount(), 1);
  Lab.Undo();
  EXPECT_EQ(Lab.ElementCount(), 0);
}

TEST_F(EditingTest, ABandToolInsertsWhatTheBandCovers) {
  Editor.SetDrawTool(TMVDrawTool::dwRect);
  Drag(Pixel(30, 25), Pixel(10, 5));
  ASSERT_EQ(Lab.ElementCount(), 1);
  const TMVElement* box = Lab.ElementAt(0);
  // Dragged from the bottom right to the top left, the box still gets P1 at 10, 5 mm and P2 at 30,
  // 25 mm. One pixel at 96 dpi and 100 % is 25.4 / 96, about 0.26 mm, hence the 27 units allowed.
  EXPECT_NEAR(box->P1().x, 1000, 27);
  EXPECT_NEAR(box->P2().y, 2500, 27);
  EXPECT_EQ(Lab.UndoCount(), 1);
  // A right click away from the new element returns to the selection tool.
  QTest::mouseClick(Canvas(), Qt::RightButton, Qt::NoModifier, Pixel(50, 30));
  EXPECT_EQ(Editor.DrawTool(), TMVDrawTool::dwSelection);
  EXPECT_EQ(Editor.GetSelectedCount(), 0);
}
}  // namespace
