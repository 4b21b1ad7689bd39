#pragma once

// Labels written as readable code: elements created by kind with their
// published properties set by name, and the sample database they print from.

#include <QTemporaryDir>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>

#include "model/model_types.h"

class TDM;
class TMVCustomLab;
class TMVElement;
class TMVPersistent;

using TProps = std::initializer_list<std::pair<const char*, QVariant>>;

// Sets published properties in the order given (lengths in the label's
// unit); raises std::runtime_error for a property the object lacks or a
// value it refuses.
void SetProps(TMVPersistent& object, TProps props);
// A new element of a kind with its properties set.
TMVElement* AddElement(TMVCustomLab& lab, TMVEle kind, TProps props);
// An A4 sheet of across × down labels of width × height mm, with its margins
// and gaps in mm.
void SetSheet(TMVCustomLab& lab, const char* name, double width, double height, int across, int down, double marLeft,
              double marTop, double diHor, double diVer);

// The sample database in dataRoot/Data (a folder of its own when dataRoot
// is empty), connected, ready to bind labels to.
class TExampleData {
 public:
  explicit TExampleData(const QString& dataRoot = QString());
  ~TExampleData();

  TDM& Data() { return *FData; }
  // Binds lab to the products table, as opening a label bound to it does.
  void Bind(TMVCustomLab& lab);
  // Adds generated products until the table holds count records.
  void FillProducts(int count);

 private:
  std::unique_ptr<QTemporaryDir> FTemp;
  std::unique_ptr<TDM> FData;
};
