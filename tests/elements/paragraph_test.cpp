#include "elements/paragraph.h"

#include <gtest/gtest.h>

#include "elements/element_kinds.h"
#include "elements/label_render.h"

namespace {
class ParagraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterElementKinds();
    lab.Measure().SetRaw(6000, 6000);
  }
  TMVParagraph* NewParagraph(const QString& text, TRect box, TTextFormat alignment = TTextFormat::tfLeft) {
    auto* p = lab.Create<TMVParagraph>();
    p->SetText(text);
    p->SetP1Raw(box.TopLeft());
    p->SetP2Raw(box.BottomRight());
    p->SetAlignment(alignment);
    p->SetFontHeight(4.0f);  // 4 mm lines
    return p;
  }
  // Draws and returns the lines output, saving the picture under name.
  std::vector<TTextCall> Lines(TMVParagraph* p, const QString& name) {
    TLabelCanvas canvas(lab);
    p->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
    std::vector<TTextCall> lines = canvas.Surface().Texts;
    last = canvas.Image();
    SaveTestImage(last, name);
    return lines;
  }
  QStringList Texts(const std::vector<TTextCall>& lines) {
    QStringList texts;
    for (const TTextCall& t : lines) texts << t.Text;
    return texts;
  }
  // Width of a string in the paragraph's font, as the layout measures it.
  int32_t Width(TMVParagraph* p, const QString& s) {
    TLabelCanvas canvas(lab);
    p->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
    return canvas.Surface().TextExtent(s).cx;
  }
  TMVCustomLab lab;
  QImage last;
};
}  // namespace

TEST_F(ParagraphTest, WrapsAtWordsAndCollapsesSpacesAndEmptyLines) {
  const QString text = QStringLiteral("alpha  beta\r\n\r\n   gamma delta\tepsilon zeta eta theta iota kappa");
  auto* p = NewParagraph(text, {500, 500, 4500, 5500});
  const auto lines = Lines(p, QStringLiteral("paragraph_wrap"));
  const QStringList texts = Texts(lines);
  ASSERT_GE(texts.size(), 3);
  EXPECT_EQ(texts[0], QStringLiteral("alpha beta"));                          // a line break ends the line
  EXPECT_TRUE(texts[1].startsWith(QStringLiteral("gamma delta\tepsilon")));   // a tab belongs to its word
  EXPECT_EQ(texts.join(QLatin1Char(' ')).split(QLatin1Char(' ')).size(), 9);  // every word, once
  const int32_t inner = 4000 - 2 * (10 + 5);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].At, (TPoint{500 + 15, 500 + 15 + static_cast<int32_t>(i) * 400})) << i;
    EXPECT_LE(Width(p, lines[i].Text), inner) << lines[i].Text.toStdString();
    EXPECT_FALSE(lines[i].Text.contains(QStringLiteral("  ")));
  }
  // The next word would not have fitted on each broken line.
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    const QString next = lines[i + 1].Text.section(QLatin1Char(' '), 0, 0);
    EXPECT_GT(Width(p, lines[i].Text + QLatin1Char(' ') + next), inner) << i;
  }
}

