/*
 * Checks how six element kinds (text, add text, question text, paragraph, line, rectangle) become
 * bytes and come back. Expected records are built field by field with TFixture and compared byte
 * for byte with what an element writes. Whole labels are saved, loaded and saved again. Older
 * records are read with the version and old-layout flag they were written under. Cut or
 * unknown-kind streams must throw EMvError and leave the target label as it was. Other tests cover
 * undo and redo per kind, the order of published properties, and setter rules. Every helper works
 * on the fixture's one shared label.
 */
#include <gtest/gtest.h>

#include "elements/add_text.h"
#include "elements/ask_text.h"
#include "elements/element_kinds.h"
#include "elements/line.h"
#include "elements/paragraph.h"
#include "elements/rect.h"
#include "elements/text.h"
#include "model/custom_lab.h"
#include "model/fixture_bytes.h"
#include "model/label_stream.h"
#include "model/mv_error.h"

namespace {
class RecordTest : public ::testing::Test {
 protected:
  // Kinds are registered before any element is created or any stream is loaded in a test.
  void SetUp() override { RegisterElementKinds(); }
  // The returned bytes start with the kind byte, as the fixtures' first U8 shows; ReadAs expects
  // records without it, so callers strip that byte with mid(1).
  static QByteArray Record(const TMVElement& e) {
    TMVWriter w;
    e.SaveToStream(w);
    return w.Take();
  }
  // Reads an element record (without its kind byte) as a file of that version holds it.
  template <class T>
  T* ReadAs(const QByteArray& record, int32_t version, bool oldLayout = false) {
    auto* e = lab.Create<T>();
    // The version passed here is the file version the record claims, so the loader applies that
    // version's conversions and field set.
    TMVReader r(record, version);
    r.SetOldLayout(oldLayout);
    e->LoadFromStream(r);
    // Fails when the loader reads fewer bytes than the record holds; with the exact fixtures, this
    // pins the field count for each version.
    EXPECT_TRUE(r.AtEnd());
    return e;
  }
  // One of every kind, with values away from the defaults.
  void FillLabel() {
    // Creation order matters: SaveLoadSaveGivesIdenticalBytes reads index 0 as the text, 4 as the
    // line and 5 as the rectangle.
    auto* text = lab.Create<TMVText>();
    text->SetP1Raw({1234, 567});
    text->SetText(QStringLiteral("Größe €"));
    text->SetShadow(true);
    text->SetShowBorder(true);
    text->SetPaddingX(0.3f);
    text->SetBorderRadio(1.0f);
    text->SetTextAlign(TTextAlign::taRiCe);
    text->SetAngle(270);
    auto* add = lab.Create<TMVAddText>();
    add->SetBefore(QStringLiteral("No. "));
    add->SetAfter(QString());
    add->SetFontName(QStringLiteral("Liberation Serif"));
    add->SetBold(true);
    auto* ask = lab.Create<TMVAskText>();
    ask->SetQuestion(QStringLiteral("Lot?"));
    ask->SetAnswer(QStringLiteral("A-17"));
    ask->SetSeparation(0.25f);
    auto* para = lab.Create<TMVParagraph>();
    para->SetP1Raw({100, 200});
    para->SetP2Raw({3000, 2500});
    para->SetAlignment(TTextFormat::tfJustify);
    para->SetText(QString(70, QLatin1Char('x')));
    auto* line = lab.Create<TMVLine>();
    // Given right to left, the ends are swapped on storing: after a reload P1 is {100, 3000} and
    // Direction is 3.
    line->SetPoint1(5000, 100);
    line->SetPoint2(100, 3000);
    line->SetPenWidth(0.7f);
    auto* rect = lab.Create<TMVRect>();
    rect->SetFromRect({10, 20}, {3000, 2000}, false);
    rect->SetRadio(2.5f);
    rect->SetEllipse(true);
    // Set on purpose: the reloaded rectangle must come back unlocked.
    rect->SetLocked(true);
  }
  TMVCustomLab lab;
};
}  // namespace

