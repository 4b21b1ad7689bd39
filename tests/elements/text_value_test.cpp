/*
 * Checks what each text element kind prints for every draw target and fill type, against the
 * one-record data set PRODUCTS and the counter Serial, whose value is 42. SetUp binds the table to
 * the label and formats the counter before any test draws. Printed draws an element on a fresh
 * canvas and reads back the last string it put there. Bound makes an element that is already tied
 * to a field or counter. The case tables carry __LINE__ so that a failing row names its own source
 * line.
 */
#include <gtest/gtest.h>

#include "elements/add_text.h"
#include "elements/ask_text.h"
#include "elements/element_kinds.h"
#include "elements/label_render.h"
#include "elements/paragraph.h"
#include "elements/text.h"
#include "support/one_record.h"
#include "support/scripted_front_end.h"

namespace {
class TextValueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterElementKinds();
    table.SetName(QStringLiteral("PRODUCTS"));
    lab.SetDataSet(&table);
    lab.ExtractData = true;
    TMVCounter* counter = lab.AddCounter();
    counter->SetName(QStringLiteral("Serial"));
    counter->SetCounter(42);
    // Formats the counter value 42 once, so the counter-filled cases below can expect the string
    // "42".
    counter->FormatValue();
  }
  // The string an element outputs for a target and fill type.
  QString Printed(TMVElement* e, TMVDrawType type, TMVFillType fill) {
    // A new canvas on each call keeps texts drawn by earlier calls out of the result.
    TLabelCanvas canvas(lab);
    e->Draw(canvas.Surface(), {0, 0}, type, fill);
    const auto& texts = canvas.Surface().Texts;
    // "(nothing)" stands for no text drawn at all, which keeps it apart from an empty string that
    // was drawn, as at the end of the first test.
    return texts.empty() ? QStringLiteral("(nothing)") : texts.back().Text;
  }
  template <class T>
  T* Bound(const QString& field) {
    auto* e = lab.Create<T>();
    e->SetFieldName(field);
    e->SetData(true);
    // Only types derived from TMVShadowDataText get the "0.00" format, which turns PRICE's 12.5
    // into the "12.50" the cases expect.
    if constexpr (std::is_base_of_v<TMVShadowDataText, T>) e->SetDisplayFormat(QStringLiteral("0.00"));
    return e;
  }
  // Each field is a name, a type and a value; NAME and NOTES are text and PRICE is a real.
  TOneRecord table{{{QStringLiteral("NAME"), QStringLiteral("TEXT"), QStringLiteral("Widget")},
                    {QStringLiteral("PRICE"), QStringLiteral("REAL"), 12.5},
                    {QStringLiteral("NOTES"), QStringLiteral("TEXT"), QStringLiteral("Fragile")}}};
  TMVCustomLab lab;
};
}  // namespace

// A bound fixed text prints data only when printing and only for a fill type that covers its kind:
// field or field-counter for a field, counter or field-counter for a counter. Any other
// combination, and every editor draw, shows the bound name instead.
TEST_F(TextValueTest, FixedTextShowsFieldCounterOrStoredText) {
  const auto P = TMVDrawType::tdPrint;
  const auto L = TMVDrawType::tdLab;
  using F = TMVFillType;
  auto* field = Bound<TMVText>(QStringLiteral("PRICE"));
  // "serial" still finds the counter named "Serial", so with ftCounter it prints 42.
  auto* counter = Bound<TMVText>(QStringLiteral("serial"));  // counters match ignoring case
  struct Case {
    int line;
    TMVText* text;
    TMVDrawType type;
    TMVFillType fill;
    QString expected;
  };
  const Case cases[] = {
      {__LINE__, field, P, F::ftField, QStringLiteral("12.50")},  // through the display format
      {__LINE__, field, P, F::ftFieldCounter, QStringLiteral("12.50")},
      {__LINE__, field, P, F::ftCounter, QStringLiteral("PRICE")},  // the field's display name
      {__LINE__, field, P, F::ftNone, QStringLiteral("PRICE")},
      {__LINE__, field, L, F::ftField, QStringLiteral("PRICE")},
      {__LINE__, counter, P, F::ftCounter, QStringLiteral("42")},
      {__LINE__, counter, P, F::ftFieldCounter, QStringLiteral("42")},
      {__LINE__, counter, P, F::ftField, QStringLiteral("serial")},
      {__LINE__, counter, L, F::ftCounter, QStringLiteral("serial")},
  };
  // The appended line number points at the case that failed.
  for (const Case& c : cases) EXPECT_EQ(Printed(c.text, c.type, c.fill), c.expected) << "line " << c.line;

  // Marked as a counter that does not exist, the element still draws, but the string it draws is
  // empty rather than "(nothing)".
  counter->SetFieldName(QStringLiteral("Gone"));  // a counter the document lacks prints empty
  counter->SetIsCounter(true);
  EXPECT_EQ(Printed(counter, P, F::ftCounter), QString());
}

