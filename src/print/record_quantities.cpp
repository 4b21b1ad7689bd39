/*
 * Reads a quantity field record by record and turns each value into a run of labels. Records of
 * quantity 0 are skipped, and values that are not numbers or are capped add to a bounded list of
 * notes. Find then maps a label's position in the job back to its run and the labels that run
 * still has due.
 */
#include "print/record_quantities.h"

#include <algorithm>
#include <cmath>

#include "model/binding/cursor_field.h"
#include "model/binding/record_cursor.h"
#include "model/mv_error.h"

namespace {
// A list of every odd record of a large table helps nobody.
constexpr int kMaxNotes = 10;

struct TQuantity {
  int64_t Count;
  bool Number;
};

TQuantity ReadQuantity(const TMVField& field) {
  // Null and blank values count as 1 and are not noted.
  if (field.IsNull()) return {1, true};
  const QString text = field.AsString().trimmed();
  if (text.isEmpty()) return {1, true};
  bool ok = false;
  const qlonglong whole = text.toLongLong(&ok);
  // A negative whole number counts as 1.
  if (ok) return {whole < 0 ? 1 : whole, true};
  // Decimal fields hold counts as reals ("3.0"); a fraction is rounded half
  // to even, as every unqualified rounding here.
  const double real = text.toDouble(&ok);
  if (!ok || !std::isfinite(real)) return {1, false};
  // Reals too large for int64 saturate instead of overflowing the cast.
  if (real >= 9.2e18) return {INT64_MAX, true};
  const auto rounded = static_cast<int64_t>(std::nearbyint(real));
  return {rounded < 0 ? 1 : rounded, true};
}
}  // namespace

TMVQuantities::TPlace TMVQuantities::Find(int64_t label) const {
  for (size_t i = 0; i < Runs.size(); ++i) {
    // Linear search: with run lengths 3 and 2, label 4 falls in run 1 with 1 label left.
    if (label < Runs[i].Labels) return {i, Runs[i].Labels - label};
    label -= Runs[i].Labels;
  }
  return {Runs.size(), 0};
}

TMVQuantities ReadQuantities(TMVRecordCursor& master, const QString& field, int64_t records, int32_t repetition,
                             int64_t limit, int64_t firstRecordNo) {
  const TMVField* quantity = master.FindField(field);
  if (!quantity) throw EMvError(MvErrors::InvalidFieldName + field);
  TMVQuantities q;
  int noted = 0;
  // Counts every note, kept or not, so the closing line can tell how many were dropped.
  auto note = [&](const QString& text) {
    if (noted++ < kMaxNotes) q.Notes << text;
  };
  const int64_t rep = std::max(1, repetition);
  // Stops early at the end of the data set, so there can be fewer runs than records asked for.
  for (int64_t i = 0; i < records && !master.Eof(); ++i, master.Next()) {
    const TQuantity read = ReadQuantity(*quantity);
    const int64_t record = firstRecordNo + i;
    if (!read.Number)
      note(QStringLiteral("Record %1: quantity \"%2\" is not a number; 1 label printed")
               .arg(record)
               .arg(quantity->AsString()));
    // Comparing with limit / rep keeps Count * rep from overflowing; a capped record gets exactly
    // limit labels, not a multiple of the repetition.
    const bool capped = read.Count > limit / rep;
    const int64_t labels = capped ? limit : read.Count * rep;
    if (capped)
      note(QStringLiteral("Record %1: quantity %2 capped at %3 labels")
               .arg(record)
               .arg(quantity->AsString())
               .arg(limit));
    if (labels == 0) {
      ++q.Skipped;
      continue;
    }
    q.Runs.push_back({i, labels});
    q.Labels = std::min(q.Labels + labels, limit * limit);
  }
  if (noted > kMaxNotes) q.Notes << QStringLiteral("... and %1 more records").arg(noted - kMaxNotes);
  return q;
}
