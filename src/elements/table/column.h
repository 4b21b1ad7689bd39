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

// The font, colours and alignment of one kind of cell, as drawing needs them.
struct TCellStyle {
  QString FontName;
  int32_t FontHeight = 0;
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
  TColor FontColor() const { return FFontColor; }
  void SetFontColor(TColor value);
  float FontHeight() const;
  void SetFontHeight(float value);
  const QString& FontName() const { return FFontName; }
  void SetFontName(const QString& value);
  TTextFormat Align() const { return FAlign; }
  void SetAlign(TTextFormat value);
  bool Bold() const { return FBold; }
  void SetBold(bool value);
  bool Italic() const { return FItalic; }
  void SetItalic(bool value);
  bool Underline() const { return FUnderline; }
  void SetUnderline(bool value);

  bool ShowTitle() const { return FShowTitle; }
  void SetShowTitle(bool value);
  const QString& Title() const { return FTitle; }
  void SetTitle(const QString& value);
  TColor TitleColor() const { return FTitleColor; }
  void SetTitleColor(TColor value);
  TColor TitleFontColor() const { return FTitleFontColor; }
  void SetTitleFontColor(TColor value);
  float TitleFontHeight() const;
  void SetTitleFontHeight(float value);
  const QString& TitleFontName() const { return FTitleFontName; }
  void SetTitleFontName(const QString& value);
  TTextFormat TitleAlign() const { return FTitleAlign; }
  void SetTitleAlign(TTextFormat value);
  bool TitleBold() const { return FTitleBold; }
  void SetTitleBold(bool value);
  bool TitleItalic() const { return FTitleItalic; }
  void SetTitleItalic(bool value);
  bool TitleUnderline() const { return FTitleUnderline; }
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
  TColor FooterFontColor() const { return FFooterFontColor; }
  void SetFooterFontColor(TColor value);
  float FooterFontHeight() const;
  void SetFooterFontHeight(float value);
  const QString& FooterFontName() const { return FFooterFontName; }
  void SetFooterFontName(const QString& value);
  TTextFormat FooterAlign() const { return FFooterAlign; }
  void SetFooterAlign(TTextFormat value);
  bool FooterBold() const { return FFooterBold; }
  void SetFooterBold(bool value);
  bool FooterItalic() const { return FFooterItalic; }
  void SetFooterItalic(bool value);
  bool FooterUnderline() const { return FFooterUnderline; }
  void SetFooterUnderline(bool value);
  float FooterHeight() const;
  void SetFooterHeight(float value);
  int32_t FooterHeightRaw() const { return FFooterHeight; }

  TCellStyle ValueStyle() const;
  TCellStyle TitleStyle() const;
  TCellStyle FooterStyle() const;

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
  TColor FFontColor = clBlack;
  int32_t FFontHeight = 400;
  int32_t FWidth = 0;
  QString FFontName = QStringLiteral("Arial");
  TTextFormat FAlign = TTextFormat::tfLeft;
  bool FBold = false;
  bool FItalic = false;
  bool FUnderline = false;
  bool FShowTitle = true;
  TColor FTitleFontColor = clBlack;
  TColor FTitleColor = clWhite;
  int32_t FTitleFontHeight = 400;
  QString FTitleFontName = QStringLiteral("Arial");
  QString FTitle;
  TTextFormat FTitleAlign = TTextFormat::tfLeft;
  bool FTitleBold = false;
  bool FTitleItalic = false;
  bool FTitleUnderline = false;
  int32_t FTitleHeight = 800;
  bool FShowFooter = false;
  int32_t FFooterHeight = 800;
  TColor FFooterColor = clWhite;
  TColor FFooterFontColor = clBlack;
  int32_t FFooterFontHeight = 400;
  QString FFooterFontName = QStringLiteral("Arial");
  bool FFooterBold = false;
  bool FFooterItalic = false;
  bool FFooterUnderline = false;
  TTextFormat FFooterAlign = TTextFormat::tfLeft;
  TMVFooterType FFooterType = TMVFooterType::ftCount;
  TMVFieldKind FFieldKind = TMVFieldKind::fkFloat;
  TMVDrawTable FDrawTable = TMVDrawTable::dtColumns;
  bool FFooterSeeded = false;  // a value reached the minimum or maximum
};
