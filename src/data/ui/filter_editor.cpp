/*
 * Runs the filter editor dialog. Iniciar loads the table's fields other than notes and images,
 * then adds one TFilterRow per stored condition; AddCondition appends rows whose keys count up
 * from kFirstNewKey. Each row keeps its own TFilterCondition, and its controls write into it
 * through Store, which does nothing while FBuilding is set during control creation. FieldChosen
 * rebuilds the value controls when the field's type changes. DeleteRow flags stored conditions and
 * drops new ones, then closes the gap. accept saves WorkingCopy through TDataDefinition and keeps
 * the dialog open on a data error.
 */
#include "data/ui/filter_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "data/dm.h"
#include "model/binding/data_error.h"
#include "model/binding/date_time.h"
#include "model/binding/field_type.h"
#include "model/front_end.h"
#include "platform/help_topic.h"
#include "platform/language_file.h"

namespace {
// Row geometry: the first row's top, the step between rows, the highest a
// new row may start after deletions, and each control's x and width.
constexpr int kFirstY = 10;
constexpr int kRowStep = 28;
constexpr int kLowestNextY = 16;
constexpr int kRowHeight = 23;
// Worked example: the field box spans x 10 to 153 (right() is left + width - 1), so the operator
// column starts at 158.
constexpr QRect kFieldBox(10, 0, 144, kRowHeight);
constexpr int kOperatorWidth = 40;
constexpr int kYesNoWidth = 80;
constexpr int kDateWidth = 76;
constexpr int kTimeWidth = 70;
constexpr int kJoinWidth = 50;
constexpr int kDeleteButton = 21;
// Room for the scroll area's frame and its vertical scroll bar.
constexpr int kScrollRoom = 23;
// The most characters a value box accepts (setMaxLength).
constexpr int kMaxValue = 100;
// The index in this array is what Condition.Operador stores: 0 is "=" and 5 is "<>". The rows'
// combos and the width measurement both fill from it, in this order.
constexpr std::array kOperators{"=", ">", "<", ">=", "<=", "<>"};

// Boxes are defined at y 0; this shifts one down to a row's top.
void Place(QWidget* widget, const QRect& box, int y) { widget->setGeometry(box.translated(0, y)); }
}  // namespace

// The columns right of the field list. Each control is as wide as its
// texts need (a four-digit year, "AND" in the user's language and font);
// the columns after a wider one move along.
struct TFilterColumns {
  QRect Operator, Date, Time, ShrunkValue, Value, YesNo, Join;

  // The combos and editors here are stack objects, made only to read sizeHint with the rows' font
  // and style; they go away when the constructor ends. The time edit is measured with its default
  // format.
  TFilterColumns(const QLocale& locale, const QStringList& joins, QWidget* rows) {
    QComboBox operators(rows);
    for (const char* op : kOperators) operators.addItem(QLatin1String(op));
    QComboBox join(rows);
    join.addItems(joins);
    QDateEdit date(rows);
    date.setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
    const QTimeEdit time(rows);
    Operator = Column(kFieldBox, kOperatorWidth, operators);
    const int valueX = Operator.right() + 5;
    // Example: an operator column at 158 that is 40 wide ends at 197, so the value controls start
    // at 202.
    Date = QRect(valueX, 0, std::max(kDateWidth, date.sizeHint().width()), kRowHeight);
    Time = Column(Date, kTimeWidth, time);
    // The shrunk value box is only as wide as the delete button and sits right of the time column.
    ShrunkValue = QRect(Time.right() + 3, 0, kDeleteButton, kRowHeight);
    // The full value box runs from valueX to the shrunk box's right edge, so it covers the date,
    // time and delete columns.
    Value = QRect(valueX, 0, ShrunkValue.right() - valueX + 1, kRowHeight);
    YesNo = QRect(valueX, 0, kYesNoWidth, kRowHeight);
    Join = Column(ShrunkValue, kJoinWidth, join);
  }
  // The column right of left, at least width wide.
  static QRect Column(const QRect& left, int width, const QWidget& control) {
    return {left.right() + 5, 0, std::max(width, control.sizeHint().width()), kRowHeight};
  }
};

