#pragma once

// The multi-line text dialog of paragraphs, PDF417, Data Matrix and QR
// Code symbols: every change of the text reaches the element at once, and
// quick typing is gathered into one undo step per interval.

#include <QDialog>
#include <functional>

#include "platform/language_file.h"

class QPlainTextEdit;
class TMVElement;

class TPropPara : public QDialog {
  Q_OBJECT

 public:
  static constexpr qint64 kUndoGroupMs = 3000;

  TPropPara(TMVElement& element, const TMVLanguageFile& texts, QWidget* parent = nullptr);

  // Whether the dialog serves this element.
  static bool Serves(const TMVElement& element);

  QPlainTextEdit* Edit() const { return FEdit; }
  // Milliseconds of a steady clock; tests turn it by hand.
  std::function<qint64()> Clock;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TextChanged();

  TMVElement& FElement;
  // "Text" of a paragraph, "Code" of a symbol.
  QString FPropName;
  QPlainTextEdit* FEdit;
  bool FGrouping = false;
  qint64 FGroupStart = 0;
};
