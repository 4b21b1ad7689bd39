#pragma once

// A list of the parts of an element (table columns, poly-text parts) with
// buttons to move the selected one up or down, to add one and to delete
// it. The list only shows; the dialog changes the element and refills it.

#include <QWidget>
#include <functional>

#include "platform/language_file.h"

class QListWidget;
class QPushButton;

class TOrderList : public QWidget {
  Q_OBJECT

 public:
  TOrderList(const TMVLanguageFile& texts, QWidget* parent = nullptr);

  // Shows items with the one at current selected, without reporting it.
  void Fill(const QStringList& items, int current);
  int Current() const;
  void SetItemText(int index, const QString& text);

  QListWidget* List() const { return FList; }
  QPushButton* Up() const { return FUp; }
  QPushButton* Down() const { return FDown; }
  QPushButton* Add() const { return FAdd; }
  QPushButton* Delete() const { return FDelete; }

  std::function<void(int index)> OnSelect;
  // Swap the item at index with its neighbour at index + step (step -1 or 1).
  std::function<void(int index, int step)> OnMove;
  std::function<void()> OnAdd;
  std::function<void(int index)> OnDelete;

 private:
  void UpdateButtons();

  QListWidget* FList;
  QPushButton* FUp;
  QPushButton* FDown;
  QPushButton* FAdd;
  QPushButton* FDelete;
  bool FFilling = false;
};
