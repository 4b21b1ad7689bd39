#pragma once

// The label document: sheet settings, frame, background, title, print
// settings, counters, data binding and the elements in stacking order
// (index 0 is the front-most element).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/back_surf.h"
#include "model/binding/alias_items.h"
#include "model/binding/cursor_source.h"
#include "model/binding/data_access_type.h"
#include "model/binding/dataset_items.h"
#include "model/counter.h"
#include "model/editor_link.h"
#include "model/editor_marks.h"
#include "model/file_version.h"
#include "model/frame.h"
#include "model/measure.h"
#include "model/model_types.h"
#include "model/number_format.h"
#include "model/print_info.h"
#include "model/title.h"
#include "model/units.h"
#include "surface/picture.h"

class TMVCustomLayout;
class TMVData;
class TMVElement;
class TMVField;
class TMVFrontEnd;
class TMVSurface;
class TMVWriter;

class TMVCustomLab {
 public:
  TMVCustomLab();
  virtual ~TMVCustomLab();
  TMVCustomLab(const TMVCustomLab&) = delete;
  TMVCustomLab& operator=(const TMVCustomLab&) = delete;

  // Settings objects, owned and never replaced.
  TMVMeasure& Measure() { return FMeasure; }
  const TMVMeasure& Measure() const { return FMeasure; }
  TMVFrame& Frame() { return FFrame; }
  const TMVFrame& Frame() const { return FFrame; }
  TMVTitle& Title() { return FTitle; }
  const TMVTitle& Title() const { return FTitle; }
  TMVBackSurf& BackSurf() { return FBackSurf; }
  const TMVBackSurf& BackSurf() const { return FBackSurf; }
  TMVPrintInfo& PrintInfo() { return FPrintInfo; }
  const TMVPrintInfo& PrintInfo() const { return FPrintInfo; }

  TMVUnits Units() const { return FUnits; }
  void SetUnits(TMVUnits units) { FUnits = units; }
  int32_t UnitsToInternal(double value) const { return ::UnitsToInternal(FUnits, value); }
  float InternalToUnits(int32_t n) const { return ::InternalToUnits(FUnits, n); }

  // The linked editor and the front end; either may be absent.
  TMVEditorLink* Editor() const { return FEditor; }
  void SetEditor(TMVEditorLink* editor) { FEditor = editor; }
  TMVFrontEnd* FrontEnd() const { return FFrontEnd; }
  void SetFrontEnd(TMVFrontEnd* frontEnd) { FFrontEnd = frontEnd; }

  bool Modified() const { return FModified; }
  void SetModified(bool modified) { FModified = modified; }
  int32_t Version() const { return kLabelFileVersion; }
  int32_t FileVersion() const { return FFileVersion; }
  void SetFileVersionRaw(int32_t v) { FFileVersion = v; }

  // Elements.
  int ElementCount() const { return static_cast<int>(FElements.size()); }
  // 1-based; nullptr outside 1..ElementCount.
  TMVElement* GetElement(int elementNo) const;
  TMVElement* ElementAt(int index) const { return FElements[static_cast<size_t>(index)].get(); }
  int IndexOf(const TMVElement* element) const;
  // Appends at the back of the stacking order and gives the element its serial.
  TMVElement* AddElement(std::unique_ptr<TMVElement> element);
  // A new element of a class, with a fresh identifier, at the back.
  template <class T>
  T* Create() {
    auto element = std::make_unique<T>(this);
    T* raw = element.get();
    AssignNewID(*raw);
    AddElement(std::move(element));
    return raw;
  }
  // A new element of a kind through the factory (nullptr for unknown kinds).
  TMVElement* CreateElement(TMVEle kind);
  bool RemoveElement(TMVElement* element, bool update);
  // Moves an element to a new index of the stacking order.
  void MoveElement(TMVElement* element, int newIndex);
  void Clear();
  bool ElementExists(const QString& id) const;
  bool ElementByID(const QString& id);
  TMVElement* FindElement(const QString& id) const;
  TMVElement* ElementBySerial(uint32_t serial) const;
  QString NewElementID(const QString& baseName, TMVEle kind) const;
  TMVElement* Selected() const { return FSelected; }
  void SetSelected(TMVElement* element);
  void RotateLeft();
  void RotateRight();

  // Counters.
  int CounterCount() const { return static_cast<int>(FCounters.size()); }
  TMVCounter* GetCounter(int counterNo) const;
  TMVCounter* AddCounter();
  TMVCounter* FindCounter(const QString& name) const;
  bool RemoveCounter(TMVCounter* counter);
  void ClearCounters();
  // An empty label on the current sheet: no elements, counters, data
  // binding, selection or undo steps, and not modified. A new label and
  // every load start from here.
  void Reset();

  // Repaint requests from setters, forwarded to the editor.
  void RequestRepaint(TMVRepaintKind kind, bool redraw, const QString& propName);

