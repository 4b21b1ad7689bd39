/*
 * Tests the undo and redo lists. They cover which changes record a step, how changes to several
 * elements become one step, how a removed element comes back, and the 200-step cap. They also
 * check that after a save, any change, undo or redo marks the label modified again. The fixture
 * registers the test kinds and logs each OnUndoRedoEvent as a pair of flags telling whether the
 * undo and redo lists are empty. SetUnReState controls recording: 1 opens a step, 2 adds to it,
 * and 0 or -1 record nothing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/custom_lab.h"
#include "model/test_elements.h"

namespace {
class UndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestKinds();
    // Each event is logged, so tests can compare the exact sequence.
    lab.OnUndoRedoEvent = [this](TMVCustomLab*, bool undoEmpty, bool redoEmpty) {
      events.push_back({undoEmpty, redoEmpty});
    };
  }
  TMVCustomLab lab;
  std::vector<std::pair<bool, bool>> events;
};
}  // namespace

TEST_F(UndoTest, ColourChangeUndoneAndRedone) {
  auto* box = lab.Create<TTestBox>();
  box->SetColor(0x0000FF);
  // Creating the box added no step; the colour change is the only one.
  EXPECT_EQ(lab.UndoCount(), 1);
  lab.Undo();
  EXPECT_EQ(box->Color(), clBlack);
  lab.SetUnReState(1, 1);
  lab.Redo();
  EXPECT_EQ(box->Color(), 0x0000FFu);
  // After the change: undo list has a step, redo empty; after undo: the reverse; after redo: as
  // after the change.
  EXPECT_EQ(events, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}, {false, true}}));
  lab.Undo();
  lab.Redo();
  lab.Redo();  // empty: no effect, no event
  // The Undo and the first Redo add one event each, giving five.
  EXPECT_EQ(events.size(), 5u);
}

TEST_F(UndoTest, ThreeElementsMovedByOneDragAreOneStep) {
  std::vector<TTestBox*> boxes;
  for (int i = 0; i < 3; ++i) {
    boxes.push_back(lab.Create<TTestBox>());
    boxes.back()->SetP1Raw({i * 1000, 0});
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    // The first element opens a step with state 1 and the other two join it with state 2, so one
    // Undo moves all three back.
    lab.SetUnReState(i == 0 ? 1 : 2, 3);
    boxes[i]->SetX1(static_cast<float>(i * 10 + 5));
  }
  EXPECT_EQ(lab.UndoCount(), 1);
  lab.Undo();
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->P1().x, static_cast<int32_t>(i * 1000));
  lab.Redo();
  // The redo replays box 2's SetX1(25) in the starting unit: 25 × 100 = 2500.
  EXPECT_EQ(boxes[2]->P1().x, 2500);
}

TEST_F(UndoTest, DeletedElementComesBackAtTheBackWithItsIdentifier) {
  auto* a = lab.Create<TTestBox>();
  auto* b = lab.Create<TTestBox>();
  lab.Create<TTestText>();
  b->SetColor(0x00AA00);
  const uint32_t serial = b->Serial();
  lab.RemoveElement(b, false);  // without an editor the removal records itself
  EXPECT_EQ(lab.ElementCount(), 2);
  lab.Undo();
  ASSERT_EQ(lab.ElementCount(), 3);
  // The re-created element is appended at index 2, not its old index 1, and keeps its ID and
  // colour.
  TMVElement* back = lab.ElementAt(2);
  EXPECT_EQ(back->ID(), QStringLiteral("Rectangle2"));
  EXPECT_EQ(back->Color(), 0x00AA00u);
  // The older colour step still finds the re-created element.
  lab.Undo();
  EXPECT_EQ(back->Color(), clBlack);
  EXPECT_EQ(back->Serial(), serial);
  // The two redos replay the colour change and the removal, leaving a at index 0.
  lab.Redo();
  lab.Redo();
  EXPECT_EQ(lab.ElementCount(), 2);
  EXPECT_EQ(lab.ElementAt(0), a);
}

TEST_F(UndoTest, InsertionUndoneRemovesTheElement) {
  auto* box = lab.Create<TTestBox>();
  // Create alone records nothing, so the insertion is recorded by hand with state 1.
  lab.RecordUndo(1, box);
  lab.Undo();
  EXPECT_EQ(lab.ElementCount(), 0);
  lab.Redo();
  ASSERT_EQ(lab.ElementCount(), 1);
  // Redo brings it back with its identifier, the stem Rectangle plus 1.
  EXPECT_EQ(lab.ElementAt(0)->ID(), QStringLiteral("Rectangle1"));
}

TEST_F(UndoTest, TheOldestStepsBeyond200AreDropped) {
  auto* box = lab.Create<TTestBox>();
  // 201 rounds leave 200 steps, so the oldest is dropped. The 300 undos stop once the list is
  // empty, leaving colour 1 and 200 steps to redo.
  for (int i = 1; i <= 201; ++i) box->SetPenWidthRaw(i), box->SetColor(static_cast<TColor>(i));
  EXPECT_EQ(lab.UndoCount(), 200);
  for (int i = 0; i < 300; ++i) lab.Undo();
  EXPECT_EQ(box->Color(), 1u);  // the first step (black -> 1) is gone
  EXPECT_EQ(lab.RedoCount(), 200);
}

TEST_F(UndoTest, ANewChangeKeepsTheRedoList) {
  auto* box = lab.Create<TTestBox>();
  box->SetColor(1);
  box->SetColor(2);
  lab.Undo();
  lab.SetUnReState(1, 1);
  // A change recorded after SetUnReState(1, 1) keeps the redo list, so the undone colour step can
  // still be redone.
  box->SetBackColor(5);
  EXPECT_EQ(lab.RedoCount(), 1);
  lab.Redo();  // restores the element as the undone step left it
  EXPECT_EQ(box->Color(), 2u);
  // Three steps now: colour 1, back colour 5, and the redone colour 2.
  EXPECT_EQ(lab.UndoCount(), 3);
}

TEST_F(UndoTest, SuspendedAndIdleStatesRecordNothing) {
  auto* box = lab.Create<TTestBox>();
  // State 0 records nothing.
  lab.SetUnReState(0, 1);
  box->SetColor(1);
  // State -1 suspends recording; the next request for state 1 is refused, so colour 2 is not
  // recorded either.
  lab.SetUnReState(-1, 0);
  lab.SetUnReState(1, 5);  // refused while suspended
  box->SetColor(2);
  EXPECT_EQ(lab.UndoCount(), 0);
  // State 1 is accepted here and the next change is recorded.
  lab.SetUnReState(1, 0);
  box->SetColor(3);
  EXPECT_EQ(lab.UndoCount(), 1);
}

TEST_F(UndoTest, EveryChangeThatIsSavedMarksTheLabelModified) {
  auto* box = lab.Create<TTestBox>();
  auto* text = lab.Create<TTestText>();
  const struct {
    int Line;
    std::function<void()> Change;
  } cases[] = {
      {__LINE__, [&] { text->SetData(true); }},
      {__LINE__, [&] { text->SetFieldName(QStringLiteral("NAME")); }},
      {__LINE__, [&] { box->SetID(QStringLiteral("Box9")); }},
      {__LINE__, [&] { lab.Frame().SetStyle(TMVFrameStyle::fsOneLine); }},
      {__LINE__, [&] { lab.Frame().SetColor(0x0000FF); }},
      {__LINE__, [&] { lab.Frame().SetDist1(2); }},
      {__LINE__, [&] { lab.Frame().SetPenWidth(0.5f); }},
      {__LINE__, [&] { lab.Title().SetText(QStringLiteral("Sheet")); }},
      {__LINE__, [&] { lab.Title().SetPrint(true); }},
      {__LINE__, [&] { lab.Title().SetFontName(QStringLiteral("Courier New")); }},
      {__LINE__, [&] { lab.Title().SetFontColor(0x00FF00); }},
      {__LINE__, [&] { lab.Title().SetPositionX(12); }},
      {__LINE__, [&] { lab.Title().SetFontHeight(7); }},
      {__LINE__, [&] { lab.Undo(); }},  // an undo after saving
      {__LINE__, [&] { lab.Redo(); }},
  };
  // Each case starts right after a save, so Modified is false; its one change, undo and redo
  // included, must set it again.
  for (const auto& c : cases) {
    lab.SaveToStream();
    ASSERT_FALSE(lab.Modified()) << "line " << c.Line;
    c.Change();
    EXPECT_TRUE(lab.Modified()) << "line " << c.Line;
  }
  EXPECT_EQ(box->ID(), QStringLiteral("Box9"));
}
