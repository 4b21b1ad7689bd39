#pragma once

// The preflight: the job walked exactly as printing walks it (same records,
// filter, counters and questions), nothing printed, and every label looked
// at for what would spoil it on the stock: crossed placeholders, symbols
// that do not read back at the printer's resolution, modules too thin for
// it, quiet zones printed over, ink outside the label, texts cut, missing
// pictures and empty fields.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "print/preflight/preflight_problem.h"
#include "surface/geometry.h"

class TMVCustomLab;
class TMVElement;
class TMVPrintJob;

class TMVPreflight {
 public:
  // dpi: the resolution the labels will be printed at.
  TMVPreflight(TMVPrintJob& job, int dpi);

  // Applies the job's filter, asks the question texts, sets the job up and
  // walks it; progress and cancelling go through the job's OnPage and
  // OnCancel. False when cancelled. Label and data errors raise EMvError
  // as printing does.
  bool Run();

  int64_t Labels() const { return FLabels; }
  const std::vector<TMVPreflightProblem>& Problems() const { return FProblems; }

  // Thinnest module, in printer dots, that prints sharp enough to scan.
  static constexpr int kMinModuleDots = 2;

 private:
  class TTarget;
  // What one element inked on its own for one content, remembered so that
  // labels repeating it are not drawn and decoded again.
  struct TRendered {
    bool Outside = false;
    std::optional<QString> ReadBack;
    std::optional<TRect> Ink;  // label units; none when nothing is inked
  };
  // A linear symbol drawn on the current label, with the data it carries.
  struct TDrawnBar {
    TMVElement* Bar;
    QString Text;
    bool Bound;
  };

  void CheckLabel(int page);
  void CheckElement(TMVElement& element);
  // Why the element's texts are cut by their frames, for a paragraph or table.
  static QStringList TextCuts(const TMVElement& element);
  void CheckQuietZones();
  std::optional<QString> ValueOf(TMVElement& element) const;
  bool InkInZone(TMVElement& element, const std::optional<QString>& value, const TRect& zone);
  bool CheckSymbolData(TMVElement& element, const QString& text);
  const TRendered& Rendered(TMVElement& element, const std::optional<QString>& value, const QStringList& expected);
  void Report(const TMVElement& element, TMVProblemKind kind, const QString& detail, bool sameOnEveryLabel = false);

  TMVPrintJob& FJob;
  TMVCustomLab& FLab;
  int FDpi;
  int64_t FLabels = 0;
  int64_t FRecord = 0;
  int FPage = 0;
  std::vector<TMVPreflightProblem> FProblems;
  QHash<QString, TRendered> FRendered;
  std::vector<TDrawnBar> FBars;
  // Whether an element's content inks a quiet zone, by content and zone.
  QHash<QString, bool> FInkInZone;
  // Problems of content that does not change from label to label, reported
  // at the first label only: element serial and problem.
  QSet<QPair<uint32_t, int>> FReportedOnce;
};