// The question text shows every record of the chain: base, data, data text, own.
TEST_F(RecordTest, QuestionTextBytesFieldByField) {
  auto* ask = lab.Create<TMVAskText>();
  ask->SetP1Raw({1000, 2000});
  ask->SetFontHeightRaw(350);
  ask->SetAnswer(QStringLiteral("42"));
  ask->SetShadowColor(0x102030);
  // Each fixture call appends one field in file order, so the expected record reads top to bottom
  // like the writer's chain.
  TFixture f;
  f.U8(10);                                       // kind: question text
  f.I32(0).I32(0xFFFFFF).I32(0xFF).U8(0);         // colour, back colour, border colour, pen style
  f.Bool(false).Bool(true).Bool(true).I32(10);    // show border, transparent, print, pen width
  f.Point(1000, 2000).Point(0, 0).I32(0).I32(0);  // points, angle, character spacing
  f.I32(0).U8(14).Point(0, 0).I32(0);             // margin, eaNone, padding, corner radius
  f.Narrow(QStringLiteral("AskText1"));
  f.Narrow(QStringLiteral("Arial")).Narrow(QString()).I32(350).Bool(false).U8(1);  // data record
  f.Wide(QStringLiteral("text")).Narrow(QString()).U8(3);                          // text, format, taLeTo
  f.Bool(false).Bool(false).Bool(false).Bool(false).I32(0x102030).Point(50, 50);   // styles, shadow
  // Only the answer was set, so "Question" here is the text the element had from creation.
  f.Wide(QStringLiteral("Question")).Wide(QStringLiteral("42"));
  EXPECT_EQ(Record(*ask), f.Data());
}

TEST_F(RecordTest, OwnFieldsOfEachKind) {
  auto* rect = lab.Create<TMVRect>();
  // 1.5 mm is written as I32(150), so radius is stored in hundredths of a millimetre.
  rect->SetP2Raw({300, 400});
  rect->SetRadio(1.5f);
  TFixture r;
  r.U8(4).I32(0).I32(0xFFFFFF).I32(0xFF).U8(0).Bool(false).Bool(true).Bool(true).I32(10);
  r.Point(0, 0).Point(300, 400).I32(0).I32(0).I32(0).U8(14).Point(0, 0).I32(0).Narrow(QStringLiteral("Rectangle1"));
  r.I32(150).Bool(false);  // corner radius, ellipse
  EXPECT_EQ(Record(*rect), r.Data());

  auto* line = lab.Create<TMVLine>();
  // A line's record equals a rectangle's minus its 5 own bytes (I32 radius, Bool ellipse), with
  // "Line1" in place of "Rectangle1": 5 fewer ID bytes on top.
  EXPECT_EQ(Record(*line).size(), r.Data().size() - 5 - QByteArray("Rectangle1").size() + QByteArray("Line1").size());

  auto* add = lab.Create<TMVAddText>();
  auto* text = lab.Create<TMVText>();
  const QByteArray tail = TFixture().Wide(QStringLiteral("Pre")).Wide(QStringLiteral("Post")).Data();
  EXPECT_TRUE(Record(*add).endsWith(tail));
  // Besides the Before and After tail, the ID "AddText1" has 3 more characters than "Text1".
  EXPECT_EQ(Record(*add).size() - tail.size(), Record(*text).size() + 3);  // "Text1" and "AddText1"

  auto* para = lab.Create<TMVParagraph>();
  para->SetAlignment(TTextFormat::tfCenter);
  // The paragraph's alignment is its last byte; tfCenter is written as 2.
  EXPECT_EQ(Record(*para).back(), 2);
}

TEST_F(RecordTest, SaveLoadSaveGivesIdenticalBytes) {
  FillLabel();
  const QByteArray first = lab.SaveToStream();
  TMVCustomLab loaded;
  loaded.LoadLabStream(first, false);
  ASSERT_EQ(loaded.ElementCount(), 6);
  // A second save must reproduce the first byte for byte, so every loaded field returns to the
  // same value.
  EXPECT_EQ(loaded.SaveToStream(), first);
  auto* text = dynamic_cast<TMVText*>(loaded.ElementAt(0));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), QStringLiteral("Größe €"));
  EXPECT_EQ(text->TextAlign(), TTextAlign::taRiCe);
  EXPECT_EQ(text->Angle(), 270);
  auto* line = dynamic_cast<TMVLine*>(loaded.ElementAt(4));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->P1(), (TPoint{100, 3000}));
  EXPECT_EQ(line->Direction(), 3);
  auto* rect = dynamic_cast<TMVRect*>(loaded.ElementAt(5));
  ASSERT_NE(rect, nullptr);
  EXPECT_TRUE(rect->Ellipse());
  EXPECT_FALSE(rect->Locked());  // the lock is an editing state, not part of the file
}

