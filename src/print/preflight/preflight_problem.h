#pragma once

// One fault the preflight found on one label of a job.

#include <QString>
#include <cstdint>

enum class TMVProblemKind : uint8_t {
  pkPlaceholder,   // the data has no symbol: the crossed placeholder prints
  pkNoReadBack,    // the printed symbol does not decode to its data
  pkNarrowModule,  // a module thinner than the printer can make sharp
  pkOutsideLabel,  // ink beyond the label's edge
  pkPicture,       // a picture that is missing or cannot be read
  pkEmptyField,    // a bound field with nothing in it
  pkTextCut,       // a text its frame or the label cannot hold whole
  pkQuietZone,     // another element prints in a linear symbol's quiet zone
};

// The stable name scripts see in the JSON and the text lines.
QString ProblemName(TMVProblemKind kind);

struct TMVPreflightProblem {
  int64_t Label = 0;   // from 1, in printing order
  int64_t Record = 0;  // the record (or counter value) the label shows, from 1
  int32_t Page = 0;
  int32_t Row = 0;  // where the label lies on its page, from 1
  int32_t Col = 0;
  QString Element;  // its ID
  QString ElementKind;
  TMVProblemKind Kind = TMVProblemKind::pkPlaceholder;
  QString Detail;
};
