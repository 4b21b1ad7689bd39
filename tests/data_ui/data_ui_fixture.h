#pragma once

// A data folder for the data dialogs: a catalogue with PRODUCTS (CODE,
// PRECIO, STOCK, ORGANIC), its linked table LOTS (LOT) and the filter
// CHEAP, the scripted user, and the English texts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

#include "data/data_definition.h"
#include "data/dm.h"
#include "platform/language_file.h"
#include "support/scripted_front_end.h"

// Failures show text, not UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class TDataUiFixture {
 public:
  TDataUiFixture();
  TDataDefinition Definition() { return TDataDefinition(Dm.ZConnect()); }
  // The first column of every row of sql, as text.
  QStringList Query(const QString& sql);

  QTemporaryDir Dir;
  TScriptedFrontEnd User;
  TDM Dm{Dir.path(), &User};
  TMVLanguages Languages;
  int Products = 0, Code = 0, Precio = 0, Stock = 0, Organic = 0, Lots = 0, Lot = 0, Cheap = 0;
};

// Runs act on the modal dialog of class TDialog that the next event loop
// shows (a test fails when none is showing).
template <class TDialog>
void WhenShown(std::function<void(TDialog&)> act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no dialog showing";
      if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
      return;
    }
    act(*dialog);
  });
}

// Saves a picture of widget under the test output folder, to look at.
void SaveShot(QWidget& widget, const QString& name);