// Version 19 lengths are in tenths of a millimetre and get scaled by 10: P1 {100, 50} becomes
// {1000, 500}, pen width 2 becomes 20, spacing 3 becomes 30 and font height 40 becomes 400. Gaps 5
// and 6 become 0.5 and 0.6.
TEST_F(RecordTest, OldVersionsAreConverted) {
  // A composite text of version 19: lengths in 1/10 mm, anchors above taRiTo unknown.
  TFixture v19;
  v19.I32(0).I32(0xFFFFFF).I32(0xFF).U8(0).Bool(false).Bool(true).Bool(true).I32(2);
  v19.Point(100, 50).Point(0, 0).I32(0).I32(3).Narrow(QStringLiteral("Old"));  // no margin, alignment, padding
  v19.Narrow(QStringLiteral("Arial")).Narrow(QString()).I32(40).Bool(false).U8(0);
  v19.OldWide(QStringLiteral("mid")).Narrow(QString()).U8(7);  // taCeCe did not exist yet
  v19.Bool(true).Bool(false).Bool(false).Bool(true).I32(0x808080).Point(5, 6);
  v19.OldWide(QStringLiteral("<")).OldWide(QStringLiteral(">"));
  // The version 19 strings are written with OldWide, so this read needs the old-layout flag.
  auto* add = ReadAs<TMVAddText>(v19.Data(), 19, true);
  EXPECT_EQ(add->P1(), (TPoint{1000, 500}));
  EXPECT_EQ(add->PenWidthRaw(), 20);
  EXPECT_EQ(add->TextD(), 30);
  EXPECT_EQ(add->FontHeightRaw(), 400);
  EXPECT_EQ(add->TextAlign(), TTextAlign::taLeTo);
  EXPECT_FLOAT_EQ(add->GapX(), 0.5f);
  EXPECT_FLOAT_EQ(add->GapY(), 0.6f);
  EXPECT_EQ(add->Before(), QStringLiteral("<"));
  EXPECT_TRUE(add->Bold());

  // Version 18: the texts are narrow strings, and there is no character set.
  TFixture v18;
  v18.I32(0).I32(0xFFFFFF).I32(0xFF).U8(0).Bool(false).Bool(true).Bool(true).I32(2);
  v18.Point(100, 50).Point(0, 0).I32(0).I32(0).Narrow(QStringLiteral("Q"));
  v18.Narrow(QStringLiteral("Arial")).Narrow(QString()).I32(40).Bool(false);
  // Anchor byte 5 is kept as taRiTo at version 18.
  v18.Narrow(QStringLiteral("Señal")).Narrow(QString()).U8(5);
  v18.Bool(false).Bool(false).Bool(false).Bool(false).I32(0).Point(5, 5);
  v18.Narrow(QStringLiteral("¿Lote?")).Narrow(QStringLiteral("7"));
  auto* ask = ReadAs<TMVAskText>(v18.Data(), 18);
  EXPECT_EQ(ask->Text(), QStringLiteral("Señal"));
  EXPECT_EQ(ask->TextAlign(), TTextAlign::taRiTo);
  EXPECT_EQ(ask->Question(), QStringLiteral("¿Lote?"));

  // A rectangle of version 19 with its radius in tenths; a line stored backwards.
  TFixture rect;
  rect.I32(0).I32(0xFFFFFF).I32(0xFF).U8(0).Bool(false).Bool(true).Bool(true).I32(2);
  rect.Point(500, 300).Point(10, 20).I32(0).I32(0).Narrow(QStringLiteral("R"));
  rect.I32(25).Bool(false);
  auto* r = ReadAs<TMVRect>(rect.Data(), 19);
  EXPECT_EQ(r->RadioRaw(), 250);
  // The rectangle's bytes without its last 5 bytes form a valid line record. The points scale to
  // {5000, 3000} and {100, 200} and are swapped so the left end comes first, giving direction 4.
  auto* line = ReadAs<TMVLine>(rect.Data().left(rect.Data().size() - 5), 19);
  EXPECT_EQ(line->P1(), (TPoint{100, 200}));
  EXPECT_EQ(line->P2(), (TPoint{5000, 3000}));
  EXPECT_EQ(line->Direction(), 4);
}