// The controls of one condition and the condition itself.
struct TFilterRow {
  TFilterCondition Condition;
  // Loaded conditions use their stored Id; added ones use FNextKey. DeleteRow and WorkingCopy tell
  // the two apart by comparing with kFirstNewKey.
  int Key = 0;
  // Top of the row inside FRows; DeleteRow compares it to find rows to move up.
  int Y = 0;
  QComboBox* Field = nullptr;
  QComboBox* Operator = nullptr;
  QComboBox* Join = nullptr;
  QLineEdit* Value = nullptr;  // shrunk to its delete button for dates and YES/NO
  QToolButton* Delete = nullptr;
  QDateEdit* Date = nullptr;
  QTimeEdit* Time = nullptr;
  QComboBox* YesNo = nullptr;

  // Entries may be null: Date, Time and YesNo exist only for some types, and all are null after
  // deletion. Every caller checks.
  std::vector<QWidget*> Widgets() const { return {Field, Operator, Join, Value, Delete, Date, Time, YesNo}; }
  // Moves by the difference to the new y and keeps each control's own x, so the delete button
  // stays at its spot inside the value box.
  void Move(int y) {
    for (QWidget* widget : Widgets())
      if (widget) widget->move(widget->x(), widget->y() - Y + y);
    Y = y;
  }
};

TFEdFiltro::TFEdFiltro(TDM& dm, TMVFrontEnd& frontEnd, const TMVLanguages& languages, QWidget* parent)
    : QDialog(parent),
      FDm(dm),
      FFrontEnd(frontEnd),
      FLanguages(languages),
      FScroll(new QScrollArea(this)),
      FRows(new QWidget) {
  SetHelpTopic(this, THelpTopic::Filters);
  FRows->setObjectName(QStringLiteral("FilterRows"));
  // Columns are measured once, with FRows as parent, before any row exists.
  FColumns = std::make_unique<TFilterColumns>(
      FDm.Locale(), QStringList{languages.Text(TMVLangText::MVTLogicalAnd), languages.Text(TMVLangText::MVTLogicalOr)},
      FRows);
  FScroll->setWidget(FRows);
  // The scroll area is at least one full row wide plus room for its frame and scroll bar; 260 is
  // its minimum height.
  FScroll->setMinimumSize(RowsWidth() + kScrollRoom, 260);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* add = buttons->addButton(languages.Text(TMVLangText::MVTfoaddfilter), QDialogButtonBox::ActionRole);
  add->setObjectName(QStringLiteral("AddCondition"));
  buttons->addButton(languages.Text(TMVLangText::MvOK), QDialogButtonBox::AcceptRole);
  buttons->addButton(languages.Text(TMVLangText::MvCancel), QDialogButtonBox::RejectRole);
  connect(add, &QPushButton::clicked, this, &TFEdFiltro::AddCondition);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FScroll);
  layout->addWidget(buttons);
}

TFEdFiltro::~TFEdFiltro() = default;

QWidget* TFEdFiltro::Rows() const { return FRows; }

// Ten pixels of margin right of the join column.
int TFEdFiltro::RowsWidth() const { return FColumns->Join.right() + 10; }

void TFEdFiltro::Iniciar(int Id_Table, int Id_Filter, const QString& FName) {
  setWindowTitle(FName);
  FFilter = Id_Filter;
  // Rows are laid out from kFirstY down, one kRowStep apart.
  FNextY = kFirstY;
  try {
    TDataDefinition definition(FDm.ZConnect());
    for (const TFieldDef& field : definition.Fields(Id_Table))
      if (field.Type != tcNote && field.Type != tcImage) FFields.push_back({field.Id, field.Type, field.UserName});
    // A stored condition's Id serves as its row key.
    for (const TFilterCondition& condition : definition.FilterConditions(Id_Filter)) AddRow(condition, condition.Id);
  } catch (const EMvDataError& e) {
    FFrontEnd.ShowError(e.Message());
  }
}

