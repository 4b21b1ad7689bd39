/*
 * Tests the table element on a 100 x 100 mm label with a 60 x 70 mm table. Column widths are
 * shared as percentages. Rows from a bound detail data set are fitted into the frame at every
 * right angle. Footer totals are tested for each kind and field type, along with what is drawn
 * when fields or the detail set are missing. Background, title band, grid and row colours are
 * checked in pixels. The record is checked byte by byte, through a load-and-save round trip, and
 * through undo and redo. Drawn strings are read back in drawing order from the recording surface.
 */
#include "elements/table/table.h"

#include <gtest/gtest.h>

#include "elements/element_kinds.h"
#include "elements/label_render.h"
#include "elements/sample_data.h"
#include "model/binding/record_cursor.h"
#include "model/fixture_bytes.h"
#include "model/label_stream.h"

namespace {
class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterElementKinds();
    // Label of 10000 x 10000 units, i.e. 100 x 100 mm in hundredths of a millimetre.
    lab.Measure().SetRaw(10000, 10000);
    table = lab.Create<TMVTable>();
    // The table spans 6000 units across and 7000 down; the width percentages below are taken of
    // the 6000.
    table->SetFromRect({1000, 1000}, {7000, 8000}, false);
  }
  // Returns the column as adopted by the table, which also redistributes the widths.
  TMVColumn* Add() { return table->AddColumn(std::make_unique<TMVColumn>(table)); }
  std::vector<int32_t> Widths() const {
    std::vector<int32_t> widths;
    for (int i = 0; i < table->ColumnCount(); ++i) widths.push_back(table->Column(i)->Width());
    return widths;
  }
  // Strings in the order they were drawn: title, headers, row cells, footers.
  static QStringList Texts(const TRecordingSurface& surface) {
    QStringList texts;
    for (const TTextCall& call : surface.Texts) texts << call.Text;
    return texts;
  }
  TMVCustomLab lab;
  TMVTable* table = nullptr;
};

// The sample database with seven lots for the third product, whose
// quantities add up to 235.
class DetailTableTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // Binds the sample data so that the current master record has seven detail lots; the assert
    // stops the tests early if the sample changes.
    data.Bind(lab, 3);
    ASSERT_EQ(lab.Detail()->RecordCount(), 7);

    // Title 10 mm, header and footer 8 mm, rows 10 mm: 44 mm leave room for 4 rows.
    TMVColumn* lot = Add();
    lot->SetFieldName(QStringLiteral("LOT"));
    lot->SetTitle(QStringLiteral("Lot"));
    lot->SetShowFooter(true);
    TMVColumn* quantity = Add();
    quantity->SetFieldName(QStringLiteral("QUANTITY"));
    quantity->SetTitle(QStringLiteral("Qty"));
    quantity->SetAlign(TTextFormat::tfRight);
    quantity->SetShowFooter(true);
    quantity->SetFooterType(TMVFooterType::ftSum);
    // 40 % for the quantity column leaves 60 % for the lot column.
    quantity->SetWidth(40);
  }
  TSampleBinding data{6};
};
}  // namespace

// A new column takes 10 %. With three columns the 10 comes as 5 from each of the first two (90, 10
// becomes 85, 5). Column 1 therefore starts 85 % of 6000 = 5100 units from the table's left, and
// the last column is 10 % = 600 units.
TEST_F(TableTest, ColumnWidthsShareOneHundredPercent) {
  Add();
  EXPECT_EQ(Widths(), (std::vector<int32_t>{100}));
  table->Column(0)->SetWidth(50);  // a single column always spans the table
  EXPECT_EQ(Widths(), (std::vector<int32_t>{100}));
  Add();
  EXPECT_EQ(Widths(), (std::vector<int32_t>{90, 10}));
  Add();
  EXPECT_EQ(Widths(), (std::vector<int32_t>{85, 5, 10}));
  EXPECT_EQ(table->Column(1)->PosT, 5100);
  EXPECT_EQ(table->Column(2)->ColWidth, 600);  // the last column reaches the edge

  table->Column(0)->SetWidth(100);  // at most 105 - 5 x 3
  EXPECT_EQ(Widths(), (std::vector<int32_t>{90, 5, 5}));
  table->Column(1)->SetWidth(1);  // at least 5
  EXPECT_EQ(Widths(), (std::vector<int32_t>{90, 5, 5}));
  // Neither other column is wider than 5, so the freed 10 % goes nowhere and the widths add up to
  // 90.
  table->Column(0)->SetWidth(80);  // only columns wider than 5 take what it gives
  EXPECT_EQ(Widths(), (std::vector<int32_t>{80, 5, 5}));
  table->Column(1)->SetWidth(10);
  EXPECT_EQ(Widths(), (std::vector<int32_t>{75, 10, 5}));

  table->RemoveColumn(0);
  // The removed column's 75 % goes to the 10 % column that is now first, giving 85.
  EXPECT_EQ(Widths(), (std::vector<int32_t>{85, 5}));

  Add();
  table->Column(0)->SetWidthRaw(40);
  table->Column(1)->SetWidthRaw(30);
  table->Column(2)->SetWidthRaw(30);
  Add();
  // The raw 40/30/30 are each scaled by 0.9 to leave 10 % for the new column: 36, 27, 27.
  EXPECT_EQ(Widths(), (std::vector<int32_t>{36, 27, 27, 10}));
  table->ExchangeColumns(0, 3);
  // Widths move with their columns when two columns swap.
  EXPECT_EQ(Widths(), (std::vector<int32_t>{10, 27, 27, 36}));
}

