#include "print/print_fixtures.h"

const TMVPropList& TAskText::Properties() const {
  using P = TMVProps<TAskText>;
  static const TMVPropList list(TMVData::ClassProperties(),
                                {P::WString(QStringLiteral("Question"), &TAskText::Question, &TAskText::SetQuestion),
                                 P::WString(QStringLiteral("Answer"), &TAskText::Answer, &TAskText::SetAnswer)});
  return list;
}

bool TFakeRecords::ValidData() {
  TMVPrintInfo& info = FLab.PrintInfo();
  const auto n = static_cast<int32_t>(Count);
  if (n < info.LastLab()) info.SetLastLab(n);
  if (n < info.FirstLab()) info.SetFirstLab(1);
  info.SetNumLabs(info.LastLab() <= 0 ? n - info.FirstLab() + 1 : info.LastLab() - info.FirstLab() + 1);
  return true;
}

void TFakePrinter::SetPrinterIndex(int index) {
  if (index < 0 || index >= Names.size()) throw EPrinterError(QStringLiteral("Printer index out of range"));
  Index = index;
  --SettingsAfterSelect;
}

TMVSurface& TFakePrinter::StartPage() {
  Pages.emplace_back(Area.cx, Area.cy, QImage::Format_RGB32);
  Pages.back().fill(Qt::white);
  FSurface = std::make_unique<TMVPainterSurface>(&Pages.back());
  return *FSurface;
}

TMVSurface& TFakePrinter::BeginDoc(const QString& title) {
  Title = title;
  Calls << QStringLiteral("begin");
  return StartPage();
}

TMVSurface& TFakePrinter::NewPage() {
  FSurface.reset();
  Calls << QStringLiteral("page");
  return StartPage();
}

void TFakePrinter::EndDoc() {
  FSurface.reset();
  Calls << QStringLiteral("end");
}

void TFakePrinter::Abort() {
  FSurface.reset();
  Calls << QStringLiteral("abort");
}

TLogText* AddLogText(TMVCustomLab& lab, std::vector<TLabelSeen>& log) {
  auto* text = lab.Create<TLogText>();
  text->Log = &log;
  return text;
}

TMVCounter* AddCounter(TMVCustomLab& lab, const QString& name, int64_t from, int64_t to, int32_t step) {
  TMVCounter* c = lab.AddCounter();
  c->SetName(name);
  c->SetNumFrom(from);
  c->SetNumTo(to);
  c->SetStep(step);
  return c;
}

QStringList Values(const std::vector<TLabelSeen>& log) {
  QStringList values;
  for (const TLabelSeen& seen : log) values << seen.Value;
  return values;
}
