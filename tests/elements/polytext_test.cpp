/*
 * Tests a poly-text element, which lays out several data parts side by side at one anchor point
 * and can also join them into one barcode. The fixture makes an 80 x 40 mm label (raw units are
 * hundredths of a millimetre) holding one poly-text anchored at (10, 20) mm, and Part appends
 * parts to it. Each test draws through a TLabelCanvas and then checks part boxes (FTL, FSize),
 * pixels, ZXing decodes, saved bytes or undo steps. Drawing is what places the parts, so positions
 * and Code/DText are read only after a Draw or DrawLabel call.
 */
#include <ZXing/BarcodeFormat.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "barcodes/support/zxing_decode.h"
#include "elements/element_kinds.h"
#include "elements/label_render.h"
#include "elements/polytext/poly_text.h"
#include "elements/sample_data.h"
#include "model/fake_editor.h"
#include "model/fixture_bytes.h"
#include "model/label_stream.h"

namespace {
class PolyTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterElementKinds();
    lab.Measure().SetRaw(8000, 4000);
    poly = lab.Create<TMVPolyText>();
    poly->SetP1Raw({1000, 2000});
  }
  // Appends a part holding text and the optional application identifier ia; height is in
  // millimetres, so 3.0f is stored as 300 raw, as the record test shows.
  TMVDataPoly* Part(const QString& text, float height, const QString& ia = QString()) {
    TMVDataPoly* part = TMVDataPoly::Create(poly, true, QString(), ia, text);
    part->SetFontHeight(height);
    return part;
  }
  // Decodes as Code 128 only; GS1-128 is told apart by the symbology identifier ]C1 rather than by
  // the format.
  static TDecoded Decode(const QImage& image) { return DecodeImage(image, ZXing::BarcodeFormat::Code128); }
  TMVCustomLab lab;
  TMVPolyText* poly = nullptr;
};

// Records the data marks the poly-text asks for.
class TMarkingEditor : public TFakeEditor {
 public:
  // Returning true makes the drawn element report its data marks, which are kept here as pixels
  // only.
  bool ShowMarks() const override { return true; }
  void AddDataMark(TPoint pixel, bool) override { Marks.push_back(pixel); }
  std::vector<TPoint> Marks;
};
}  // namespace

TEST_F(PolyTextTest, PartsShareTheBottomOrTheTopLine) {
  Part(QStringLiteral("Ab"), 2.0f);
  Part(QStringLiteral("Cd"), 4.0f);
  Part(QStringLiteral("Ef"), 3.0f);
  struct Case {
    int line;
    TTextAlign align;
    int anchorX;  // 0 left, 1 centre, 2 right of the line at the anchor
    int anchorY;  // 0 bottoms, 1 tops, 2 centres on the anchor
  };
  // anchorX gives the left edge as 1000 - anchorX * cx / 2: with a 1200-wide line, right alignment
  // puts it at 400 and centring at 400 + 600 = 1000 - 600.
  const Case cases[] = {
      {__LINE__, TTextAlign::taLeBo, 0, 0}, {__LINE__, TTextAlign::taLeTo, 0, 1}, {__LINE__, TTextAlign::taRiBo, 2, 0},
      {__LINE__, TTextAlign::taCeCe, 1, 2}, {__LINE__, TTextAlign::taCeTo, 1, 1},
  };
  for (const Case& c : cases) {
    poly->SetTextAlign(c.align);
    TLabelCanvas canvas(lab);
    poly->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
    const TSize size = poly->Size();
    // Part 2 is 4 mm, the tallest, so it alone sets the line height.
    EXPECT_EQ(size.cy, poly->GetElement(2)->FSize.cy) << "line " << c.line;  // the tallest part
    EXPECT_EQ(poly->TopLeft().x, 1000 - (c.anchorX * size.cx) / 2) << "line " << c.line;
    int32_t x = poly->TopLeft().x;
    for (int n = 1; n <= 3; ++n) {
      const TMVDataPoly& part = *poly->GetElement(n);
      EXPECT_EQ(part.FTL.x, x) << "line " << c.line << " part " << n;
      x += part.FSize.cx;
      // The part's bottom, top or middle must sit on the anchor's y; the tolerance of 1 covers
      // halving odd heights.
      const int32_t y = c.anchorY == 0   ? part.FTL.y + part.FSize.cy
                        : c.anchorY == 1 ? part.FTL.y
                                         : part.FTL.y + part.FSize.cy / 2;
      EXPECT_NEAR(y, 2000, 1) << "line " << c.line << " part " << n;
      // The canvas receives one text call per part, in part order, at the part's top-left.
      EXPECT_EQ(canvas.Surface().Texts[static_cast<size_t>(n - 1)].At, part.FTL) << "line " << c.line;
    }
    if (c.align == TTextAlign::taLeBo) canvas.Save(QStringLiteral("polytext_bottoms"));
    if (c.align == TTextAlign::taLeTo) canvas.Save(QStringLiteral("polytext_tops"));
  }

  // Turned, every part turns about the anchor.
  poly->SetTextAlign(TTextAlign::taLeTo);
  poly->SetAngle(90);
  TLabelCanvas canvas(lab);
  poly->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  // At 90 degrees the parts run upwards from the anchor: the second starts one first-part width
  // above it.
  EXPECT_EQ(poly->GetElement(1)->FTL, (TPoint{1000, 2000}));
  EXPECT_EQ(poly->GetElement(2)->FTL, (TPoint{1000, 2000 - poly->GetElement(1)->FSize.cx}));
}

