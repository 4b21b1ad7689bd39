#pragma once

// The poly-text dialog: the parts in their order, and the selected part's
// text or field, identifier, format, font and colours.

#include "elements/ui/element_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TFontBox;
class TMVDataPoly;
class TMVPolyText;
class TOrderList;

class TPropPoly : public TElementDialog {
  Q_OBJECT

 public:
  TPropPoly(TMVPolyText& poly, const TMVLanguageFile& texts, const TDialogChoices& choices, QWidget* parent = nullptr);

  TOrderList* Parts() const { return FList; }
  QLineEdit* Text() const { return FText; }
  QComboBox* Field() const { return FField; }
  QCheckBox* Database() const { return FDatabase; }
  QLineEdit* IA() const { return FIA; }
  QLineEdit* Format() const { return FFormat; }
  TFontBox* Font() const { return FFont; }

 private:
  void ShowParts(int current);
  void ShowPart();
  // The selected part; nullptr without one.
  TMVDataPoly* Selected() const;
  void ChangePart(const std::function<void(TMVDataPoly&)>& change, const QObject* typedIn = nullptr);
  void AddPart();
  void DeletePart(int index);

  TMVPolyText& FPoly;
  TOrderList* FList;
  QLineEdit* FText;
  QComboBox* FField;
  QCheckBox* FDatabase;
  QLineEdit* FIA;
  QLineEdit* FFormat;
  TFontBox* FFont;
  bool FShowing = false;
};
