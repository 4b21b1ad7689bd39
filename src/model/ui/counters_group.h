#pragma once

// The counters of the printing tab: the list of counter names and the
// fields of the selected one; Add asks for a name, Save stores the fields,
// Delete removes the counter and unbinds its elements.

#include <QGroupBox>

#include "platform/language_file.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class TMvSpinEditFloat;
class TMVCounter;
class TMVCustomLab;

class TCountersGroup : public QGroupBox {
  Q_OBJECT

 public:
  // A label holds at most this many counters.
  static constexpr int kMaxCounters = 10;

  TCountersGroup(TMVCustomLab& lab, const TMVLanguageFile& texts, QWidget* parent);

  // Lists the document's counters and shows the first.
  void Fill();
  void Add();
  void Save();
  void Delete();

 private:
  TMVCounter* Selected() const;
  void Show(const TMVCounter* counter);

  TMVCustomLab& FLab;
  const TMVLanguageFile& FTexts;
  bool FAdding = false;  // the next Save creates a counter
  bool FListed = false;  // selection changes show the counter
  QListWidget* FList = nullptr;
  QLineEdit* FName = nullptr;
  QLineEdit* FFrom = nullptr;
  QLineEdit* FTo = nullptr;
  TMvSpinEditFloat* FStep = nullptr;
  QLineEdit* FFormat = nullptr;
  QLineEdit* FBefore = nullptr;
  QLineEdit* FAfter = nullptr;
};
