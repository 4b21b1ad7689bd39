#pragma once

// The document's counter operations for a print job: which counters the
// label uses and how many labels they give, the next value, and the value
// of the k-th label of a job.

#include <cstdint>

class TMVCounter;
class TMVCustomLab;

// Activates every counter a data element is bound to, at its first value,
// and returns the largest number of values among them (0 when none is bound;
// negative when a counter's last value lies below its first).
int64_t StartCounters(TMVCustomLab& lab);
// Advances every active counter that has a next value.
void NextCounters(TMVCustomLab& lab);
// Gives every active counter the value of its k-th label (from 1).
void SeekCounters(TMVCustomLab& lab, int64_t k);
// Values from NumFrom to NumTo by Step.
int64_t CounterValues(const TMVCounter& counter);
