#pragma once

// Errors of the label model carry fixed upper-case texts the user sees.

#include "surface/mv_exception.h"

class EMvError : public EMvException {
 public:
  using EMvException::EMvException;
};

namespace MvErrors {
inline const QString ReadingFile = QStringLiteral("ERROR READING FILE");
inline const QString InvalidImage = QStringLiteral("INVALID IMAGE : ");
inline const QString CantOpenDataset = QStringLiteral("CAN'T OPEN DATASET");
inline const QString InvalidFieldName = QStringLiteral("INVALID FIELD NAME :");
inline const QString CantInitializeDevmode = QStringLiteral("CANT INITIALIZE DEVMODE STRUCT");
}  // namespace MvErrors
