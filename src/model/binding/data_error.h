#pragma once

// Errors of the data layer: a cursor used in the wrong state, a value that
// does not convert, a filter expression that does not parse, a failed SQL
// statement. The text is meant for the user's message box.

#include <QString>
#include <stdexcept>

class EMvDataError : public std::runtime_error {
 public:
  explicit EMvDataError(const QString& message) : std::runtime_error(message.toStdString()), FMessage(message) {}
  const QString& Message() const { return FMessage; }

 private:
  QString FMessage;
};
