// Writes the starting corpus of the label loader's fuzzer: label files as a
// user makes them, holding every kind of the elements and barcode libraries.
//
//   make_label_corpus fuzz/corpus/label_loader

#include <QDir>
#include <cstdio>

#include "barcode_corpus.h"
#include "barcodes/barcode_kinds.h"
#include "compound_corpus.h"
#include "elements/add_text.h"
#include "elements/ask_text.h"
#include "elements/element_kinds.h"
#include "elements/line.h"
#include "elements/paragraph.h"
#include "elements/rect.h"
#include "elements/text.h"
#include "model/custom_lab.h"

namespace {
// One element of each kind from the elements library at mostly default settings, with a rectangle
// from 50,50 to 5950,3450 framing the rest.
void OneOfEach(TMVCustomLab& lab) {
  lab.Create<TMVText>()->SetP1Raw({500, 500});
  lab.Create<TMVAddText>()->SetP1Raw({500, 1200});
  lab.Create<TMVAskText>()->SetP1Raw({500, 1900});
  lab.Create<TMVParagraph>()->SetFromRect({3000, 300}, {5700, 3200}, false);
  auto* line = lab.Create<TMVLine>();
  line->SetPoint1(100, 3300);
  line->SetPoint2(5900, 3300);
  lab.Create<TMVRect>()->SetFromRect({50, 50}, {5950, 3450}, false);
}

// The counter is named Serial, the same name as the composite text's field below, so that text
// binds to a label counter and not to a dataset field.
void DressedTexts(TMVCustomLab& lab) {
  TMVCounter* counter = lab.AddCounter();
  counter->SetName(QStringLiteral("Serial"));
  counter->SetFormat(QStringLiteral("000"));

  auto* text = lab.Create<TMVText>();
  // Holds characters outside ASCII, so the saved file has to carry them through its text encoding.
  text->SetText(QStringLiteral("Größe 42 €"));
  text->SetP1Raw({3000, 1700});
  text->SetTextAlign(TTextAlign::taCeCe);
  text->SetAngle(90);
  text->SetShowBorder(true);
  text->SetPaddingX(1.0f);
  text->SetPaddingY(0.5f);
  text->SetBorderRadio(1.5f);
  text->SetShadow(true);
  text->SetTransparent(false);
  text->SetBackColor(0x00FFFF);
  text->SetSeparation(0.2f);
  text->SetBold(true);

  auto* composite = lab.Create<TMVAddText>();
  composite->SetBefore(QStringLiteral("No. "));
  composite->SetAfter(QStringLiteral(" /100"));
  composite->SetFieldName(QStringLiteral("Serial"));
  composite->SetData(true);
  composite->SetP1Raw({5800, 3300});
  composite->SetTextAlign(TTextAlign::taRiBo);

  // The question text sets an answer, a named font and italics, so these fields are written as
  // well as the prompt.
  auto* question = lab.Create<TMVAskText>();
  question->SetQuestion(QStringLiteral("Lot number?"));
  question->SetAnswer(QStringLiteral("L-2024-17"));
  question->SetFontName(QStringLiteral("Liberation Serif"));
  question->SetItalic(true);
  question->SetP1Raw({200, 200});
}

// Makes the label 5000 by 5000 raw units and round, then fills it with a paragraph of the same
// size. The text holds a CR LF break and a tab, so both reach the paragraph's justified wrapping.
void RoundParagraph(TMVCustomLab& lab) {
  lab.Measure().SetRaw(5000, 5000);
  lab.Measure().SetLabelType(TMVLabelType::ltCircle);
  auto* paragraph = lab.Create<TMVParagraph>();
  paragraph->SetFromRect({0, 0}, {5000, 5000}, false);
  paragraph->SetText(QStringLiteral("A paragraph that fills a round label,\r\nwith a second paragraph\tand a tab."));
  paragraph->SetAlignment(TTextFormat::tfJustify);
  paragraph->SetAngle(270);
  paragraph->SetShowBorder(true);
  paragraph->SetUnderline(true);
}

// Four lines: along the top, down the left side and both diagonals. The last runs from
// bottom-right back to top-left, so it includes a line whose second point comes before its first.
void Shapes(TMVCustomLab& lab) {
  const TPoint ends[][2] = {
      {{100, 100}, {5900, 100}}, {{100, 100}, {100, 3400}}, {{100, 3400}, {5900, 100}}, {{5900, 3400}, {100, 100}}};
  for (const auto& end : ends) {
    auto* line = lab.Create<TMVLine>();
    line->SetPoint1(end[0].x, end[0].y);
    line->SetPoint2(end[1].x, end[1].y);
    line->SetPenWidth(0.5f);
  }
  // A filled rounded rectangle, and an ellipse outline whose element alignment is set.
  auto* rounded = lab.Create<TMVRect>();
  rounded->SetFromRect({500, 500}, {2500, 2500}, false);
  rounded->SetRadio(4.0f);
  rounded->SetTransparent(false);
  rounded->SetBackColor(0xFF8000);
  auto* ellipse = lab.Create<TMVRect>();
  ellipse->SetFromRect({3000, 500}, {5500, 3000}, false);
  ellipse->SetEllipse(true);
  ellipse->SetPenWidth(0.3f);
  ellipse->SetEleAlign(TMVEleAlign::eaRigthBottom);
}

// Binds two texts and a paragraph to fields of the PRODUCTS dataset. The name text keeps its
// default position, and the price also carries a display format.
void BoundFields(TMVCustomLab& lab) {
  lab.ExtractData = true;
  lab.DataAccessType = TMVDataAccessType::daDataSet;
  lab.DatasetName = QStringLiteral("PRODUCTS");
  lab.TableName = QStringLiteral("PRODUCTS");
  auto* name = lab.Create<TMVText>();
  name->SetFieldName(QStringLiteral("NAME"));
  name->SetData(true);
  auto* price = lab.Create<TMVText>();
  price->SetFieldName(QStringLiteral("PRICE"));
  price->SetDisplayFormat(QStringLiteral("#,##0.00"));
  price->SetData(true);
  price->SetP1Raw({500, 1500});
  auto* notes = lab.Create<TMVParagraph>();
  notes->SetFieldName(QStringLiteral("NOTES"));
  notes->SetData(true);
  notes->SetFromRect({2500, 200}, {5800, 3300}, false);
}
}  // namespace

// Exits with 2 on wrong usage and 1 when the folder is missing and cannot be made; otherwise it
// writes every file and exits with 0.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  RegisterElementKinds();
  RegisterBarcodeKinds();
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists() && !QDir().mkpath(out.path())) return 1;
  // The empty label is written too, so the corpus holds a file with no elements. Each entry's
  // filler runs on its own new lab.
  const std::pair<const char*, void (*)(TMVCustomLab&)> labels[] = {
      {"empty", [](TMVCustomLab&) {}},     {"one_of_each", OneOfEach}, {"dressed_texts", DressedTexts},
      {"round_paragraph", RoundParagraph}, {"shapes", Shapes},         {"bound_fields", BoundFields},
  };
  for (const auto& [name, fill] : labels) {
    TMVCustomLab lab;
    fill(lab);
    lab.SaveLabel(out.filePath(QString::fromLatin1(name) + QStringLiteral(".eti")));
  }
  // Barcode and compound labels go into the same folder after these, each under its own file
  // prefix.
  WriteBarcodeCorpus(out.path());
  WriteCompoundCorpus(out.path());
  return 0;
}