TEST_F(DetailTableTest, SevenRecordsInRoomForFourAtEveryTurn) {
  // 70 mm minus the 10 mm title and the two 8 mm bands leaves 44 mm, which holds four 10 mm rows.
  EXPECT_EQ(table->Rows, 4);
  EXPECT_EQ(table->Column(1)->FieldKind(), TMVColumn::TMVFieldKind::fkNumber);
  // Where the first lot's text starts: u = pen width, v = 10 + 8 + 5 - 2 mm
  // in the table's frame, turned onto the label.
  struct Case {
    int line;
    int angle;
    TPoint p2;
    TPoint firstLot;
  };
  const Case cases[] = {
      {__LINE__, 0, {7000, 8000}, {1020, 3100}},
      {__LINE__, 90, {8000, 7000}, {3100, 6980}},
      {__LINE__, 180, {7000, 8000}, {6980, 5900}},
      {__LINE__, 270, {8000, 7000}, {5900, 1020}},
  };
  for (const Case& c : cases) {
    table->SetAngle(c.angle);
    table->SetP2Raw(c.p2);
    TLabelCanvas canvas(lab);
    lab.DrawLabel(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftField);
    // Only the first four lots are drawn. The footers show 7 (the lot column's count) and 235 (the
    // quantity sum over all seven lots).
    EXPECT_EQ(Texts(canvas.Surface()), (QStringList{"Table Title", "Lot", "Qty", "L-2403-A", "25", "EXTRA-1", "10",
                                                    "EXTRA-2", "20", "EXTRA-3", "30", "7", "235"}))
        << "line " << c.line;
    ASSERT_GT(canvas.Surface().Texts.size(), 3u);
    // At 0 degrees: x = 1000 + 20 pen, y = 1000 + 2100 = 3100. At the other angles the same point
    // is turned with the frame; 90 and 270 swap P2 to (8000, 7000).
    EXPECT_EQ(canvas.Surface().Texts[3].At, c.firstLot) << "line " << c.line;
    // Drawing is expected to leave the detail cursor at its end, even with three lots left over.
    EXPECT_TRUE(lab.Detail()->Eof()) << "line " << c.line;
    canvas.Save(QStringLiteral("table_turned_%1").arg(c.angle));
  }
}

