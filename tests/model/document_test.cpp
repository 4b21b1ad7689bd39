/*
 * Checks TMVCustomLab through three scenarios: how created elements are numbered, ordered, found
 * and removed; how a quarter turn each way reshapes the sheet layout, the print start cell and
 * every element; and how question elements are put to a scripted front end. Each test gets a fresh
 * lab from the fixture, so identifiers start again from one.
 */
#include <gtest/gtest.h>

#include "model/custom_lab.h"
#include "model/test_elements.h"
#include "support/scripted_front_end.h"

namespace {
class DocumentTest : public ::testing::Test {
 protected:
  // RegisterTestKinds runs before every test body, and the lab member is built anew for each test.
  void SetUp() override { RegisterTestKinds(); }
  TMVCustomLab lab;
};
}  // namespace

// Identifiers count per kind name, so two boxes and a text give Rectangle1, Rectangle2 and Text1.
// NewElementID previews the next number without creating anything: Rectangle3, and Line1 for a
// kind with no elements yet.
TEST_F(DocumentTest, NewElementsGoToTheBackWithFreshIdentifiers) {
  auto* a = lab.Create<TTestBox>();
  auto* b = lab.Create<TTestBox>();
  auto* t = lab.Create<TTestText>();
  EXPECT_EQ(a->ID(), QStringLiteral("Rectangle1"));
  EXPECT_EQ(b->ID(), QStringLiteral("Rectangle2"));
  EXPECT_EQ(t->ID(), QStringLiteral("Text1"));
  EXPECT_EQ(lab.NewElementID(QStringLiteral("Rectangle"), TMVEle::deRect), QStringLiteral("Rectangle3"));
  EXPECT_EQ(lab.NewElementID(QStringLiteral("Line"), TMVEle::deLine), QStringLiteral("Line1"));
  // GetElement is one-based: with three elements, indices 1 to 3 are valid and 0 and 4 give null.
  EXPECT_EQ(lab.GetElement(1), a);
  EXPECT_EQ(lab.GetElement(3), t);  // the newest lies at the back
  EXPECT_EQ(lab.GetElement(0), nullptr);
  EXPECT_EQ(lab.GetElement(4), nullptr);
  EXPECT_NE(a->Serial(), b->Serial());

  // Lookup by identifier ignores case, and the newest element is the selected one.
  EXPECT_TRUE(lab.ElementExists(QStringLiteral("rectangle2")));
  EXPECT_TRUE(lab.ElementByID(QStringLiteral("TEXT1")));
  EXPECT_EQ(lab.Selected(), t);
  EXPECT_FALSE(lab.ElementByID(QStringLiteral("Nothing")));

  // An element built on the lab but never added is not found, so RemoveElement reports false;
  // removing the selected text also clears the selection.
  TTestBox stranger(&lab);
  EXPECT_FALSE(lab.RemoveElement(&stranger, false));
  EXPECT_TRUE(lab.RemoveElement(t, false));
  EXPECT_EQ(lab.Selected(), nullptr);
  EXPECT_EQ(lab.ElementCount(), 2);
  // Clear empties both the element list and the undo history.
  lab.Clear();
  EXPECT_EQ(lab.ElementCount(), 0);
  EXPECT_EQ(lab.UndoCount(), 0);
}

