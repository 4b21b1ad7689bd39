/*
 * Lists the table's papers in a combo box in table order. Each item carries the paper's table name
 * as its data and shows the language-file caption where one exists.
 */
#include "model/ui/paper_combo.h"

#include <QComboBox>
#include <array>
#include <cstring>

namespace {
struct TPaperCaption {
  const char* Name;
  TMVLangText Caption;
};
// The papers whose names are resource texts of the language files.
constexpr std::array<TPaperCaption, 11> kPaperCaptions{{
    {"Envelope DL", TMVLangText::MvPaperEnvelopeDL},
    {"Envelope C5", TMVLangText::MvPaperEnvelopeC5},
    {"Envelope C3", TMVLangText::MvPaperEnvelopeC3},
    {"Envelope C4", TMVLangText::MvPaperEnvelopeC4},
    {"Envelope C6", TMVLangText::MvPaperEnvelopeC6},
    {"Envelope C65", TMVLangText::MvPaperEnvelopeC65},
    {"Envelope B4", TMVLangText::MvPaperEnvelopeB4},
    {"Envelope B5", TMVLangText::MvPaperEnvelopeB5},
    {"Envelope B6", TMVLangText::MvPaperEnvelopeB6},
    {"Envelope Invite", TMVLangText::MvPaperEnvelopeInvite},
    {"User", TMVLangText::MvPaperUser},
}};

// Names must match exactly; any other paper keeps its table name as its caption.
QString Caption(const TMVPaperSize& paper, const TMVLanguageFile& texts) {
  for (const TPaperCaption& c : kPaperCaptions)
    if (std::strcmp(c.Name, paper.Name) == 0) return texts.Text(c.Caption);
  return QLatin1String(paper.Name);
}
}  // namespace

void FillPaperCombo(QComboBox& combo, const TMVLanguageFile& texts) {
  for (const TMVPaperSize& paper : PaperSizes()) combo.addItem(Caption(paper, texts), QLatin1String(paper.Name));
}

void ShowPaper(QComboBox& combo, const QString& name) {
  const TMVPaperSize* paper = FindPaperSize(name);
  // An item's position equals the paper's offset in the table, because FillPaperCombo added one
  // item per table entry in order. An unknown name selects the user paper.
  combo.setCurrentIndex(static_cast<int>((paper ? paper : &UserPaperSize()) - PaperSizes().data()));
}
