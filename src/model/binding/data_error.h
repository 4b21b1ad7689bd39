#pragma once

// Errors of the data layer: a cursor used in the wrong state, a value that
// does not convert, a filter expression that does not parse, a failed SQL
// statement. The text is meant for the user's message box.

#include "surface/mv_exception.h"

class EMvDataError : public EMvException {
 public:
  using EMvException::EMvException;
};
