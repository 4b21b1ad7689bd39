#pragma once

// The sample database (products and their lots) in a temporary data folder,
// bound to a label as its master and detail data sets.

#include <QTemporaryDir>

#include "data/dm.h"
#include "model/custom_lab.h"

class TSampleBinding {
 public:
  // extraLots more lots for the third product, with quantities 10, 20, ...
  explicit TSampleBinding(int extraLots = 0);
  // PRODUCTS as master and LOTS as detail of the label, the master at its
  // record `record` (from 1).
  void Bind(TMVCustomLab& lab, int record) const;

 private:
  QTemporaryDir FDir;
  std::unique_ptr<TDM> FDM;
};
