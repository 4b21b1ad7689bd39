#pragma once

// Errors of the label model carry fixed upper-case texts the user sees.

#include <QString>
#include <stdexcept>

class EMvError : public std::runtime_error {
 public:
  explicit EMvError(const QString& message) : std::runtime_error(message.toStdString()), FMessage(message) {}
  const QString& Message() const { return FMessage; }

 private:
  QString FMessage;
};

namespace MvErrors {
inline const QString ReadingFile = QStringLiteral("ERROR READING FILE");
inline const QString InvalidImage = QStringLiteral("INVALID IMAGE : ");
inline const QString CantOpenDataset = QStringLiteral("CAN'T OPEN DATASET");
inline const QString InvalidFieldName = QStringLiteral("INVALID FIELD NAME :");
inline const QString CantInitializeDevmode = QStringLiteral("CANT INITIALIZE DEVMODE STRUCT");
}  // namespace MvErrors
