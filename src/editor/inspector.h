#pragma once

// The property inspector the main window docks: the custom inspector with
// its caption table, captions from the language file, and painting.

#include <QImage>
#include <optional>

#include "editor/custom_inspector.h"

class TMVSymbol;

enum class TMVLanguage : uint8_t { mvEnglish, mvSpanish, mvDutch, mvCustom };

class TMVInspector : public TMVCustomInspector {
  Q_OBJECT

 public:
  explicit TMVInspector(QWidget* parent = nullptr);

  void Inspect() override;
  // The language file whose section "inspector" gives the captions.
  const QString& IniTranslate() const { return FIniTranslate; }
  void SetIniTranslate(const QString& fileName);
  void LoadCaptions();
  // The caption shown for a property.
  QString Caption(const QString& propName) const;

  TColor NamesColor() const { return FNamesColor; }
  void SetNamesColor(TColor value);
  TColor ValuesColor() const { return FValuesColor; }
  void SetValuesColor(TColor value);

 protected:
  void paintEvent(QPaintEvent* event) override;
  QString RowCaption(const TMvProp& row) const override { return Caption(row.Name); }

 private:
  QString ValueText(const TMvProp& row) const;
  // The picture a row shows instead of text, if any.
  std::optional<QImage> ValuePicture(const TMvProp& row) const;
  // The selected symbol whose character row is shown, if any.
  const TMVSymbol* PrimarySymbol() const;

  QString FIniTranslate;
  // Captions read from the language file, by caption table row; empty
  // until a file was read.
  QStringList FCustom;
  TColor FNamesColor = clBlack;
  TColor FValuesColor = clBlack;
};
