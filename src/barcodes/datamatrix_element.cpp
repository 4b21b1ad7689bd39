/*
 * Data Matrix element: it keeps its text and re-encodes it after construction, after SetCode and
 * after ReadRecord. Encoding passes the text alone, so the encoder's automatic square size always
 * applies. The matrix is exposed to the shared module drawing as a column-and-row grid.
 */
#include "barcodes/datamatrix_element.h"

#include "model/label_stream.h"
#include "model/mv_error.h"

// Encoding once here gives the default text a matrix before any property is set.
TMVDataMatrix::TMVDataMatrix(TMVCustomLab* owner) : TMVModuleCode(owner) { Reencode(); }

const TMVPropList& TMVDataMatrix::ClassProperties() {
  using P = TMVProps<TMVModuleCode>;
  static const TMVPropList list(
      TMVData::ClassProperties(),
      {
          IDProperty(),
          AngleProperty(),
          P::Float(QStringLiteral("BarWidth"), &TMVModuleCode::BarWidth, &TMVModuleCode::SetBarWidth),
          P::Float(QStringLiteral("BHeight"), &TMVModuleCode::BHeight, &TMVModuleCode::SetBHeight),
          P::Float(QStringLiteral("LeftMargin"), &TMVModuleCode::LeftMargin, &TMVModuleCode::SetLeftMargin),
          P::Float(QStringLiteral("TopMargin"), &TMVModuleCode::TopMargin, &TMVModuleCode::SetTopMargin),
          P::Float(QStringLiteral("Ratio"), &TMVModuleCode::Ratio, &TMVModuleCode::SetRatio),
          TMVProps<TMVDataMatrix>::String(QStringLiteral("Code"), &TMVDataMatrix::Code, &TMVDataMatrix::SetCode),
      });
  return list;
}

void TMVDataMatrix::SetCode(const QString& value) {
  // Setting an equal text does nothing, so no undo step is recorded.
  if (value == FCode) return;
  RecordUndo();
  FCode = value;
  Reencode();
  if (!SymbolValid()) throw EMvError(FError);
  Repaint("Code");
  Modified();
}

bool TMVDataMatrix::EncodeSymbol(const QString& text) {
  const QByteArray bytes = NarrowBytes(text);
  TECC200Matrix matrix = EncodeDataMatrix(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  // FError is rewritten on every encode and is empty on success. FMatrix is replaced only on
  // success, so a failed text leaves the last good symbol.
  FError = QString::fromStdString(matrix.Error);
  if (!matrix.Valid()) return false;
  FMatrix = std::move(matrix);
  return true;
}

TModuleGrid TMVDataMatrix::Modules() const {
  const TECC200Matrix& m = FMatrix;
  // The lambda holds a reference into FMatrix, so the grid is only good until the next successful
  // encode. It swaps the grid's (col, row) to the matrix's (row, col).
  return {m.Cols, m.Rows, [&m](int col, int row) { return m.Dark(row, col); }};
}

// The field order here must match ReadRecord exactly: base record, narrow code, size byte, shape
// byte, then geometry.
void TMVDataMatrix::WriteRecord(TMVWriter& w) const {
  TMVData::WriteRecord(w);
  w.Narrow(FCode);
  w.Enum(FDMSize);
  w.Enum(FDMShape);
  WriteGeometry(w);
}

void TMVDataMatrix::ReadRecord(TMVReader& r) {
  TMVData::ReadRecord(r);
  FCode = r.Narrow();
  // Kept as stored, whatever their value: encoding does not use them.
  FDMSize = static_cast<TECC200Size>(r.Byte());
  FDMShape = static_cast<TECC200Shape>(r.Byte());
  ReadGeometry(r);
  // Reading does not throw on a bad text; it only leaves FError set.
  Reencode();
}
