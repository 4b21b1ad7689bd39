#include "print/print_counters.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "model/custom_lab.h"
#include "model/data_element.h"

namespace {
// Times a counter can advance before its next value would pass NumTo. A step
// below 1 never advances: the value count would divide by zero or run
// backwards past NumTo for ever. Unsigned differences keep the full 64-bit
// range exact.
uint64_t Advances(const TMVCounter& c) {
  if (c.Step() < 1 || c.NumTo() < c.NumFrom()) return 0;
  return (static_cast<uint64_t>(c.NumTo()) - static_cast<uint64_t>(c.NumFrom())) / static_cast<uint64_t>(c.Step());
}

void SetValue(TMVCounter& c, int64_t value) {
  c.SetCounter(value);
  c.FormatValue();
}
}  // namespace

int64_t CounterValues(const TMVCounter& c) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  if (c.Step() < 1) return c.NumFrom() <= c.NumTo() ? 1 : 0;
  if (c.NumTo() >= c.NumFrom()) {
    const uint64_t advances = Advances(c);
    return advances >= static_cast<uint64_t>(kMax) ? kMax : static_cast<int64_t>(advances) + 1;
  }
  // (NumTo - NumFrom) div Step + 1, truncated toward zero, as the count of a
  // backwards counter has always been reported.
  const uint64_t back =
      (static_cast<uint64_t>(c.NumFrom()) - static_cast<uint64_t>(c.NumTo())) / static_cast<uint64_t>(c.Step());
  return back >= static_cast<uint64_t>(kMax) ? -kMax + 1 : 1 - static_cast<int64_t>(back);
}

int64_t StartCounters(TMVCustomLab& lab) {
  if (lab.CounterCount() == 0) return 0;
  for (int i = 1; i <= lab.CounterCount(); ++i) lab.GetCounter(i)->SetActive(false);
  std::optional<int64_t> largest;
  int16_t pos = 0;
  for (int i = 0; i < lab.ElementCount(); ++i) {
    const auto* data = dynamic_cast<const TMVData*>(lab.ElementAt(i));
    if (!data || !data->Data() || data->FieldNameRaw().isEmpty()) continue;
    TMVCounter* counter = lab.FindCounter(data->FieldNameRaw());
    if (!counter) continue;
    counter->SetActive(true);
    SetValue(*counter, counter->NumFrom());
    counter->SetPos(++pos);
    const int64_t n = CounterValues(*counter);
    largest = largest ? std::max(*largest, n) : n;
  }
  return largest.value_or(0);
}

void NextCounters(TMVCustomLab& lab) {
  for (int i = 1; i <= lab.CounterCount(); ++i) {
    TMVCounter& c = *lab.GetCounter(i);
    if (!c.Active() || c.Step() < 1 || c.Counter() > c.NumTo()) continue;
    const auto room = static_cast<uint64_t>(c.NumTo()) - static_cast<uint64_t>(c.Counter());
    if (static_cast<uint64_t>(c.Step()) <= room) SetValue(c, c.Counter() + c.Step());
  }
}

void SeekCounters(TMVCustomLab& lab, int64_t k) {
  const auto steps = static_cast<uint64_t>(std::max<int64_t>(0, k - 1));
  for (int i = 1; i <= lab.CounterCount(); ++i) {
    TMVCounter& c = *lab.GetCounter(i);
    if (!c.Active()) continue;
    // A counter that has reached its last value keeps it, as NextCounters does.
    const uint64_t taken = std::min(steps, Advances(c));
    SetValue(c, static_cast<int64_t>(static_cast<uint64_t>(c.NumFrom()) + taken * static_cast<uint64_t>(c.Step())));
  }
}