TEST_F(PolyTextTest, ElementColoursReachEveryPart) {
  Part(QStringLiteral("a"), 3.0f)->SetFontColor(0x00FF00);
  Part(QStringLiteral("b"), 3.0f);
  lab.ClearUndoRedo();
  poly->SetColor(0x0000FF);
  poly->SetBackColor(0x00FFFF);
  poly->SetTransparent(false);
  // Each setter is a single undo step, although it changes both parts.
  EXPECT_EQ(lab.UndoCount(), 3);  // one step each, parts included
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(poly->GetElement(n)->FontColor(), 0x0000FFu);
    EXPECT_EQ(poly->GetElement(n)->Color(), 0x00FFFFu);
    EXPECT_FALSE(poly->GetElement(n)->Transparent());
  }
  TLabelCanvas canvas(lab);
  poly->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  const QImage image = canvas.Image();
  EXPECT_GT(InkIn(image, QRect(Px(1000), Px(2000), Px(300), Px(250))), 0);
  // Stored colours have red in the low byte, so the background 0x00FFFF is read back as the pixel
  // 0xFFFF00.
  EXPECT_TRUE(PixelIs(image, Px(1000) + 2, Px(2000) + 2, 0xFFFF00));  // opaque cells
  // Undo runs in reverse: transparency first, then the background, and the third undo restores
  // part 1's own green.
  lab.Undo();
  EXPECT_TRUE(poly->GetElement(2)->Transparent());
  lab.Undo();
  lab.Undo();
  EXPECT_EQ(poly->GetElement(1)->FontColor(), 0x00FF00u);
}

