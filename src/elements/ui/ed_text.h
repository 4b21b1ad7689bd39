#pragma once

// The text editing dialog: one line of text in the element's font and a
// grid of characters to insert at the caret, page by page, with the
// character under the mouse shown large beside the grid.

#include <QDialog>
#include <functional>

#include "platform/language_file.h"

class QLineEdit;
class QScrollBar;
class TCharPreview;
class TMvCharGrid;

class TMvEdText : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kColumns = 16;
  static constexpr int kRows = 7;
  static constexpr int kLastPage = 16;

  TMvEdText(const QString& text, const QString& fontName, const TMVLanguageFile& texts, QWidget* parent = nullptr);

  QString Text() const;
  int Page() const;
  void SetPage(int page);

  QLineEdit* Edit() const { return FEdit; }
  TMvCharGrid* Grid() const { return FGrid; }
  QScrollBar* PageBar() const { return FPageBar; }
  // The code the preview shows, -1 for none.
  int Previewed() const;

  // Every change of the text, typed or picked.
  std::function<void(const QString& text)> OnChange;

  void setVisible(bool visible) override;

 private:
  QLineEdit* FEdit;
  TMvCharGrid* FGrid;
  QScrollBar* FPageBar;
  TCharPreview* FPreview;
};
