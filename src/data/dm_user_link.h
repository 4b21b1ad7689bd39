#pragma once

// What the data module needs from the user: the GUI shows a message box,
// the command line prints the text, tests record it.

#include <QString>

class TDMUserLink {
 public:
  virtual ~TDMUserLink() = default;
  virtual void ShowMessage(const QString& text) = 0;
};