TEST_F(ParagraphTest, CutsTheLastPartialLineAndKeepsOverlongWords) {
  // Room for two 4 mm lines and a half: the third is not drawn.
  auto* p = NewParagraph(QStringLiteral("one\ntwo\nthree\nfour"), {500, 500, 4500, 500 + 30 + 1000});
  EXPECT_EQ(Texts(Lines(p, QStringLiteral("paragraph_cut"))),
            (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
  EXPECT_LT(BoxOf(last, IsDark).bottom(), Px(500 + 15 + 800));

  auto* wide = NewParagraph(QStringLiteral("Supercalifragilistic word"), {500, 2000, 1500, 4000});
  const QStringList texts = Texts(Lines(wide, QStringLiteral("paragraph_long_word")));
  EXPECT_EQ(texts, (QStringList{QString(), QStringLiteral("Supercalifragilistic"), QStringLiteral("word")}));
  // A wrapped word right before a line break keeps the break.
  const int32_t room = Width(wide, QStringLiteral("aa bb cc dd")) + 2;  // measured word by word, rounded each time
  auto* broken = NewParagraph(QStringLiteral("aa bb cc dd ee\nff"), {500, 500, 500 + 30 + room, 5500});
  EXPECT_EQ(Texts(Lines(broken, QStringLiteral("paragraph_break_after_wrap"))),
            (QStringList{QStringLiteral("aa bb cc dd"), QStringLiteral("ee"), QStringLiteral("ff")}));
}

TEST_F(ParagraphTest, JustifiesOnlyLinesBrokenByWidth) {
  auto* p = NewParagraph(QStringLiteral("lorem ipsum dolor sit amet consectetur adipiscing elit\nsed do eiusmod"),
                         {500, 500, 4500, 5500}, TTextFormat::tfJustify);
  const auto lines = Lines(p, QStringLiteral("paragraph_justify"));
  ASSERT_GE(lines.size(), 3u);
  const int32_t inner = 4000 - 30;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool broken = i + 2 < lines.size();  // the paragraph's last line and the text's last line are not
    if (broken) {
      EXPECT_EQ(lines[i].BreakCount, lines[i].Text.count(QLatin1Char(' '))) << i;
      EXPECT_EQ(Width(p, lines[i].Text) + lines[i].BreakExtra, inner) << i;
    } else {
      EXPECT_EQ(lines[i].BreakExtra, 0) << i;
    }
  }
  // Stretched lines end at the right edge: their ink reaches it.
  EXPECT_NEAR(BoxOf(last, IsDark).right(), Px(4500 - 15), 12);
}

TEST_F(ParagraphTest, RightAndCentredLines) {
  for (const TTextFormat f : {TTextFormat::tfRight, TTextFormat::tfCenter}) {
    auto* p = NewParagraph(QStringLiteral("short"), {500, 500, 4500, 1500}, f);
    const auto lines = Lines(p, QStringLiteral("paragraph_align_%1").arg(static_cast<int>(f)));
    const int32_t w = Width(p, QStringLiteral("short"));
    const int32_t x = f == TTextFormat::tfRight ? 4485 - w : 515 + 3970 / 2 - w / 2;
    EXPECT_EQ(lines.at(0).At.x, x);
    lab.RemoveElement(p, false);
  }
}

TEST_F(ParagraphTest, TurnedParagraphLaysLinesAcrossTheBoxHeight) {
  auto* p = NewParagraph(QStringLiteral("turned text in a tall box that runs on for a good while and more"),
                         {2000, 500, 3000, 5500});
  p->SetAngle(90);
  const auto lines = Lines(p, QStringLiteral("paragraph_turned_90"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(p->P1(), (TPoint{2000, 500}));  // the box is kept
  EXPECT_EQ(p->P2(), (TPoint{3000, 5500}));
  // The first line starts at the bottom-left, inset, and runs upwards.
  EXPECT_EQ(lines[0].At, (TPoint{2000 + 15, 5500 - 15}));
  EXPECT_EQ(lines.size(), 2u);  // a 10 mm high frame holds two 4 mm lines
  const QRect ink = BoxOf(last, IsDark);
  EXPECT_TRUE(QRect(QPoint(Px(2000), Px(500)), QPoint(Px(3000), Px(5500))).contains(ink));
  EXPECT_GT(ink.height(), ink.width());
}

// On a round label the lines near the top and bottom of the circle are short.
TEST_F(ParagraphTest, StaysInsideTheCircleOfARoundLabel) {
  lab.Measure().SetLabelTypeRaw(TMVLabelType::ltCircle);
  QString words;
  for (int i = 0; i < 80; ++i) words += QStringLiteral("word ");
  auto* p = NewParagraph(words, {0, 0, 6000, 6000}, TTextFormat::tfCenter);
  p->SetPenWidth(0);
  const auto lines = Lines(p, QStringLiteral("paragraph_round"));
  ASSERT_GE(lines.size(), 10u);
  const double r = 3000;
  const int32_t pitch = lines[1].At.y - lines[0].At.y;
  for (const TTextCall& line : lines) {
    const int32_t w = Width(p, line.Text);
    // Inside the chord at the line's top and at its foot, whichever is narrower.
    for (const double dy : {line.At.y - r, line.At.y + pitch - r}) {
      if (std::abs(dy) >= r) continue;
      const double half = std::sqrt(r * r - dy * dy);
      EXPECT_GE(line.At.x, std::lround(r - half) - 1) << line.At.y;
      EXPECT_LE(line.At.x + w, std::lround(r + half) + 1) << line.At.y;
    }
  }
  auto first = std::find_if(lines.begin(), lines.end(), [](const TTextCall& t) { return !t.Text.isEmpty(); });
  ASSERT_NE(first, lines.end());
  EXPECT_LT(Width(p, first->Text), Width(p, lines[lines.size() / 2].Text) / 2);
  EXPECT_LT(Width(p, lines.back().Text), Width(p, lines[lines.size() / 2].Text) * 2 / 3);
}

TEST_F(ParagraphTest, BackgroundFrameAndEditorBox) {
  auto* p = NewParagraph(QStringLiteral("boxed"), {1000, 1000, 3000, 2000});
  p->SetTransparent(false);
  p->SetBackColor(0x00FFFF);
  p->SetShowBorder(true);
  p->SetPenWidth(0.2f);
  TLabelCanvas canvas(lab);
  p->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  EXPECT_EQ(p->Frame(), (TRect{1000, 1000, 3000, 2000}));
  EXPECT_EQ(canvas.Surface().Texts.at(0).At, (TPoint{1000 + 25, 1000 + 25}));
  const QImage& image = canvas.Image();
  canvas.Save(QStringLiteral("paragraph_box"));
  EXPECT_TRUE(PixelIs(image, Px(1000), Px(1500), qRgb(255, 0, 0), 40));      // frame
  EXPECT_TRUE(PixelIs(image, Px(2900), Px(1900), qRgb(255, 255, 0)));        // fill
  EXPECT_TRUE(PixelIs(image, Px(3000) + 2, Px(1500), qRgb(255, 255, 255)));  // outside
}