TEST_F(PolyTextTest, ApplicationIdentifiersMakeOneSymbol) {
  poly->SetIsBarcode(true);
  poly->SetCodeType(TMVBar::EAN128B);
  poly->SetBarWidth(0.3f);
  poly->SetBHeight(12.0f);
  Part(QStringLiteral("9"), 2.5f, QStringLiteral("01"));
  Part(QStringLiteral("AB"), 2.5f, QStringLiteral("10"));
  TLabelCanvas canvas(lab);
  lab.DrawLabel(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  // Code joins identifier and value with no brackets, while DText brackets each identifier; only
  // DText is drawn, as one text under the symbol.
  EXPECT_EQ(poly->Code(), QStringLiteral("01910AB"));
  EXPECT_EQ(poly->DText(), QStringLiteral("(01)9(10)AB"));
  ASSERT_EQ(canvas.Surface().Texts.size(), 1u);
  EXPECT_EQ(canvas.Surface().Texts[0].Text, QStringLiteral("(01)9(10)AB"));
  const QImage image = canvas.Image();
  SaveTestImage(image, QStringLiteral("polytext_gs1"));
  const TDecoded decoded = Decode(image);
  ASSERT_TRUE(decoded.Ok);
  EXPECT_EQ(decoded.SymbologyIdentifier, "]C1");
  EXPECT_EQ(decoded.Text.substr(decoded.Text.size() - 7), "01910AB");

  // A part without an identifier adds its value alone.
  Part(QStringLiteral("X"), 2.5f);
  TLabelCanvas again(lab);
  poly->Draw(again.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  EXPECT_EQ(poly->Code(), QStringLiteral("01910ABX"));
  EXPECT_EQ(poly->DText(), QStringLiteral("(01)9(10)ABX"));
}

// Identifiers and values joined into GS1-128 read back as they were given,
// whatever the count of digits, with a separator (\035, GS) after every
// field of variable length that another identifier follows.
TEST_F(PolyTextTest, Gs1DataReadsBackAtPrinterResolutions) {
  struct TCase {
    int Line;
    TMVBar CodeType;
    std::vector<std::pair<const char*, const char*>> Parts;  // identifier, value
    std::string Read;
  };
  // Identifier 01 has a fixed 14-digit length, so no GS follows it; 10 and 21 have variable length
  // and get a GS when another field follows. In set C, "10123" + "2145" has nine digits, so a
  // leading zero makes ten.
  const TCase cases[] = {
      {__LINE__, TMVBar::EAN128C, {{"01", "09501101530003"}}, "0109501101530003"},
      {__LINE__, TMVBar::EAN128C, {{"10", "123"}}, "10123"},
      {__LINE__, TMVBar::EAN128C, {{"01", "09501101530003"}, {"10", "123"}}, "010950110153000310123"},
      {__LINE__, TMVBar::EAN128C, {{"10", "123"}, {"17", "261231"}}, "10123\03517261231"},
      {__LINE__, TMVBar::EAN128C, {{"10", "1234"}, {"21", "56789"}, {"30", "7"}}, "101234\0352156789\035307"},
      // A part without identifier goes on with the field before it.
      {__LINE__, TMVBar::EAN128C, {{"01", "0950110153000"}, {"", "3"}}, "0109501101530003"},
      {__LINE__, TMVBar::EAN128B, {{"10", "AB1"}, {"21", "xy"}}, "10AB1\03521xy"},
      // Plain Code 128 in set C still gets its leading zero, and no separators.
      {__LINE__, TMVBar::CODE128C, {{"10", "123"}, {"21", "45"}}, "0101232145"},
  };
  lab.Measure().SetRaw(12000, 4000);
  for (const TCase& c : cases)
    for (const int dpi : {203, 300}) {
      const QString where = QStringLiteral("polytext_gs1_%1_%2").arg(c.Line).arg(dpi);
      SCOPED_TRACE(where.toStdString());
      // Part appends, so the previous case's parts are cleared before each case and resolution.
      poly->ClearElements();
      poly->SetIsBarcode(true);
      poly->SetCodeType(c.CodeType);
      for (const auto& [ia, value] : c.Parts) Part(QLatin1String(value), 2.5f, QLatin1String(ia));
      // Both printer resolutions are drawn, so bars are rounded to whole pixels at 203 and at 300
      // dpi.
      TLabelCanvas canvas(lab, dpi);
      lab.DrawLabel(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
      EXPECT_EQ(poly->Code().toStdString(), c.Read);
      const QImage image = canvas.Image();
      const TDecoded decoded = Decode(image);
      // The image is saved only when decoding fails or differs.
      if (!decoded.Ok || decoded.Text != c.Read) SaveTestImage(image, where);
      ASSERT_TRUE(decoded.Ok);
      EXPECT_EQ(decoded.Text, c.Read);
      // ]C0 is plain Code 128 and ]C1 is GS1-128.
      EXPECT_EQ(decoded.SymbologyIdentifier, c.CodeType == TMVBar::CODE128C ? "]C0" : "]C1");
    }
}

TEST_F(PolyTextTest, PartsTakeFieldsWhenPrinting) {
  TSampleBinding data;
  // Binds the label to sample record 1, whose CODE field holds 8412345000010.
  data.Bind(lab, 1);
  poly->SetIsBarcode(true);
  poly->SetCodeType(TMVBar::EAN128B);
  TMVDataPoly* code = Part(QStringLiteral("0"), 2.5f, QStringLiteral("01"));
  code->SetFieldName(QStringLiteral("CODE"));
  code->SetDatabase(true);
  Part(QStringLiteral("AB"), 2.5f, QStringLiteral("10"));
  TLabelCanvas canvas(lab);
  // ftField takes the bound value; ftNone on the next draw shows the part's own "0" again.
  poly->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftField);
  EXPECT_EQ(poly->DText(), QStringLiteral("(01)8412345000010(10)AB"));
  poly->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  EXPECT_EQ(poly->DText(), QStringLiteral("(01)0(10)AB"));
  // A field the data set lacks leaves the part's own text.
  code->SetFieldName(QStringLiteral("NO_SUCH_FIELD"));
  poly->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftField);
  EXPECT_EQ(poly->DText(), QStringLiteral("(01)0(10)AB"));
}

TEST_F(PolyTextTest, RejectedDataShowsThePlaceholderUnturned) {
  poly->SetIsBarcode(true);
  // EAN-13 rejects the letters ABC, so drawing shows a placeholder instead of a symbol.
  poly->SetCodeType(TMVBar::EAN13);
  poly->SetAngle(90);
  Part(QStringLiteral("ABC"), 2.5f);
  TFakeEditor editor;
  lab.SetEditor(&editor);
  TLabelCanvas canvas(lab);
  lab.DrawLabel(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  lab.SetEditor(nullptr);
  // The element's own angle is reset to 0, and its frame becomes a 20 x 10 mm box at the anchor.
  EXPECT_EQ(poly->Angle(), 0);
  EXPECT_EQ(poly->Frame(), (TRect{1000, 2000, 3000, 3000}));
  const QImage image = canvas.Image();
  SaveTestImage(image, QStringLiteral("polytext_placeholder"));
  // A 20 x 10 mm box in red, crossed through its centre, white elsewhere.
  const QRect box = BoxOf(image, IsRed);
  EXPECT_NEAR(box.left(), Px(1000), 2);
  EXPECT_NEAR(box.top(), Px(2000), 2);
  EXPECT_NEAR(box.right(), Px(3000), 2);
  EXPECT_NEAR(box.bottom(), Px(3000), 2);
  EXPECT_GT(InkIn(image, QRect(Px(2000) - 2, Px(2500) - 2, 5, 5)), 0);
  EXPECT_TRUE(PixelIs(image, Px(1500), Px(2500), 0xFFFFFF));
  // The ink box equals the red box, so nothing is drawn outside the placeholder.
  EXPECT_EQ(BoxOf(image, IsInk), box);
}

TEST_F(PolyTextTest, BoundPartsGetDataMarksInTheEditor) {
  TMarkingEditor editor;
  lab.SetEditor(&editor);
  Part(QStringLiteral("fixed"), 3.0f);
  TMVDataPoly* bound = Part(QStringLiteral("bound"), 3.0f);
  bound->SetDatabase(true);
  TLabelCanvas canvas(lab);
  lab.DrawLabel(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  lab.SetEditor(nullptr);
  ASSERT_EQ(editor.Marks.size(), 1u);
  // Only the database-bound part is marked; raw units are divided by 100 and 1 is added, so a part
  // at x 1500 gets the pixel x 16.
  EXPECT_EQ(editor.Marks[0], (TPoint{bound->FTL.x / 100 + 1, bound->FTL.y / 100 + 1}));
  EXPECT_EQ(poly->Border(), (TRect{10, 20, (1000 + poly->Size().cx) / 100, (2000 + poly->Size().cy) / 100}));
}

TEST_F(PolyTextTest, RecordFieldByFieldRoundTripAndUndo) {
  TMVDataPoly* part = Part(QStringLiteral("Größe"), 3.0f, QStringLiteral("10"));
  part->SetBold(true);
  part->SetFormat(QStringLiteral("0.00"));
  TMVWriter w;
  poly->SaveToStream(w);
  TFixture f;
  // A current record starts with the kind byte 11, which the version 19 record lacks.
  f.U8(11).I32(0).I32(0xFFFFFF).I32(0xFF).U8(0).Bool(false).Bool(true).Bool(true).I32(10);
  f.Point(1000, 2000).Point(0, 0).I32(0).I32(0).I32(0).U8(14).Point(0, 0).I32(0).Narrow(QStringLiteral("PolyText1"));
  f.U8(3).Bool(false).U8(11).I32(30).I32(1000).I32(0);      // taLeTo, text mode, EAN128C, bar width, height, distance
  f.Bool(true).I32(300).I32(0).Bool(false).I32(300).U8(1);  // show number, margins, check digit, factor, csmMod10
  f.I32(1);                                                 // one part:
  // Part text is written wide so "Größe" survives; font name, format and identifier are written
  // narrow.
  f.I32(0xFFFFFF).Bool(true).Bool(false).Bool(false).Bool(true).Bool(true).Bool(false);  // colour, styles, add par...
  f.I32(300).I32(0).Wide(QStringLiteral("Größe")).Narrow(QStringLiteral("Arial")).Narrow(QString());
  f.Narrow(QStringLiteral("0.00")).Narrow(QStringLiteral("10"));
  EXPECT_EQ(w.Data(), f.Data());

  Part(QStringLiteral("two"), 2.0f)->SetItalic(true);
  poly->SetIsBarcode(true);
  poly->SetCodeType(TMVBar::MATRIX_25);
  poly->SetChecksum(true);
  const QByteArray first = lab.SaveToStream();
  TMVCustomLab copy;
  copy.LoadLabStream(first, false);
  // Saving the loaded copy must give the same bytes.
  EXPECT_EQ(copy.SaveToStream(), first);
  auto* loaded = dynamic_cast<TMVPolyText*>(copy.ElementAt(0));
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->GetElementCount(), 2);
  EXPECT_EQ(loaded->GetElement(1)->IA(), QStringLiteral("10"));
  EXPECT_TRUE(loaded->GetElement(2)->Italic());
  EXPECT_EQ(loaded->CodeType(), TMVBar::MATRIX_25);
  // The factor written as 300 loads as 3.0.
  EXPECT_FLOAT_EQ(loaded->Factor(), 3.0f);

  lab.ClearUndoRedo();
  // Two undo steps: removing part 1, then changing the text of the part that moves into slot 1.
  poly->RemoveDataElement(1);
  poly->GetElement(1)->SetText(QStringLiteral("changed"));
  lab.Undo();
  EXPECT_EQ(poly->GetElement(1)->Text(), QStringLiteral("two"));
  lab.Undo();
  ASSERT_EQ(poly->GetElementCount(), 2);
  EXPECT_EQ(poly->GetElement(1)->Text(), QStringLiteral("Größe"));
  lab.Redo();
  EXPECT_EQ(poly->GetElementCount(), 1);
}

TEST_F(PolyTextTest, OldFilesConvertSymbologyAndLengths) {
  TFixture f;
  f.I32(0).I32(0xFFFFFF).I32(0xFF).U8(0).Bool(false).Bool(true).Bool(true).I32(1);  // no kind byte
  f.Point(100, 200).Point(0, 0).I32(0).I32(0).Narrow(QStringLiteral("PolyText1"));  // version 19: no margin
  f.U8(7).Bool(true).U8(5).I32(3).I32(100).I32(0).Bool(false).I32(30).I32(0);       // anchor 7 invalid, symbology 5
  f.I32(1).I32(0xFFFFFF).Bool(false).Bool(false).Bool(false).Bool(true).Bool(true).Bool(false).I32(25).I32(0);
  f.Wide(QStringLiteral("A")).Narrow(QStringLiteral("Arial")).Narrow(QString()).Narrow(QString()).Narrow(QString());
  auto* old = lab.Create<TMVPolyText>();
  TMVReader r(f.Data(), 19);
  old->LoadFromStream(r);
  // The reader must consume the old record exactly.
  EXPECT_TRUE(r.AtEnd());
  // Old anchor 7 falls back to taLeTo, and symbology 5 maps to EAN128B.
  EXPECT_EQ(old->TextAlign(), TTextAlign::taLeTo);
  EXPECT_EQ(old->CodeType(), TMVBar::EAN128B);
  EXPECT_FLOAT_EQ(old->Factor(), 2.0f);
  // Old lengths are scaled by 10: point (100, 200) becomes (1000, 2000), height 100 becomes 10 mm
  // and font height 25 becomes 250.
  EXPECT_EQ(old->P1(), (TPoint{1000, 2000}));
  EXPECT_FLOAT_EQ(old->BHeight(), 10.0f);
  EXPECT_EQ(old->GetElement(1)->FontHeightRaw(), 250);
}
