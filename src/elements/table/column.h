#pragma once

// One column of a table: the detail field it shows, its width as a
// percentage of the table, and the fonts and colours of its value cells, its
// header caption and its footer summary.

#include <QString>
#include <cstdint>

#include "elements/table/table_types.h"
#include "model/model_types.h"
#include "model/number_format.h"
#include "surface/color.h"

class TMVRecordCursor;
class TMVTable;
class TMVReader;
class TMVWriter;

// The font, colour and alignment of one kind of cell.
struct TCellStyle {
  QString FontName = QStringLiteral("Arial");
  int32_t FontHeight = 400;
  TColor FontColor = clBlack;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  TTextFormat Align = TTextFormat::tfLeft;
};

class TMVColumn {
 public:
  // How the bound field's values are read for formats and footers.
  enum class TMVFieldKind : uint8_t { fkFloat, fkNumber, fkTime };

  explicit TMVColumn(TMVTable* owner);

  TMVTable* Owner() const { return FOwner; }

  // The stored field name; setting resolves a caption of the detail data set.
  const QString& FieldName() const { return FFieldName; }
  void SetFieldName(const QString& value);
  const QString& Format() const { return FFormat; }
  void SetFormat(const QString& value);
  TMVFieldKind FieldKind() const { return FFieldKind; }
  void SetFieldKindRaw(TMVFieldKind kind) { FFieldKind = kind; }

  // Percent of the table's width.
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t value);
  void SetWidthRaw(int32_t value) { FWidth = value; }

  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  void SetColorRaw(TColor value) { FColor = value; }
  TColor FontColor() const { return FValueStyle.FontColor; }
  void SetFontColor(TColor value);
  float FontHeight() const;
  void SetFontHeight(float value);
  const QString& FontName() const { return FValueStyle.FontName; }
  void SetFontName(const QString& value);
  TTextFormat Align() const { return FValueStyle.Align; }
  void SetAlign(TTextFormat value);
  bool Bold() const { return FValueStyle.Bold; }
  void SetBold(bool value);
  bool Italic() const { return FValueStyle.Italic; }
  void SetItalic(bool value);
  bool Underline() const { return FValueStyle.Underline; }
  void SetUnderline(bool value);

  bool ShowTitle() const { return FShowTitle; }
  void SetShowTitle(bool value);
  const QString& Title() const { return FTitle; }
  void SetTitle(const QString& value);
  TColor TitleColor() const { return FTitleColor; }
  void SetTitleColor(TColor value);
  TColor TitleFontColor() const { return FTitleStyle.FontColor; }
  void SetTitleFontColor(TColor value);
  float TitleFontHeight() const;
  void SetTitleFontHeight(float value);
  const QString& TitleFontName() const { return FTitleStyle.FontName; }
  void SetTitleFontName(const QString& value);
  TTextFormat TitleAlign() const { return FTitleStyle.Align; }
  void SetTitleAlign(TTextFormat value);
  bool TitleBold() const { return FTitleStyle.Bold; }
  void SetTitleBold(bool value);
  bool TitleItalic() const { return FTitleStyle.Italic; }
  void SetTitleItalic(bool value);
  bool TitleUnderline() const { return FTitleStyle.Underline; }
  void SetTitleUnderline(bool value);
  float TitleHeight() const;
  void SetTitleHeight(float value);
  int32_t TitleHeightRaw() const { return FTitleHeight; }

  bool ShowFooter() const { return FShowFooter; }
  void SetShowFooter(bool value);
  TMVFooterType FooterType() const { return FFooterType; }
  void SetFooterType(TMVFooterType value);
  TColor FooterColor() const { return FFooterColor; }
  void SetFooterColor(TColor value);
  TColor FooterFontColor() const { return FFooterStyle.FontColor; }
  void SetFooterFontColor(TColor value);
  float FooterFontHeight() const;
  void SetFooterFontHeight(float value);
  const QString& FooterFontName() const { return FFooterStyle.FontName; }
  void SetFooterFontName(const QString& value);
  TTextFormat FooterAlign() const { return FFooterStyle.Align; }
  void SetFooterAlign(TTextFormat value);
  bool FooterBold() const { return FFooterStyle.Bold; }
  void SetFooterBold(bool value);
  bool FooterItalic() const { return FFooterStyle.Italic; }
  void SetFooterItalic(bool value);
  bool FooterUnderline() const { return FFooterStyle.Underline; }
  void SetFooterUnderline(bool value);
  float FooterHeight() const;
  void SetFooterHeight(float value);
  int32_t FooterHeightRaw() const { return FFooterHeight; }

  const TCellStyle& ValueStyle() const { return FValueStyle; }
  const TCellStyle& TitleStyle() const { return FTitleStyle; }
  const TCellStyle& FooterStyle() const { return FFooterStyle; }

  // Computed by the table: offset and length along it, 1/100 mm.
  int32_t PosT = 0;
  int32_t ColWidth = 0;

  // Values of the detail data set's current record and the footer summary.
  // The kind follows the bound field wherever the data set knows it: files
  // do not store it.
  void RefreshFieldKind(const TMVRecordCursor& detail);
  QString CellText(const TMVRecordCursor& detail, const TMVFormatSettings& settings) const;
  void ResetFooter();
  void Accumulate(const TMVRecordCursor& detail);
  QString FooterValue(const TMVFormatSettings& settings) const;
  QString FooterText;
  double FooterFloat = 0;
  int64_t FooterInt = 0;
  int64_t FooterCount = 0;

  void WriteRecord(TMVWriter& w) const;
  void ReadRecord(TMVReader& r);
  void SetDrawTableRaw(TMVDrawTable value) { FDrawTable = value; }

 private:
  // The column setter pattern: record the table for undo, store, let the
  // table lay itself out again, and repaint when the change shows.
  template <class T>
  void Update(T& field, const T& value, bool shows = true);
  void UpdateHeight(int32_t& field, float value, bool shows);

  TMVTable* FOwner;
  QString FFieldName;
  QString FFormat;
  TColor FColor = clWhite;
  // The value cells, the header caption and the footer summary.
  TCellStyle FValueStyle;
  TCellStyle FTitleStyle;
  TCellStyle FFooterStyle;
  int32_t FWidth = 0;
  bool FShowTitle = true;
  TColor FTitleColor = clWhite;
  QString FTitle;
  int32_t FTitleHeight = 800;
  bool FShowFooter = false;
  int32_t FFooterHeight = 800;
  TColor FFooterColor = clWhite;
  TMVFooterType FFooterType = TMVFooterType::ftCount;
  TMVFieldKind FFieldKind = TMVFieldKind::fkFloat;
  TMVDrawTable FDrawTable = TMVDrawTable::dtColumns;
  bool FFooterSeeded = false;  // a value reached the minimum or maximum
};