int TFEdFiltro::FieldType(int fieldId) const {
  const auto it = std::find_if(FFields.begin(), FFields.end(), [&](const TUsableField& f) { return f.Id == fieldId; });
  // An unknown field id counts as text, so it gets a plain value box.
  return it == FFields.end() ? tcText : it->Type;
}

// Values are kept as text. A date/time defaults to the current moment in the locale's format, and
// YES/NO defaults to "1", which shows as the first entry (true).
QString TFEdFiltro::DefaultValue(int type) const {
  switch (type) {
    case tcInteger:
      return QStringLiteral("0");
    case tcDecimal:
    case tcCurrency:
      return FDm.Locale().toString(0);
    case tcDateTime:
      return FormatDateTimeText(DateTimeToDayCount(QDateTime::currentDateTime()), FDm.Locale());
    case tcYesNo:
      return QStringLiteral("1");
    default:
      return {};
  }
}

void TFEdFiltro::AddCondition() {
  // Does nothing when the table has no usable fields.
  if (FFields.empty()) return;
  TFilterCondition condition;
  condition.FieldId = FFields.front().Id;
  condition.Valor = DefaultValue(FFields.front().Type);
  // Post-increment: the first added row gets key 5000000, the next 5000001.
  AddRow(condition, FNextKey++);
}

void TFEdFiltro::AddRow(const TFilterCondition& condition, int key) {
  // Each row is held by a unique_ptr, so its address stays fixed as FWork grows. The lambdas below
  // capture the row by reference and depend on that.
  FWork.push_back(std::make_unique<TFilterRow>());
  TFilterRow& row = *FWork.back();
  row.Condition = condition;
  row.Key = key;
  row.Y = FNextY;
  FNextY += kRowStep;
  // Signals raised while the controls are being set must not reach Store.
  FBuilding = true;
  row.Field = new QComboBox(FRows);
  for (const TUsableField& field : FFields) row.Field->addItem(field.Name, field.Id);
  // A field id missing from the list falls back to the first field (findData gives -1), and the
  // line below then stores that field's id.
  row.Field->setCurrentIndex(std::max(row.Field->findData(condition.FieldId), 0));
  row.Condition.FieldId = row.Field->currentData().toInt();
  Place(row.Field, kFieldBox, row.Y);
  row.Operator = new QComboBox(FRows);
  row.Operator->setObjectName(QStringLiteral("Operator"));
  for (const char* op : kOperators) row.Operator->addItem(QLatin1String(op));
  // An operator index outside 0..5 is clamped into range.
  row.Operator->setCurrentIndex(std::clamp(condition.Operador, 0, static_cast<int>(kOperators.size()) - 1));
  Place(row.Operator, FColumns->Operator, row.Y);
  row.Join = new QComboBox(FRows);
  row.Join->setObjectName(QStringLiteral("Join"));
  row.Join->addItems({FLanguages.Text(TMVLangText::MVTLogicalAnd), FLanguages.Text(TMVLangText::MVTLogicalOr)});
  // Only Tipo 1 selects OR; any other value shows AND.
  row.Join->setCurrentIndex(condition.Tipo == 1 ? 1 : 0);
  Place(row.Join, FColumns->Join, row.Y);
  BuildValue(row);
  // The rows widget reaches one step past the next free row top, so a new row is in view when
  // scrolled.
  FRows->resize(RowsWidth(), FNextY + kRowStep);
  for (QWidget* widget : row.Widgets())
    if (widget) widget->show();
  FBuilding = false;

  // These are connected after the initial indexes are set, so building the row does not count as
  // an edit.
  connect(row.Field, &QComboBox::currentIndexChanged, this, [this, &row] { FieldChosen(row); });
  connect(row.Operator, &QComboBox::currentIndexChanged, this, [this, &row] { Store(row); });
  connect(row.Join, &QComboBox::currentIndexChanged, this, [this, &row] { Store(row); });
}