  // Handle and reference marks queued while the editor paints; the editor
  // draws and clears them.
  std::vector<TMvSel> SelectArray;
  std::vector<TMvSel> RefArray;
  void AddSelect(uint16_t tipo, TPoint pos1, TPoint pos2) { SelectArray.push_back({tipo, pos1, pos2}); }
  void AddRef(uint16_t tipo, TPoint pos1, TPoint pos2) { RefArray.push_back({tipo, pos1, pos2}); }

  // Drawing the label for a target at a position (1/100 mm on pages).
  void DrawLabel(TMVSurface& surface, TPoint pos, TMVDrawType drawType, TMVFillType fill);
  // The background of the label whose rectangle on the target is r.
  void DrawBackground(TMVSurface& surface, const TRect& r, TMVDrawType drawType);
  void DrawFrame(TMVSurface& surface, const TRect& r);
  void DrawTitle(TMVSurface& surface, int page) { FTitle.Draw(surface, page); }
  // The elements only, back to front, skipping layout members.
  void DrawElements(TMVSurface& surface, TPoint pos, TMVDrawType drawType, TMVFillType fill);
  // A thumbnail: 260 units wide, drawn for the open dialog.
  TMVPicture GetMetafile();
  TMVDrawType CurDrawType() const { return FCurDrawType; }
  void SetCurDrawType(TMVDrawType t) { FCurDrawType = t; }

  // Layouts.
  bool AssignToLayout(TMVElement* element);
  TMVCustomLayout* FindLayout(int32_t number) const;
  int32_t NextLayoutNumber() { return ++FCountLayouts; }
  int32_t CountLayouts() const { return FCountLayouts; }
  void SetCountLayouts(int32_t n) { FCountLayouts = n; }

  // Data binding: the data sets offered, the current master and detail,
  // field name translation and values of the current record.
  TMVDatasets& Datasets() { return FDatasets; }
  const TMVDatasets& Datasets() const { return FDatasets; }
  TMVAlias& BDEAlias() { return FAlias; }
  // The data set item of the current master or detail, or nullptr.
  const TMVDatasetItem* MasterItem() const;
  const TMVDatasetItem* DetailItem() const;
  TMVCursorSource* CursorSource() const { return FCursorSource; }
  void SetCursorSource(TMVCursorSource* source) { FCursorSource = source; }
  TMVRecordCursor* DataSet() const { return FDataSet.Get(); }
  TMVRecordCursor* Detail() const { return FDetail.Get(); }
  void SetDataSet(TMVRecordCursor* cursor);
  void SetDetail(TMVRecordCursor* cursor);
  bool FindDataset(const QString& name, bool qualified, bool isDetail);
  int GetDatasets(QStringList& list);
  int GetDatasetIndex(const QString& name) const;
  QString GetTableName(const QString& caption, int& index) const;
  void AssignDetail(const QString& caption);
  QString GetAliasName(const QString& caption) const;
  void GetDataFields(QStringList& list, bool addCounters, bool excludeImages, bool onlyWholeNumbers,
                     bool onlyImages) const;
  void GetDetailFields(QStringList& list) const;
  QString GetFieldFromCaption(const QString& text, bool& isDateTime, bool& isCounter) const;
  QString GetDetailFieldFromCaption(const QString& text, bool& isDateTime) const;
  QString GetFieldCaption(const QString& name, bool& isDateTime, bool isCounter) const;
  QString GetDetailFieldCaption(const QString& name, bool& isDateTime) const;
  bool GetFieldIsDateTime(const QString& name) const;
  // The text of the master's field in its current record (empty for null).
  QString GetFieldText(const QString& fieldName, const QString& displayFormat, bool floatAsDateTime) const;
  // Resolves and opens the data before loading and printing; raises
  // "CAN'T OPEN DATASET" and "INVALID FIELD NAME :".
  bool ValidData(bool updateNumber, bool checkFieldNames);
  bool VaDa() const { return FVaDa; }
  // Why the data check of the last load failed (the user has seen it);
  // empty when it passed or did not run.
  const QString& LoadDataError() const { return FLoadDataError; }
  // How numbers and dates of fields are formatted.
  TMVFormatSettings FormatSettings = TMVFormatSettings::System();

  // As elements ask: a typed name resolved to the stored one, the name
  // shown for a stored one, and the values of the current record.
  QString ResolveFieldName(const QString& text, bool& isCounter, bool& floatAsDateTime) const;
  QString FieldCaption(const QString& name, bool isCounter) const;
  QString FieldText(const QString& fieldName, const QString& displayFormat, bool floatAsDateTime) const {
    return GetFieldText(fieldName, displayFormat, floatAsDateTime);
  }
  // The raw value of the master's field in its current record: a QByteArray
  // for pictures, bool for YES/NO, integer, double or text; invalid for null.
  virtual QVariant FieldValue(const QString& fieldName) const;