// The hook gets the element's identifier and the string by reference, so it can change what is
// printed. A preview draw goes through it, giving "Text1:text", but an editor draw does not.
TEST_F(TextValueTest, PrintHookChangesPrintedTextAndEditorShowsDashForEmpty) {
  auto* text = lab.Create<TMVText>();
  lab.OnPrintText = [](TMVCustomLab*, const QString& id, QString& s) { s = id + QLatin1Char(':') + s; };
  EXPECT_EQ(Printed(text, TMVDrawType::tdPreview, TMVFillType::ftNone), QStringLiteral("Text1:text"));
  EXPECT_EQ(Printed(text, TMVDrawType::tdLab, TMVFillType::ftNone), QStringLiteral("text"));
  // With its text cleared, the element shows "-" in the editor, and Text() also returns "-".
  text->SetText(QString());
  EXPECT_EQ(Printed(text, TMVDrawType::tdLab, TMVFillType::ftNone), QStringLiteral("-"));
  EXPECT_EQ(text->Text(), QStringLiteral("-"));
}

// The composite text wraps a plain text or a field value in its before and after strings. The
// defaults give "Pre mid Post", and in the editor a field's name is wrapped, as in "[NAME]". A
// counter printed with ftCounter comes out bare as "42", but with ftNone its name is wrapped:
// "PreSerialPost".
TEST_F(TextValueTest, CompositeTextWrapsFieldsButNotCounters) {
  auto* plain = lab.Create<TMVAddText>();
  plain->SetText(QStringLiteral(" mid "));
  EXPECT_EQ(Printed(plain, TMVDrawType::tdPrint, TMVFillType::ftNone), QStringLiteral("Pre mid Post"));
  auto* field = Bound<TMVAddText>(QStringLiteral("NAME"));
  field->SetBefore(QStringLiteral("["));
  field->SetAfter(QStringLiteral("]"));
  EXPECT_EQ(Printed(field, TMVDrawType::tdPrint, TMVFillType::ftField), QStringLiteral("[Widget]"));
  EXPECT_EQ(Printed(field, TMVDrawType::tdLab, TMVFillType::ftField), QStringLiteral("[NAME]"));
  auto* counter = Bound<TMVAddText>(QStringLiteral("Serial"));
  EXPECT_EQ(Printed(counter, TMVDrawType::tdPrint, TMVFillType::ftCounter), QStringLiteral("42"));
  EXPECT_EQ(Printed(counter, TMVDrawType::tdPrint, TMVFillType::ftNone), QStringLiteral("PreSerialPost"));
}