// Called both when a row is created and when its field type changes. It removes all value controls
// and rebuilds them for the current field's type.
void TFEdFiltro::BuildValue(TFilterRow& row) {
  delete row.Value;
  delete row.Delete;
  delete row.Date;
  delete row.Time;
  delete row.YesNo;
  row.Date = nullptr;
  row.Time = nullptr;
  row.YesNo = nullptr;
  const int type = FieldType(row.Condition.FieldId);
  // For dates and YES/NO, the line edit shrinks to the delete-button column and the date, time or
  // yes/no controls take its place.
  const bool shrunk = type == tcDateTime || type == tcYesNo;
  row.Value = new QLineEdit(FRows);
  row.Value->setMaxLength(kMaxValue);
  row.Value->setObjectName(QStringLiteral("Value"));
  const QRect box = shrunk ? FColumns->ShrunkValue : FColumns->Value;
  Place(row.Value, box, row.Y);
  row.Delete = new QToolButton(FRows);
  row.Delete->setText(QStringLiteral("✕"));
  // The delete button overlaps the right end of the value box. The text margin below keeps typing
  // clear of it; in a shrunk box the margin is the full width, which leaves no room for text.
  row.Delete->setGeometry(box.right() - kDeleteButton + 1, row.Y, kDeleteButton, kRowHeight);
  connect(row.Delete, &QToolButton::clicked, this, [this, &row] { DeleteRow(row); });
  row.Value->setTextMargins(0, 0, shrunk ? box.width() : kDeleteButton, 0);
  // YES/NO conditions use only "=" (index 0).
  row.Operator->setEnabled(type != tcYesNo);
  if (type == tcYesNo) row.Operator->setCurrentIndex(0);
  // Only digits pass, so a sign cannot be typed. The validator is parented to the line edit and
  // goes with it.
  if (type == tcInteger)
    row.Value->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), row.Value));

  if (type == tcDateTime) {
    // If the stored text does not parse, the current moment is shown, but Valor keeps its old text
    // until Store runs.
    const std::optional<double> days = ParseDateTimeText(row.Condition.Valor, FDm.Locale());
    const QDateTime shown = days ? DayCountToDateTime(*days) : QDateTime::currentDateTime();
    row.Date = new QDateEdit(shown.date(), FRows);
    row.Date->setDisplayFormat(FDm.Locale().dateFormat(QLocale::ShortFormat));
    Place(row.Date, FColumns->Date, row.Y);
    row.Time = new QTimeEdit(shown.time(), FRows);
    Place(row.Time, FColumns->Time, row.Y);
    connect(row.Date, &QDateEdit::dateChanged, this, [this, &row] { Store(row); });
    connect(row.Time, &QTimeEdit::timeChanged, this, [this, &row] { Store(row); });
  } else if (type == tcYesNo) {
    row.YesNo = new QComboBox(FRows);
    row.YesNo->setObjectName(QStringLiteral("YesNo"));
    row.YesNo->addItems({FLanguages.Text(TMVLangText::MVTBooleanTrue), FLanguages.Text(TMVLangText::MVTBooleanFalse)});
    // Only "0" shows false; any other text shows true.
    row.YesNo->setCurrentIndex(row.Condition.Valor == QLatin1String("0") ? 1 : 0);
    Place(row.YesNo, FColumns->YesNo, row.Y);
    connect(row.YesNo, &QComboBox::currentIndexChanged, this, [this, &row] { Store(row); });
  } else {
    row.Value->setText(row.Condition.Valor);
  }
  connect(row.Value, &QLineEdit::textEdited, this, [this, &row] { Store(row); });
  for (QWidget* widget : row.Widgets())
    if (widget) widget->show();
}