TEST_F(RecordTest, UnknownEnumerationBytesLoadAsDefaults) {
  auto* para = lab.Create<TMVParagraph>();
  QByteArray bytes = Record(*para);
  bytes[bytes.size() - 1] = 9;  // alignment beyond tfJustify
  // Steps back past the alignment byte and the 17 bytes the paragraph writes after its anchor (4 *
  // 3 + 4 + 1). The default anchor there is 3, taLeTo.
  const qsizetype anchor = bytes.size() - 1 - 4 * 3 - 4 - 1;
  ASSERT_EQ(bytes[anchor], 3);
  bytes[anchor] = 9;  // anchor beyond taRiCe
  // mid(1) drops the kind byte. Both out-of-range bytes must load as the defaults and not throw.
  auto* read = ReadAs<TMVParagraph>(bytes.mid(1), kLabelFileVersion);
  EXPECT_EQ(read->Alignment(), TTextFormat::tfLeft);
  EXPECT_EQ(read->Align(), TTextAlign::taLeTo);
}

// Undo goes through the records: one property change of each kind is undone and redone.
TEST_F(RecordTest, UndoAndRedoOfEachKind) {
  struct Case {
    int line;
    TMVEle kind;
    const char* property;
    QVariant value;
  };
  // Each row keeps its own source line so SCOPED_TRACE names the failing row.
  const Case cases[] = {
      {__LINE__, TMVEle::deText, "Text", QStringLiteral("changed")},
      {__LINE__, TMVEle::deText, "GapX", 2.0},
      {__LINE__, TMVEle::deAddText, "Before", QStringLiteral("#")},
      {__LINE__, TMVEle::deAddText, "TextAlign", QStringLiteral("taCeCe")},
      {__LINE__, TMVEle::deAskText, "Question", QStringLiteral("Why?")},
      {__LINE__, TMVEle::deAskText, "Separation", 1.5},
      {__LINE__, TMVEle::deParagraph, "Alignment", QStringLiteral("tfRight")},
      {__LINE__, TMVEle::deParagraph, "X2", 40.0},
      {__LINE__, TMVEle::deLine, "Y2", 12.0},
      {__LINE__, TMVEle::deLine, "PenWidth", 1.0},
      {__LINE__, TMVEle::deRect, "Radio", 3.0},
      {__LINE__, TMVEle::deRect, "Ellipse", QStringLiteral("True")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    lab.SetUnReState(1, 1);  // as the editor does before each user action
    TMVElement* e = lab.CreateElement(c.kind);
    ASSERT_NE(e, nullptr);
    e->SetPoint1(100, 100);
    e->SetPoint2(900, 500);
    // Creation and placement may leave undo steps; clearing here makes UndoCount count only the
    // property change.
    lab.ClearUndoRedo();
    const QByteArray before = Record(*e);
    ASSERT_TRUE(SetPropValue(*e, QString::fromLatin1(c.property), c.value));
    const QByteArray after = Record(*e);
    ASSERT_NE(after, before);
    // The question's text has no undo step of its own; the record still travels.
    if (std::string_view(c.property) == "Question") continue;
    ASSERT_EQ(lab.UndoCount(), 1);
    lab.Undo();
    // Undo and Redo must restore the whole record, not only the changed property.
    EXPECT_EQ(Record(*e), before);
    lab.Redo();
    EXPECT_EQ(Record(*e), after);
  }
}

TEST_F(RecordTest, MalformedRecordsFailTheLoadAndKeepTheLabel) {
  FillLabel();
  const QByteArray good = lab.SaveToStream();
  TMVCustomLab target;
  target.Create<TMVText>()->SetText(QStringLiteral("keep me"));
  // Any cut inside the element records, and any kind byte this program does not know.
  for (qsizetype n = good.size() - 1; n > good.size() - 700; --n) {
    try {
      target.LoadLabStream(good.left(n), false);
      ADD_FAILURE() << "a file cut at " << n << " loaded";
    } catch (const EMvError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("ERROR READING FILE"));
    }
    // After each failed load the target still holds exactly its one element, so a failed load
    // neither adds nor replaces anything.
    ASSERT_EQ(target.ElementCount(), 1);
  }
  TMVCustomLab single;
  // The line is the last record in the single-element stream, so the byte recordSize from the end
  // is its kind byte.
  const qsizetype recordSize = Record(*single.Create<TMVLine>()).size();
  const QByteArray one = single.SaveToStream();
  // These kind bytes must each make the load throw.
  for (const uint8_t kind : {0, 14, 17, 200}) {
    QByteArray bad = one;
    bad[bad.size() - recordSize] = static_cast<char>(kind);
    EXPECT_THROW(target.LoadLabStream(bad, false), EMvError) << int(kind);
  }
  // After all the failed loads the original element is still there, with its ID unchanged.
  EXPECT_EQ(target.ElementAt(0)->ID(), QStringLiteral("Text1"));
}