  // Data source names as stored in label files.
  bool ExtractData = false;  // the label takes its values from data (FDaBa)
  TMVDataAccessType DataAccessType = TMVDataAccessType::daNone;
  QString DatasetName;    // master data set
  QString DetailName;     // detail data set
  QString TableDatabase;  // the document's own table: database (alias) name,
  QString TableName;      // table name
  QString TableFilter;    // and filter text

  // Question texts: asked before every print and preview.
  void AskQuestions();

  // Undo and redo.
  // Kinds of RecordUndo: 0 changed, 1 inserted, 2 deleted, 3 moved in the
  // stacking order.
  void SetUnReState(int16_t value, int32_t n);
  int16_t UnReState() const { return FUndoRedoState; }
  void RecordUndo(int16_t kind, TMVElement* element);
  void Undo();
  // Undoes the newest step and forgets it, for an action the user abandons.
  void RevertStep();
  void Redo();
  int UndoCount() const { return static_cast<int>(FUndoList.size()); }
  int RedoCount() const { return static_cast<int>(FRedoList.size()); }
  void ClearUndoRedo(bool notify = true);
  // Gives a re-created element back the serial older undo steps refer to.
  TMVElement* AddElementWithSerial(std::unique_ptr<TMVElement> element, uint32_t serial);

  // Label files.
  QByteArray SaveToStream();
  void SaveLabel(const QString& fileName);
  void LoadLabStream(const QByteArray& data, bool preview);
  void LoadLabel(const QString& fileName, bool preview);

  // Options of the document.
  QString ImagesDir;
  QString IniTranslate;
  QString LabelDefs;
  bool OnlyBitmap = false;
  bool MarkEmptyImage = true;
  bool GridNotDrawFields = false;
  bool ShowMargins = false;
  bool MakeAdjustPrint = true;
  bool OpenCloseData = false;
  bool UseUnicodeEditor = true;
  TMVPrintKind CurrentPrint = TMVPrintKind::pkDriver;
  int32_t CurPage = 0;
  int32_t TotPages = 0;

  // Events, sender first.
  std::function<void(TMVCustomLab*, int page, QString& title)> OnPrintTitle;
  std::function<void(TMVCustomLab*, const QString& id, QString& text)> OnPrintText;
  std::function<void(TMVCustomLab*, bool undoEmpty, bool redoEmpty)> OnUndoRedoEvent;
  std::function<void(TMVCustomLab*, int pos, const QString& id, QString& text)> OnAskText;
  std::function<void(TMVCustomLab*, const QString& dataSetName)> OnAssignedDataSet;
  std::function<void(TMVCustomLab*, QStringList& fonts)> OnGetFontListEvent;

  static constexpr int kUndoRedoCapacity = 200;

 protected:
  void AssignNewID(TMVElement& element) const;

 private:
  QString FormatFieldText(const TMVField& field, const QString& displayFormat, bool floatAsDateTime) const;
  void PushStep(std::deque<QByteArray>& list, QByteArray step);
  void ApplyStep(std::deque<QByteArray>& from, std::deque<QByteArray>& to, bool undo);
  void WriteEntry(TMVWriter& w, const TMVElement& e, bool withRecord) const;
  // Puts e back in the cell of the layout with that serial, or frees it.
  void RestoreMembership(TMVElement& e, uint32_t layoutSerial, uint16_t row, uint16_t col);
  void NotifyUndoRedo();
  void Rotate(bool left);
  void AfterLoad(bool preview);

  TMVEditorLink* FEditor = nullptr;
  TMVFrontEnd* FFrontEnd = nullptr;
  TMVUnits FUnits = TMVUnits::unMM;
  TMVBackSurf FBackSurf;
  TMVFrame FFrame;
  TMVMeasure FMeasure;
  TMVTitle FTitle;
  TMVPrintInfo FPrintInfo;
  bool FModified = false;
  int32_t FFileVersion = kLabelFileVersion;
  int32_t FCountLayouts = 0;
  TMVElement* FSelected = nullptr;
  TMVDrawType FCurDrawType = TMVDrawType::tdLab;
  std::vector<std::unique_ptr<TMVElement>> FElements;
  std::vector<std::unique_ptr<TMVCounter>> FCounters;
  uint32_t FNextSerial = 0;

  std::deque<QByteArray> FUndoList;  // oldest first
  std::deque<QByteArray> FRedoList;
  int16_t FUndoRedoState = 1;
  int32_t FElementsAfected = 1;
  bool FStepOpen = false;  // the newest step may take entries of state 2
  bool FDestroying = false;

  TMVDatasets FDatasets{this};
  TMVAlias FAlias{this};
  TMVCursorRef FDataSet;
  TMVCursorRef FDetail;
  TMVCursorSource* FCursorSource = nullptr;
  bool FVaDa = false;
  QString FLoadDataError;
};