// If the old and new fields have the same type, the value is kept. For example, switching between
// two integer fields keeps "42". Otherwise the value resets to the type's default and the controls
// are rebuilt.
void TFEdFiltro::FieldChosen(TFilterRow& row) {
  const int before = FieldType(row.Condition.FieldId);
  row.Condition.FieldId = row.Field->currentData().toInt();
  const int type = FieldType(row.Condition.FieldId);
  if (type != before) {
    row.Condition.Valor = DefaultValue(type);
    FBuilding = true;
    BuildValue(row);
    FBuilding = false;
  }
  // The row is marked modified even when only the field changed.
  row.Condition.Modified = true;
}

// Reads every control of the row back into its condition; it is wired to each control's change
// signal.
void TFEdFiltro::Store(TFilterRow& row) {
  if (FBuilding) return;
  TFilterCondition& c = row.Condition;
  c.Operador = row.Operator->currentIndex();
  c.Tipo = row.Join->currentIndex();
  // Date and time are joined into one moment, converted to a day count and formatted. This is the
  // same text form DefaultValue and BuildValue use.
  if (row.Date && row.Time)
    c.Valor = FormatDateTimeText(DateTimeToDayCount(QDateTime(row.Date->date(), row.Time->time())), FDm.Locale());
  else if (row.YesNo)
    c.Valor = row.YesNo->currentIndex() == 0 ? QStringLiteral("1") : QStringLiteral("0");
  else
    c.Valor = row.Value->text();
  c.Modified = true;
}

void TFEdFiltro::DeleteRow(TFilterRow& row) {
  // The row's y is copied first because the row object may be destroyed below.
  const int y = row.Y;
  // The button that asked for this goes with the row: its click is still
  // being delivered.
  for (QWidget* widget : row.Widgets())
    if (widget) widget->hide();
  for (QWidget* widget : row.Widgets())
    if (widget) widget->deleteLater();
  // With Field null, the row counts as gone: the move loop below skips it.
  row.Field = row.Operator = row.Join = row.YesNo = nullptr;
  row.Value = nullptr;
  row.Delete = nullptr;
  row.Date = nullptr;
  row.Time = nullptr;
  // A stored condition stays in FWork flagged Deleted, so the saved working copy still carries it.
  // An added row is dropped, and `row` is no longer valid after the erase.
  if (row.Key < kFirstNewKey) {
    row.Condition.Deleted = true;
  } else {
    std::erase_if(FWork, [&](const std::unique_ptr<TFilterRow>& r) { return r.get() == &row; });
  }
  for (const auto& other : FWork)
    if (other->Field && other->Y > y) other->Move(other->Y - kRowStep);
  // Example: rows at 10 and 38 leave FNextY at 66. Deleting one row sets it to 38, where the next
  // added row will go.
  FNextY = std::max(FNextY - kRowStep, kLowestNextY);
}

std::vector<TFilterCondition> TFEdFiltro::WorkingCopy() const {
  std::vector<const TFilterRow*> rows;
  for (const auto& row : FWork) rows.push_back(row.get());
  // Stored conditions come in key order, then added ones in the order they were created.
  std::sort(rows.begin(), rows.end(), [](const TFilterRow* a, const TFilterRow* b) { return a->Key < b->Key; });
  std::vector<TFilterCondition> copy;
  for (const TFilterRow* row : rows) {
    copy.push_back(row->Condition);
    // An added condition carries Id 0 instead of its key.
    if (row->Key >= kFirstNewKey) copy.back().Id = 0;
  }
  return copy;
}

// The wait cursor is restored on both paths. On a data error the dialog stays open with its edits
// intact.
void TFEdFiltro::accept() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    TDataDefinition(FDm.ZConnect()).SaveFilterConditions(FFilter, WorkingCopy());
  } catch (const EMvDataError& e) {
    QApplication::restoreOverrideCursor();
    FFrontEnd.ShowError(e.Message());
    return;
  }
  QApplication::restoreOverrideCursor();
  QDialog::accept();
}