TEST_F(RecordTest, PublishedPropertiesInTheirOrder) {
  // The text kinds share this prefix. ID sits between each kind's own properties and the frame
  // block.
  const QStringList shared = {"X1",         "Y1",       "Color",     "Print", "BackColor",  "Transparent",
                              "Margin",     "EleAlign", "FieldName", "Data",  "FontHeight", "FontName",
                              "Separation", "Bold",     "Underline", "Italic"};
  const QStringList single =
      shared + QStringList{"Text", "DisplayFormat", "TextAlign", "Angle", "GapX", "GapY", "Shadow", "ShadowColor"};
  const QStringList frame = {"ShowBorder", "BorderColor", "BorderRadio", "PenWidth", "PaddingX", "PaddingY"};
  EXPECT_EQ(TMVText::ClassProperties().Names(), single + QStringList{"ID"} + frame);
  EXPECT_EQ(TMVAddText::ClassProperties().Names(), (single + QStringList{"ID", "Before", "After"} + frame));
  EXPECT_EQ(TMVAskText::ClassProperties().Names(), (single + QStringList{"ID", "Question", "Answer"} + frame));
  EXPECT_EQ(
      TMVParagraph::ClassProperties().Names(),
      (shared + QStringList{"ID", "X2", "Y2", "Text", "Angle", "Alignment", "PenWidth", "BorderColor", "ShowBorder"}));
  EXPECT_EQ(TMVLine::ClassProperties().Names(),
            (QStringList{"X1", "Y1", "Color", "Print", "ID", "X2", "Y2", "PenWidth"}));
  EXPECT_EQ(TMVRect::ClassProperties().Names(),
            (QStringList{"X1", "Y1", "Color", "Print", "BackColor", "Transparent", "Margin", "EleAlign", "X2", "Y2",
                         "ID", "Radio", "Ellipse", "Locked", "PenWidth"}));
  const TMVPropInfo* align = TMVText::ClassProperties().Find(QStringLiteral("TextAlign"));
  ASSERT_NE(align, nullptr);
  EXPECT_EQ(align->TypeName, QStringLiteral("TTextAlign"));
  // TTextAlign publishes 9 identifiers.
  EXPECT_EQ(align->EnumIds.size(), 9);
}

TEST_F(RecordTest, SettersFollowTheirRules) {
  lab.SetUnits(TMVUnits::unCM);
  auto* text = lab.Create<TMVText>();
  text->SetGapX(0.2f);  // shadow off: stored, document not modified
  EXPECT_EQ(GetPropValue(*text, QStringLiteral("GapX")).toDouble(), 0.2f);
  EXPECT_FALSE(lab.Modified());
  text->SetSeparation(0.125f);  // millimetres even in centimetres, halves to even
  // 0.125 mm is 12.5 hundredths; the half rounds to the even 12.
  EXPECT_EQ(text->TextD(), 12);
  auto* rect = lab.Create<TMVRect>();
  rect->SetEllipse(true);
  lab.SetModified(false);
  rect->SetRadio(0.5f);  // kept while an ellipse
  EXPECT_FALSE(lab.Modified());
  rect->SetEllipse(false);
  // The 0.5 set while the label is in centimetres was kept during the ellipse and shows as 500 raw
  // once the ellipse is off.
  EXPECT_EQ(rect->RadioRaw(), 500);
  auto* ask = lab.Create<TMVAskText>();
  const int steps = lab.UndoCount();
  ask->SetAnswer(QStringLiteral("x"));
  ask->SetQuestion(QStringLiteral("y"));
  // Setting the answer and the question adds no undo steps.
  EXPECT_EQ(lab.UndoCount(), steps);
}