// Footer text is recomputed on each Draw. The quantity is an integer field, so the "000" and
// "0.00" formats leave its footers as plain numbers, and the average 235 / 7 shows as 33. The lot
// column's footer is a count (7) in every case.
TEST_F(DetailTableTest, FootersOfEveryKind) {
  TMVColumn* quantity = table->Column(1);
  TMVColumn* lot = table->Column(0);
  struct Case {
    int line;
    TMVFooterType type;
    const char* format;
    const char* quantityText;
  };
  const Case cases[] = {
      {__LINE__, TMVFooterType::ftSum, "", "235"}, {__LINE__, TMVFooterType::ftAvg, "", "33"},
      {__LINE__, TMVFooterType::ftMin, "", "10"},  {__LINE__, TMVFooterType::ftMax, "000", "60"},
      {__LINE__, TMVFooterType::ftCount, "", "7"}, {__LINE__, TMVFooterType::ftSum, "0.00", "235"},
  };
  for (const Case& c : cases) {
    quantity->SetFooterType(c.type);
    quantity->SetFormat(QLatin1String(c.format));
    TLabelCanvas canvas(lab);
    table->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPreview, TMVFillType::ftNone);
    EXPECT_EQ(quantity->FooterText, QLatin1String(c.quantityText)) << "line " << c.line;
    EXPECT_EQ(lot->FooterText, QStringLiteral("7")) << "line " << c.line;
  }
  // Real numbers format their totals; dates are only counted.
  TMVRecordCursor& detail = *lab.Detail();
  // The type change takes effect only after the cursor is closed and reopened.
  detail.SetFieldTypeCode(QStringLiteral("QUANTITY"), tcDecimal);
  detail.Close();
  detail.Open();
  lot->SetFieldName(QStringLiteral("EXPIRES"));
  lot->SetFormat(QStringLiteral("dd/mm/yyyy"));
  lot->SetFooterType(TMVFooterType::ftMax);
  quantity->SetFooterType(TMVFooterType::ftAvg);
  quantity->SetFormat(QStringLiteral("0.00"));
  lab.FormatSettings.DecimalSeparator = QLatin1Char(',');
  TLabelCanvas canvas(lab);
  table->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPreview, TMVFillType::ftNone);
  // A date column gets no maximum: its footer stays empty.
  EXPECT_EQ(lot->FooterText, QString());
  // As a decimal field, the average 235 / 7 = 33.571... is formatted with "0.00" and the comma
  // separator set on the lab.
  EXPECT_EQ(quantity->FooterText, QStringLiteral("33,57"));
  EXPECT_EQ(lot->FieldKind(), TMVColumn::TMVFieldKind::fkTime);
  EXPECT_TRUE(Texts(canvas.Surface()).contains(QStringLiteral("13/03/2024")));

  // A master record without lots: an average of nothing is empty, a sum 0.
  lab.DataSet()->MoveBy(5);
  ASSERT_EQ(lab.Detail()->RecordCount(), 0);
  TLabelCanvas empty(lab);
  table->Draw(empty.Surface(), {0, 0}, TMVDrawType::tdPreview, TMVFillType::ftNone);
  // An average over zero records gives empty text, while the sum below gives 0 in the column
  // format.
  EXPECT_EQ(quantity->FooterText, QString());
  quantity->SetFooterType(TMVFooterType::ftSum);
  table->Draw(empty.Surface(), {0, 0}, TMVDrawType::tdPreview, TMVFillType::ftNone);
  EXPECT_EQ(quantity->FooterText, QStringLiteral("0,00"));
}

TEST_F(DetailTableTest, MissingFieldsAndDataShowWhatTheyCan) {
  table->Column(0)->SetFieldName(QStringLiteral("NO_SUCH_FIELD"));
  TLabelCanvas canvas(lab);
  table->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftField);
  // The unknown field draws "-" in each of the four rows.
  EXPECT_EQ(Texts(canvas.Surface()).count(QStringLiteral("-")), 4);

  // Without a detail data set: title, header and empty footers, no rows.
  lab.SetDetail(nullptr);
  TLabelCanvas alone(lab);
  table->Draw(alone.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftField);
  // With no detail set, no rows are drawn and the two footers are empty strings.
  EXPECT_EQ(Texts(alone.Surface()), (QStringList{"Table Title", "Lot", "Qty", "", ""}));

  // The editor shows a sample row and placeholders.
  TLabelCanvas edited(lab);
  table->Draw(edited.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  // In the editor each column shows "Col-n" and "Foot-n" placeholders instead of data.
  EXPECT_EQ(Texts(edited.Surface()), (QStringList{"Table Title", "Lot", "Qty", "Col-0", "Col-1", "Foot-0", "Foot-1"}));
}

