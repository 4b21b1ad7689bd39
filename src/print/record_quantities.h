#pragma once

// How many labels each record of a data job gets when the print settings
// name a quantity field: its value times the repetition. 0 leaves the record
// out; an empty or negative value counts as 1; a value that is no number
// counts as 1 and one above the job's limit is capped, and both are noted
// for the user.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TMVRecordCursor;

struct TMVRecordRun {
  int64_t Record;  // records after the job's first one
  int64_t Labels;
};

struct TMVQuantities {
  std::vector<TMVRecordRun> Runs;  // the records printed, in order
  int64_t Labels = 0;              // saturates at the limit's square, far above any job
  QStringList Notes;
  int64_t Skipped = 0;  // records of quantity 0

  struct TPlace {
    size_t Run;
    int64_t Left;  // labels of that run from this label on
  };
  // Where label (from 0) of the job falls.
  TPlace Find(int64_t label) const;
};

// Reads records records from master's current record on (which it leaves
// past them). firstRecordNo is the current record's number in the notes.
// Raises EMvError "INVALID FIELD NAME :" when master has no such field.
TMVQuantities ReadQuantities(TMVRecordCursor& master, const QString& field, int64_t records, int32_t repetition,
                             int64_t limit, int64_t firstRecordNo);