TEST_F(DocumentTest, RotatingTurnsTheLabelAndItsElementsAndBack) {
  auto* text = lab.Create<TTestText>();
  text->SetP1Raw({1000, 500});
  auto* tilted = lab.Create<TTestText>();
  tilted->SetP1Raw({2000, 1000});
  tilted->SetAngleRaw(45);
  auto* box = lab.Create<TTestBox>();
  box->SetP1Raw({100, 200});
  box->SetP2Raw({1100, 700});

  // Three columns by seven rows of labels that fill an A4 sheet.
  TMVMeasure& m = lab.Measure();
  m.SetPaperRaw(21000, 29700);
  m.SetMarginsRaw(720, 1515, 250, 0);
  m.SetCountsRaw(7, 3);
  lab.PrintInfo().SetFirstRow(5);
  lab.PrintInfo().SetFirstCol(2);
  // The last label's far corner, which must stay on the paper.
  const auto farCorner = [&m] {
    return TPoint{m.MarLeftRaw() + m.NuVer() * m.WidthRaw() + (m.NuVer() - 1) * m.DiHorRaw(),
                  m.MarTopRaw() + m.NuHor() * m.HeightRaw() + (m.NuHor() - 1) * m.DiVerRaw()};
  };
  const TPoint portrait = farCorner();

  // Turning left maps a point (x, y) on the 6000 x 3500 label to (y, 6000 - x). The text at (1000,
  // 500) lands at (500, 5000) and gains 90 degrees, and the tilted text keeps its 45. The box
  // corners become (200, 5900) and (700, 4900), re-ordered so P1 stays top-left. Margins, gaps,
  // counts and the first row and column swap roles.
  lab.RotateLeft();
  // The far corner works out to 1515 + 24500 = 26015 across and 720 + 18000 + 500 = 19220 down,
  // both inside the turned 29700 x 21000 sheet.
  EXPECT_EQ(farCorner(), (TPoint{1515 + 7 * 3500, 720 + 3 * 6000 + 2 * 250}));
  EXPECT_LE(farCorner().x, m.PaperWidthRaw());
  EXPECT_LE(farCorner().y, m.PaperHeightRaw());
  EXPECT_EQ(lab.PrintInfo().FirstRow(), 2);
  EXPECT_EQ(lab.PrintInfo().FirstCol(), 5);
  EXPECT_EQ(lab.Measure().WidthRaw(), 3500);
  EXPECT_EQ(lab.Measure().HeightRaw(), 6000);
  EXPECT_EQ(lab.Measure().PaperWidthRaw(), 29700);
  EXPECT_EQ(text->P1(), (TPoint{500, 5000}));
  EXPECT_EQ(text->Angle(), 90);
  EXPECT_EQ(tilted->Angle(), 45);
  EXPECT_EQ(tilted->P1(), (TPoint{1000, 4000}));
  EXPECT_EQ(box->P1(), (TPoint{200, 4900}));
  EXPECT_EQ(box->P2(), (TPoint{700, 5900}));

  // Turning right undoes every change exactly, and the document stays marked modified.
  lab.RotateRight();
  EXPECT_EQ(farCorner(), portrait);
  EXPECT_EQ(lab.PrintInfo().FirstRow(), 5);
  EXPECT_EQ(lab.Measure().WidthRaw(), 6000);
  EXPECT_EQ(text->P1(), (TPoint{1000, 500}));
  EXPECT_EQ(text->Angle(), 0);
  EXPECT_EQ(tilted->P1(), (TPoint{2000, 1000}));
  EXPECT_EQ(box->P1(), (TPoint{100, 200}));
  EXPECT_EQ(box->P2(), (TPoint{1100, 700}));
  EXPECT_TRUE(lab.Modified());
}

TEST_F(DocumentTest, QuestionsAreAskedBackToFrontThroughTheFrontEnd) {
  TScriptedFrontEnd frontEnd;
  frontEnd.Reply = [](const QString& question, const QString&) -> std::optional<QString> {
    if (question == QLatin1String("skip")) return std::nullopt;
    return question.toUpper();
  };
  lab.SetFrontEnd(&frontEnd);
  auto* first = lab.Create<TTestAsk>();
  first->Question = QStringLiteral("name");
  first->Answer = QStringLiteral("old");
  auto* second = lab.Create<TTestAsk>();
  second->Question = QStringLiteral("skip");
  second->Answer = QStringLiteral("kept");
  QStringList events;
  lab.OnAskText = [&](TMVCustomLab*, int pos, const QString& id, QString& text) {
    events << QStringLiteral("%1 %2 %3").arg(pos).arg(id, text);
    if (id == QLatin1String("AskText1")) text += QLatin1Char('!');
  };
  // Elements are asked from the back of the list: AskText2 first at position 1, then AskText1. The
  // front end's reply reaches OnAskText before it is stored, so the handler's '!' ends up in the
  // answer. "skip" gets no reply, and the existing answer is kept and passed on.
  lab.AskQuestions();
  // Each prompt the front end sees joins a fixed caption, the question and the current answer with
  // '|'.
  EXPECT_EQ(frontEnd.Asked, (QStringList{QStringLiteral("WRITE ANSWER TO QUESTION|skip|kept"),
                                         QStringLiteral("WRITE ANSWER TO QUESTION|name|old")}));
  EXPECT_EQ(events, (QStringList{QStringLiteral("1 AskText2 kept"), QStringLiteral("2 AskText1 NAME")}));
  EXPECT_EQ(first->Answer, QStringLiteral("NAME!"));
  EXPECT_EQ(second->Answer, QStringLiteral("kept"));
}
