#pragma once

// The base of every error this system raises for the user to read: the
// label model's, the data layer's and the printer's. Message() is the text
// shown as it is; both programs catch this one class.

#include <QString>
#include <stdexcept>

class EMvException : public std::runtime_error {
 public:
  explicit EMvException(const QString& message) : std::runtime_error(message.toStdString()), FMessage(message) {}
  const QString& Message() const { return FMessage; }

 private:
  QString FMessage;
};