// Colours are given as 0x00BBGGRR, so the grid colour 0x0000FF shows as the pixel 0xFF0000, and
// the back colour 0xFFFF00 shows as 0x00FFFF.
TEST_F(TableTest, BackgroundTitleAndGrid) {
  Add()->SetTitle(QStringLiteral("A"));
  Add()->SetTitle(QStringLiteral("B"));
  table->SetGridColor(0x0000FF);
  table->SetBackColor(0xFFFF00);  // every column takes it
  auto draw = [&](const char* name) {
    TLabelCanvas canvas(lab);
    lab.DrawLabel(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
    const size_t frames = canvas.Surface().Rectangles.size();
    canvas.Save(QString::fromLatin1(name));
    return std::make_pair(canvas.Image(), frames);
  };
  // Transparent: no frame and no background, only title, header and grid.
  const auto [clear, clearFrames] = draw("table_transparent");
  EXPECT_EQ(clearFrames, 0u);
  EXPECT_TRUE(PixelIs(clear, Px(2000), Px(6000), 0xFFFFFF));
  EXPECT_TRUE(PixelIs(clear, Px(1500), Px(1100), 0xC0C0C0));  // title band
  // The grid's vertical lines start below the title.
  const int boundary = Px(1000 + 5400);
  EXPECT_FALSE(PixelIs(clear, boundary, Px(1300), 0xFF0000));
  EXPECT_TRUE(PixelIs(clear, boundary, Px(5000), 0xFF0000));

  table->SetTransparent(false);
  const auto [filled, frames] = draw("table_filled");
  EXPECT_EQ(frames, 1u);
  EXPECT_TRUE(PixelIs(filled, Px(2000), Px(6000), 0x00FFFF));

  // Row mode: even rows in the row colour, odd ones in the back colour.
  table->SetDrawTable(TMVDrawTable::dtRows);
  table->SetRowColor(0x00FF00);
  const auto [rows, rowFrames] = draw("table_rows");
  // 1000 title + 800 header + 500 is the middle of the first 10 mm row (row colour); 1500 is the
  // middle of the second row (back colour).
  EXPECT_TRUE(PixelIs(rows, Px(2000), Px(1000 + 1000 + 800 + 500), 0x00FF00));
  EXPECT_TRUE(PixelIs(rows, Px(2000), Px(1000 + 1000 + 800 + 1500), 0x00FFFF));
}

TEST_F(TableTest, RecordFieldByFieldRoundTripAndUndo) {
  table->SetTitleText(QStringLiteral("Lots"));
  table->SetRowHeight(7.5f);
  table->SetGridStyle(TMVGridStyle::gsHorz);
  TMVWriter w;
  // Compared with the fixture byte for byte, so any change in field order or width breaks the
  // format.
  table->SaveToStream(w);
  TFixture f;
  f.U8(9).I32(0).I32(0xFFFFFF).I32(0xFF).U8(0).Bool(false).Bool(true).Bool(true).I32(20);
  f.Point(1000, 1000).Point(7000, 8000).I32(0).I32(0).I32(0).U8(14).Point(0, 0).I32(0).Narrow(QStringLiteral("Table1"));
  f.I32(0xC0C0C0).U8(1).Bool(false).I32(750);  // grid colour and style, fixed height, row height
  f.Bool(true).Bool(false).Bool(false).Bool(false).I32(500).I32(1000);  // title visible, styles, font height, height
  f.I32(0xC0C0C0).I32(0).U8(2).U8(0);                                   // title colours, centred, by columns
  f.Wide(QStringLiteral("Lots")).Wide(QStringLiteral("Arial")).I32(0);
  EXPECT_EQ(w.Data(), f.Data());

  TMVColumn* column = Add();
  column->SetTitle(QStringLiteral("Größe"));
  column->SetFormat(QStringLiteral("#,##0.00"));
  column->SetFooterUnderline(true);
  column->SetFooterAlign(TTextFormat::tfCenter);
  column->SetTitleHeight(6.0f);
  Add()->SetFooterType(TMVFooterType::ftMin);
  const QByteArray first = lab.SaveToStream();
  TMVCustomLab copy;
  copy.LoadLabStream(first, false);
  EXPECT_EQ(copy.SaveToStream(), first);
  auto* loaded = dynamic_cast<TMVTable*>(copy.ElementAt(0));
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->ColumnCount(), 2);
  EXPECT_EQ(loaded->Column(0)->Title(), QStringLiteral("Größe"));
  EXPECT_TRUE(loaded->Column(0)->FooterUnderline());
  EXPECT_FALSE(loaded->Column(0)->FooterItalic());
  EXPECT_EQ(loaded->Column(1)->FooterType(), TMVFooterType::ftMin);
  // The loaded table's header band is 800 units.
  EXPECT_EQ(loaded->HeaderH, 800);
  EXPECT_EQ(loaded->Rows, 6);  // (70 - 10 - 8) / 7.5

  // SetWidth and Add are expected to be one undo step each.
  lab.ClearUndoRedo();
  column->SetWidth(60);
  Add();
  EXPECT_EQ(lab.UndoCount(), 2);
  lab.Undo();
  EXPECT_EQ(table->ColumnCount(), 2);
  lab.Undo();
  EXPECT_EQ(Widths(), (std::vector<int32_t>{90, 10}));
  EXPECT_EQ(table->Column(0)->Title(), QStringLiteral("Größe"));
  lab.Redo();
  // Redo reapplies the 60 % width, and the second column takes the other 40.
  EXPECT_EQ(Widths(), (std::vector<int32_t>{60, 40}));
}

TEST_F(TableTest, RowsAreAtLeastAHundredthOfAMillimetreAndTitlesChangeByCase) {
  for (const float height : {0.0f, -3.0f}) {
    table->SetRowHeight(height);
    // Zero and negative heights are raised to 0.01 mm.
    EXPECT_FLOAT_EQ(table->RowHeight(), 0.01f) << height;
  }
  TMVColumn* column = Add();
  column->SetTitle(QStringLiteral("abc"));
  lab.ClearUndoRedo();
  column->SetTitle(QStringLiteral("ABC"));
  EXPECT_EQ(column->Title(), QStringLiteral("ABC"));
  // A title that differs only in case still counts as a change and records an undo step.
  EXPECT_EQ(lab.UndoCount(), 1);
}
