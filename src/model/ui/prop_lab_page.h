#pragma once

// One tab of the label properties dialog. Its controls write to the
// document at once; while Fill shows the document's values no control
// writes anything back.

#include <QWidget>

#include "platform/language_file.h"

class TMVCustomLab;

class TPropLabPage : public QWidget {
  Q_OBJECT

 public:
  TPropLabPage(TMVCustomLab& lab, const TMVLanguageFile& texts, QWidget* parent);

  // Shows the document's values.
  void Fill() {
    Quietly([this] { DoFill(); });
  }

 protected:
  virtual void DoFill() = 0;
  // Runs a change made through a control, unless the controls are being filled.
  template <class F>
  void Apply(F change) {
    if (!FFilling) change();
  }
  // Shows a value the document changed on its own, without writing it back.
  template <class F>
  void Quietly(F show) {
    const bool filling = FFilling;
    FFilling = true;
    show();
    FFilling = filling;
  }
  QString Text(TMVLangText id) const { return FTexts.Text(id); }

  TMVCustomLab& FLab;
  const TMVLanguageFile& FTexts;

 private:
  bool FFilling = false;
};