// The scripted front end answers each question with the default answer plus "!". Questions go out
// in reverse order of creation, Q2 first, and the hook sees positions 1 to 3 paired with AskText3
// down to AskText1.
TEST_F(TextValueTest, QuestionTextsAreAskedLastToFirstAndPrintTheirAnswer) {
  TScriptedFrontEnd frontEnd;
  frontEnd.Reply = [](const QString&, const QString& answer) { return answer + QStringLiteral("!"); };
  lab.SetFrontEnd(&frontEnd);
  std::vector<std::pair<int, QString>> hooks;
  lab.OnAskText = [&](TMVCustomLab*, int pos, const QString& id, QString&) { hooks.emplace_back(pos, id); };
  std::vector<TMVAskText*> asks;
  for (int i = 0; i < 3; ++i) {
    asks.push_back(lab.Create<TMVAskText>());
    asks.back()->SetQuestion(QStringLiteral("Q%1").arg(i));
  }
  asks[1]->SetFieldName(QStringLiteral("Serial"));  // a question text never substitutes data
  asks[1]->SetData(true);
  const int undoSteps = lab.UndoCount();
  lab.AskQuestions();
  QStringList questions;
  // Each recorded request is split on '|', and its second section is the question text.
  for (const QString& asked : frontEnd.Asked) questions << asked.section(QLatin1Char('|'), 1, 1);
  EXPECT_EQ(questions, (QStringList{QStringLiteral("Q2"), QStringLiteral("Q1"), QStringLiteral("Q0")}));
  EXPECT_EQ(hooks,
            (std::vector<std::pair<int, QString>>{
                {1, QStringLiteral("AskText3")}, {2, QStringLiteral("AskText2")}, {3, QStringLiteral("AskText1")}}));
  EXPECT_EQ(lab.UndoCount(), undoSteps);  // answers are not undo steps
  // Even bound to a counter and printed with ftCounter, the element prints its answer: the default
  // "Answer" with the reply's "!".
  EXPECT_EQ(Printed(asks[1], TMVDrawType::tdPrint, TMVFillType::ftCounter), QStringLiteral("Answer!"));
  asks[0]->SetAnswer(QString());
  // An empty answer prints as a single ".".
  EXPECT_EQ(Printed(asks[0], TMVDrawType::tdPrint, TMVFillType::ftNone), QStringLiteral("."));
  // frontEnd lives only in this test body while lab outlives it, so the label must stop pointing
  // at it here.
  lab.SetFrontEnd(nullptr);
}

// SetFieldName with an empty string leaves the raw name empty. With a name but no Data flag,
// FieldName() stays empty and the text is unchanged. Setting Data binds the element, shows the
// name as its text and marks the label modified.
TEST_F(TextValueTest, BindingShowsTheFieldNameInTheEditor) {
  auto* text = lab.Create<TMVText>();
  text->SetFieldName(QString());  // ignored
  EXPECT_EQ(text->FieldNameRaw(), QString());
  text->SetFieldName(QStringLiteral("CODE"));
  EXPECT_EQ(text->Text(), QStringLiteral("text"));  // not bound until Data is set
  EXPECT_EQ(text->FieldName(), QString());
  text->SetData(true);
  EXPECT_EQ(text->Text(), QStringLiteral("CODE"));
  EXPECT_EQ(text->FieldName(), QStringLiteral("CODE"));
  EXPECT_TRUE(lab.Modified());
}

// A paragraph prints the field's raw value, "Fragile", and shows the field name in the editor.
// Bound to the counter Serial, it prints the name even with ftFieldCounter, so counters are not
// substituted.
TEST_F(TextValueTest, ParagraphPrintsTheRawFieldOnly) {
  auto* para = Bound<TMVParagraph>(QStringLiteral("NOTES"));
  para->SetP1Raw({0, 0});
  para->SetP2Raw({5000, 2000});
  EXPECT_EQ(Printed(para, TMVDrawType::tdPrint, TMVFillType::ftField), QStringLiteral("Fragile"));
  EXPECT_EQ(Printed(para, TMVDrawType::tdLab, TMVFillType::ftField), QStringLiteral("NOTES"));
  auto* counted = Bound<TMVParagraph>(QStringLiteral("Serial"));
  counted->SetP2Raw({5000, 2000});
  EXPECT_EQ(Printed(counted, TMVDrawType::tdPrint, TMVFillType::ftFieldCounter), QStringLiteral("Serial"));
}

// With Print off, printing and the open-dialog draw produce no text, while the editor draw still
// shows "text".
TEST_F(TextValueTest, NothingIsPrintedWithPrintOff) {
  auto* text = lab.Create<TMVText>();
  text->SetPrint(false);
  EXPECT_EQ(Printed(text, TMVDrawType::tdPrint, TMVFillType::ftNone), QStringLiteral("(nothing)"));
  EXPECT_EQ(Printed(text, TMVDrawType::tdOpenDialog, TMVFillType::ftNone), QStringLiteral("(nothing)"));
  EXPECT_EQ(Printed(text, TMVDrawType::tdLab, TMVFillType::ftNone), QStringLiteral("text"));
}
