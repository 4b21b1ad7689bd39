/*
 * Builds three label files for the label loader's fuzz corpus: one with data-bound tables, one
 * with poly-texts and one with layouts that have elements placed in their cells.
 * WriteCompoundCorpus pairs each file name with a filler function. It runs the filler on a new
 * TMVCustomLab and saves the result as name.eti in the given folder, so no state passes from one
 * label to the next. The fillers only build elements through the lab's Create and the elements'
 * setters, and AddColumn is the helper they share for making table columns.
 */
#include "compound_corpus.h"

#include <QDir>
#include <utility>

#include "elements/layout/layout.h"
#include "elements/polytext/poly_text.h"
#include "elements/rect.h"
#include "elements/table/table.h"
#include "elements/text.h"
#include "model/custom_lab.h"

namespace {
// Hands the new column to the table and returns the pointer AddColumn gives back, so callers can
// go on setting options on a column that is already attached.
TMVColumn* AddColumn(TMVTable& table, const QString& field, const QString& title) {
  TMVColumn* column = table.AddColumn(std::make_unique<TMVColumn>(&table));
  column->SetFieldName(field);
  column->SetTitle(title);
  return column;
}

// Sets the lab to read the PRODUCTS dataset with a LOTS detail, then adds two tables. The first is
// upright, with a bold left title, horizontal grid lines and number and date formats. The second
// is turned by 90 degrees, opaque, drawn by rows with a row colour and has no title.
void Tables(TMVCustomLab& lab) {
  lab.ExtractData = true;
  lab.DataAccessType = TMVDataAccessType::daDataSet;
  lab.DatasetName = QStringLiteral("PRODUCTS");
  lab.DetailName = QStringLiteral("LOTS");
  auto* table = lab.Create<TMVTable>();
  table->SetFromRect({200, 200}, {3800, 3300}, false);
  table->SetTitleText(QStringLiteral("Lots of the product"));
  table->SetTitleAlignment(TTextFormat::tfLeft);
  table->SetTitleBold(true);
  table->SetRowHeight(5.0f);
  table->SetGridStyle(TMVGridStyle::gsHorz);
  // LOT shows a footer of the default type, QUANTITY sums into a bold footer, and the turned
  // table's QUANTITY averages, so several footer kinds reach the saved file.
  AddColumn(*table, QStringLiteral("LOT"), QStringLiteral("Lot"))->SetShowFooter(true);
  TMVColumn* quantity = AddColumn(*table, QStringLiteral("QUANTITY"), QStringLiteral("Quantity"));
  quantity->SetAlign(TTextFormat::tfRight);
  quantity->SetFormat(QStringLiteral("#,##0"));
  quantity->SetShowFooter(true);
  quantity->SetFooterType(TMVFooterType::ftSum);
  quantity->SetFooterBold(true);
  TMVColumn* expires = AddColumn(*table, QStringLiteral("EXPIRES"), QStringLiteral("Expires"));
  expires->SetFormat(QStringLiteral("dd/mm/yyyy"));
  expires->SetTitleAlign(TTextFormat::tfCenter);
  expires->SetWidth(30);

  auto* turned = lab.Create<TMVTable>();
  turned->SetFromRect({4000, 200}, {5900, 3300}, false);
  turned->SetAngle(90);
  turned->SetTransparent(false);
  turned->SetDrawTable(TMVDrawTable::dtRows);
  turned->SetRowColor(0xE0FFE0);
  turned->SetTitleVisible(false);
  AddColumn(*turned, QStringLiteral("LOT"), QStringLiteral("Lot"));
  AddColumn(*turned, QStringLiteral("QUANTITY"), QStringLiteral("Qty"))->SetFooterType(TMVFooterType::ftAvg);
}

// Adds four poly-texts: three fixed parts at different font heights, a text turned by 180 degrees
// with characters outside ASCII, an EAN128B barcode built from two parts, and an EAN-13 barcode
// turned by 270 degrees.
void PolyTexts(TMVCustomLab& lab) {
  auto* text = lab.Create<TMVPolyText>();
  text->SetP1Raw({3000, 800});
  text->SetTextAlign(TTextAlign::taCeBo);
  const std::pair<const char*, float> parts[] = {{"Net ", 2.0f}, {"500", 5.0f}, {" g", 3.0f}};
  for (const auto& [value, height] : parts)
    TMVDataPoly::Create(text, false, QString(), QString(), QString::fromLatin1(value))->SetFontHeight(height);
  text->GetElement(2)->SetBold(true);
  text->GetElement(2)->SetTransparent(false);
  // One part becomes a database field named WEIGHTKG, so a single poly-text mixes fixed and bound
  // parts.
  text->GetElement(3)->SetFieldName(QStringLiteral("WEIGHTKG"));
  text->GetElement(3)->SetDatabase(true);

  auto* turned = lab.Create<TMVPolyText>();
  turned->SetP1Raw({5500, 3000});
  turned->SetAngle(180);
  TMVDataPoly::Create(turned, false, QString(), QString(), QStringLiteral("Größe "));
  TMVDataPoly::Create(turned, false, QString(), QString(), QStringLiteral("€"))->SetItalic(true);

  auto* gs1 = lab.Create<TMVPolyText>();
  gs1->SetP1Raw({200, 1500});
  gs1->SetIsBarcode(true);
  gs1->SetCodeType(TMVBar::EAN128B);
  gs1->SetBHeight(8.0f);
  gs1->SetDistance(0.1f);
  TMVDataPoly::Create(gs1, false, QString(), QStringLiteral("01"), QStringLiteral("9"));
  TMVDataPoly::Create(gs1, false, QStringLiteral("CODE"), QStringLiteral("10"), QStringLiteral("AB"));

  auto* rejected = lab.Create<TMVPolyText>();
  rejected->SetP1Raw({3500, 2500});
  rejected->SetIsBarcode(true);
  rejected->SetCodeType(TMVBar::EAN13);
  // Its only part holds letters, which an EAN-13 code cannot encode, so the corpus holds a barcode
  // whose value does not fit its type.
  rejected->SetAngle(270);
  TMVDataPoly::Create(rejected, false, QString(), QString(), QStringLiteral("not digits"));
}

// Members are not stored: the loader attaches them again from their
// alignment and position when an editor is linked.
void Layouts(TMVCustomLab& lab) {
  // A 3 by 2 layout over most of the label: the first column is dragged to 1500, the second row
  // does not print and the third column has its own pen width.
  auto* layout = lab.Create<TMVLayout>();
  layout->SetFromRect({100, 100}, {5900, 3400}, false);
  layout->SetColCount(3);
  layout->SetRowCount(2);
  layout->DragColumn(0, 1500);
  layout->GetRow(1)->SetPrint(false);
  layout->GetColumn(2)->SetPenWidth(0.3f);
  layout->SetTransparent(false);
  layout->SetBackColor(0xF0F0F0);

  // Gives each element the area from 200 to 1000 across and 200 to 800 down, measured from its
  // cell's top-left corner, so it lies inside that cell. It then stores the alignment raw and sets
  // a margin.
  auto place = [&](TMVElement* e, TMVEleAlign align, int row, int col) {
    const TRect cell = layout->CellRect(row, col);
    e->SetFromRect({cell.Left + 200, cell.Top + 200}, {cell.Left + 1000, cell.Top + 800}, false);
    e->SetEleAlignRaw(align);
    e->SetMargin(0.5f);
  };
  auto* text = lab.Create<TMVText>();
  text->SetText(QStringLiteral("in a cell"));
  place(text, TMVEleAlign::eaCenterCenter, 0, 0);
  // Row 1 is the row set not to print, so this rectangle sits in a cell that is left out of
  // printing.
  place(lab.Create<TMVRect>(), TMVEleAlign::eaRigthBottom, 1, 1);
  auto* poly = lab.Create<TMVPolyText>();
  TMVDataPoly::Create(poly, false, QString(), QString(), QStringLiteral("text1"));
  place(poly, TMVEleAlign::eaLeftTop, 0, 2);
  // The table is not placed through CellRect: its rectangle is set directly and then given an
  // alignment, so its position need not fall inside a cell.
  auto* table = lab.Create<TMVTable>();
  table->SetFromRect({4000, 1800}, {5800, 3300}, false);
  AddColumn(*table, QStringLiteral("LOT"), QStringLiteral("Lot"));
  table->SetEleAlignRaw(TMVEleAlign::eaCenterBottom);

  // A second, small layout with the default columns and rows, lying inside the first one's area.
  lab.Create<TMVLayout>()->SetFromRect({3000, 2000}, {3500, 2500}, false);
}
}  // namespace

// Each label starts from a new TMVCustomLab, so settings such as ExtractData from Tables do not
// carry over into the later files.
void WriteCompoundCorpus(const QString& folder) {
  const std::pair<const char*, void (*)(TMVCustomLab&)> labels[] = {
      {"compound_tables", Tables},
      {"compound_polytexts", PolyTexts},
      {"compound_layouts", Layouts},
  };
  for (const auto& [name, fill] : labels) {
    TMVCustomLab lab;
    fill(lab);
    lab.SaveLabel(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".eti")));
  }
}
