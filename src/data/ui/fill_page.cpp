/*
 * Builds one record-entry page: a scrolled box of captioned controls, one per field, placed column
 * by column through TFillLayout, and below it a grid over the same cursor. The page observes the
 * cursor, and ShowRecord copies the current record into the controls whenever the cursor reports a
 * change. User changes go back through Store, which puts the cursor into edit state and writes the
 * field. FShowing is shared by both directions so that filling the controls never writes back and
 * writing never refills the control being typed in. Pictures are chosen by a click, checked, and
 * posted at once.
 */
#include "data/ui/fill_page.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cmath>

#include "data/picture_bytes.h"
#include "data/ui/fill_layout.h"
#include "data/ui/record_grid.h"
#include "model/binding/date_time.h"
#include "model/binding/field_type.h"
#include "model/front_end.h"

namespace {
constexpr QSize kBoxSize(700, 361);
constexpr QSize kGridSize(700, 120);
constexpr int kLabelHeight = 19;
constexpr int kLineStep = 29;
constexpr int kNoteStep = 95;
constexpr int kImageStep = 126;
constexpr int kCheckStep = 19;
constexpr int kFontSize = 10;
constexpr double kCharWidth = 7.4;
constexpr int kWidest = 330;
constexpr int kNumberWidth = 100;
constexpr int kDateWidth = 100;
constexpr int kTimeOffset = 104;
constexpr int kTimeWidth = 80;
constexpr QSize kNoteSize(330, 89);
constexpr QSize kPictureSize(140, 120);
constexpr int kBevel = 2;
constexpr int kDateGridWidth = 110;
// Date-times count days from here; 22:58:58 has wide digits.
const QDate kDayZero(1899, 12, 30);
constexpr double kLateTime = 0.957627;
// The date pickers show an empty value at their lowest date.
const QDate kNoDate(100, 1, 1);

// A copy of the widget's font made bold, used for captions and check boxes.
QFont BoldFont(QWidget* widget) {
  QFont font = widget->font();
  font.setBold(true);
  return font;
}

// Gives edits and pickers the fixed point size that the width constants are measured against.
void SetFontSize(QWidget* widget) {
  QFont font = widget->font();
  font.setPointSize(kFontSize);
  widget->setFont(font);
}

// The width an edit needs to show count digits whole: the character width
// above was measured on a narrower font than the one used here. The edit's
// own size hint is room for 17 'x' plus its frame.
int DigitsRoom(const QLineEdit& edit, int count) {
  // The size hint's width minus 17 'x' advances leaves only the frame; adding the advance of count
  // zeros gives, for count 5, the frame plus the width of "00000".
  const QFontMetrics metrics = edit.fontMetrics();
  return edit.sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x')) +
         metrics.horizontalAdvance(QString(count, QLatin1Char('0')));
}

// Parses a typed number: the currency symbol is removed and spaces trimmed, the current locale is
// tried first and then the C format; empty, unparsable or infinite text gives nullopt.
std::optional<double> Number(const QString& text, const QString& symbol) {
  QString plain = text;
  if (!symbol.isEmpty()) plain.remove(symbol);
  plain = plain.trimmed();
  bool ok = false;
  double value = QLocale().toDouble(plain, &ok);
  if (!ok) value = plain.toDouble(&ok);
  return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}
}  // namespace

TFillPage::TFillPage(TMVSqliteDatabase& database, TMVRecordCursor& cursor, const QString& table,
                     const std::vector<TFieldDef>& fields, const TFillFormats& formats, TMVFrontEnd& frontEnd,
                     const QString& imagesDir, QWidget* parent)
    : QWidget(parent),
      FCursor(&cursor),
      FFormats(formats),
      FFrontEnd(frontEnd),
      FImagesDir(imagesDir),
      FBox(new QScrollArea(this)),
      FControls(new QWidget),
      FGrid(new QTableView(this)) {
  // Creates every control before sizing FControls, because only the finished layout knows how many
  // columns were used.
  FBox->setFixedSize(kBoxSize);
  FBox->setWidget(FControls);
  TFillLayout layout;
  for (const TFieldDef& field : fields) AddControl(field, layout);
  // Wide enough for the last column (its X plus one column step) and never narrower than the box
  // inside its frame, so the box scrolls sideways only when the columns need it.
  FControls->resize(std::max(layout.X() + 336, kBoxSize.width() - 4), kBoxSize.height() - 4);

  std::vector<TGridColumn> columns;
  // Notes and pictures get controls but no grid column, so grid column c is columns[c], not
  // fields[c].
  for (const TFieldDef& field : fields)
    if (field.Type != tcNote && field.Type != tcImage) columns.push_back({field.Name, field.UserName, field.Type});
  FModel = new TRecordGridModel(database, cursor, table, columns, this);
  FGrid->setModel(FModel);
  FGrid->setItemDelegate(new TRecordGridDelegate(FGrid));
  FGrid->setFixedSize(kGridSize);
  FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  FGrid->verticalHeader()->setDefaultSectionSize(18);
  // A date column holds a whole date and time; measured on a sample, not
  // on the records, which may be many.
  int dateRoom = 0;
  // Measures a late time on the 28th of every month, because month names and digits differ in
  // width in the locale's format; the widest sample sets the room.
  for (int month = 1; month <= 12; ++month) {
    const double day = static_cast<double>(kDayZero.daysTo(QDate(2026, month, 28))) + kLateTime;
    dateRoom = std::max(dateRoom, FGrid->fontMetrics().horizontalAdvance(FormatDateTimeText(day, QLocale())));
  }
  // Adds the focus frame margin plus one pixel on each side of the text.
  dateRoom += 2 * (FGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FGrid) + 1);
  for (int c = 0; c < static_cast<int>(columns.size()); ++c)
    if (columns[static_cast<size_t>(c)].Type == tcDateTime)
      FGrid->setColumnWidth(c, std::max(kDateGridWidth, dateRoom));
  connect(FModel, &TRecordGridModel::CurrentRow, this, [this](int row) {
    // Follows the cursor's row in the grid; the check on the current row leaves a selection the
    // user just clicked alone.
    if (row >= 0 && FGrid->currentIndex().row() != row) FGrid->selectRow(row);
  });
  connect(FGrid, &QTableView::clicked, this,
          [this](const QModelIndex& index) { FCursor->MoveBy(index.row() - (FCursor->RecNo() - 1)); });
  connect(FGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    const QString field = FModel->Column(column).Field;
    // A click on the sorted, ascending column sorts it descending; any other click sorts that
    // column ascending.
    FCursor->SetSort(field, FCursor->SortField() == field && !FCursor->SortDescending());
  });

  auto* page = new QVBoxLayout(this);
  page->addWidget(FBox);
  page->addWidget(FGrid);
  page->addStretch();
  FCursor->AddObserver(this);
  ShowRecord();
  // Selects the cursor's row only when the grid has rows, since RecNo - 1 names no row in an empty
  // grid.
  if (FModel->rowCount() > 0) FGrid->selectRow(FCursor->RecNo() - 1);
}

TFillPage::~TFillPage() {
  // FCursor is null once the cursor has reported its destruction, and then there is no observer
  // left to remove.
  if (FCursor) FCursor->RemoveObserver(this);
}

void TFillPage::AddControl(const TFieldDef& field, TFillLayout& layout) {
  // bound starts with only the field; the controls are filled in by type and pushed last.
  TBound bound{field};
  const QPoint at = layout.Place(FillFitHeight(field.Type));
  if (field.Type == tcYesNo) {
    auto* check = new QCheckBox(field.UserName, FControls);
    check->setFont(BoldFont(check));
    check->move(at);
    check->adjustSize();
    layout.Advance(kCheckStep);
    bound.Control = check;
    // The lambda captures the index FBound will give this entry, because a reference into the
    // vector would not survive later push_backs that reallocate it.
    connect(check, &QCheckBox::toggled, this, [this, i = FBound.size()] { Store(FBound[i]); });
    FBound.push_back(bound);
    return;
  }
  bound.Caption = new QLabel(field.UserName, FControls);
  bound.Caption->setFont(BoldFont(bound.Caption));
  bound.Caption->move(at);
  bound.Caption->adjustSize();
  layout.Advance(kLabelHeight);
  // The field's control goes right under its caption.
  const QPoint place(layout.X(), layout.Y());
  const size_t i = FBound.size();
  switch (field.Type) {
    case tcDateTime: {
      auto* date = new QDateEdit(FControls);
      // The lowest date shows as the blank special text and stands for an empty value; Store and
      // ShowRecord both compare against kNoDate.
      date->setMinimumDate(kNoDate);
      date->setSpecialValueText(QStringLiteral(" "));
      date->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
      auto* time = new QTimeEdit(FControls);
      // The long time format without its " t" time-zone part.
      time->setDisplayFormat(QLocale().timeFormat(QLocale::LongFormat).remove(QStringLiteral(" t")));
      SetFontSize(date);
      SetFontSize(time);
      // Never narrower than a whole date or time in the font shown.
      const int dateWidth = std::max(kDateWidth, date->sizeHint().width());
      date->setGeometry(place.x(), place.y(), dateWidth, date->sizeHint().height());
      // The time picker follows the date with the same gap as at minimum width: a 100-pixel date
      // puts it at x + 104, a 120-pixel date at x + 124.
      time->setGeometry(place.x() + dateWidth + kTimeOffset - kDateWidth, place.y(),
                        std::max(kTimeWidth, time->sizeHint().width()), time->sizeHint().height());
      connect(date, &QDateEdit::dateChanged, this, [this, i] { Store(FBound[i]); });
      connect(time, &QTimeEdit::timeChanged, this, [this, i] { Store(FBound[i]); });
      bound.Control = date;
      bound.Second = time;
      layout.Advance(kLineStep);
      break;
    }
    case tcNote: {
      auto* note = new QPlainTextEdit(FControls);
      note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      note->setGeometry(QRect(place, kNoteSize));
      SetFontSize(note);
      connect(note, &QPlainTextEdit::textChanged, this, [this, i] { Store(FBound[i]); });
      bound.Control = note;
      layout.Advance(kNoteStep);
      break;
    }
    case tcImage: {
      auto* bevel = new QFrame(FControls);
      bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      // The sunken frame surrounds the picture by kBevel on every side.
      bevel->setGeometry(QRect(place, kPictureSize).adjusted(-kBevel, -kBevel, kBevel, kBevel));
      auto* picture = new QLabel(FControls);
      picture->setGeometry(QRect(place, kPictureSize));
      picture->setScaledContents(true);
      picture->setCursor(Qt::PointingHandCursor);
      picture->setObjectName(field.Name);
      // Clicks on the picture reach eventFilter, which opens the file chooser.
      picture->installEventFilter(this);
      bound.Control = picture;
      layout.Advance(kImageStep);
      break;
    }
    default: {
      auto* edit = new QLineEdit(FControls);
      SetFontSize(edit);
      int width = edit->sizeHint().width();
      // A text field with a length gets width for that many characters, the greater of the
      // fixed-width estimate and the measured digits, capped at kWidest: a length of 50 gives 370,
      // cut to 330.
      if (field.Type == tcText && field.Decim > 0)
        width = std::min(
            std::max(static_cast<int>(std::lround(field.Decim * kCharWidth)), DigitsRoom(*edit, field.Decim)), kWidest);
      // Decimal and currency edits have a fixed width whatever their text.
      if (field.Type == tcDecimal || field.Type == tcCurrency) width = kNumberWidth;
      edit->setGeometry(place.x(), place.y(), width, edit->sizeHint().height());
      // Allows an optional minus followed by digits, including empty text, which Store turns into
      // a cleared field.
      if (field.Type == tcInteger)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), edit));
      if (field.Type == tcText && field.Decim > 0) edit->setMaxLength(field.Decim);
      // textEdited fires only for the user's typing, not for ShowRecord's setText, unlike the
      // signals the other controls use.
      connect(edit, &QLineEdit::textEdited, this, [this, i] { Store(FBound[i]); });
      // A number shows its format again once the user leaves it.
      connect(edit, &QLineEdit::editingFinished, this, [this] {
        // Redisplaying only in browse state keeps what the user typed while the record is still
        // being edited, and shows stored numbers again in their format afterwards.
        if (FCursor->State() == TMVCursorState::csBrowse) ShowRecord();
      });
      bound.Control = edit;
      layout.Advance(kLineStep);
    }
  }
  FBound.push_back(bound);
}

QWidget* TFillPage::Control(const QString& field) const {
  for (const TBound& bound : FBound)
    if (bound.Field.Name == field) return bound.Control;
  return nullptr;
}

QLabel* TFillPage::Caption(const QString& field) const {
  for (const TBound& bound : FBound)
    if (bound.Field.Name == field) return bound.Caption;
  return nullptr;
}

QWidget* TFillPage::FirstControl() const { return FBound.empty() ? nullptr : FBound.front().Control; }

QString TFillPage::NumberText(double value, int type) const {
  // Negative decimal counts are treated as zero; a currency value gets its symbol after a space,
  // so 12.5 with three decimals reads "12.500" followed by the symbol in a locale with a decimal
  // point.
  const int decimals = type == tcCurrency ? FFormats.DecimCurrency : FFormats.DecimFloat;
  QString text = QLocale().toString(value, 'f', std::max(decimals, 0));
  if (type == tcCurrency && !FFormats.SimCurrency.isEmpty()) text += QLatin1Char(' ') + FFormats.SimCurrency;
  return text;
}

void TFillPage::ShowRecord() {
  // Set while filling controls so that their change signals make Store return at once.
  FShowing = true;
  for (const TBound& bound : FBound) {
    const TMVField* field = FCursor->FindField(bound.Field.Name);
    // A field missing from the cursor keeps whatever its control showed.
    if (!field) continue;
    switch (bound.Field.Type) {
      case tcYesNo:
        // Checked only for the value 1; any other value or null leaves it unchecked.
        qobject_cast<QCheckBox*>(bound.Control)->setChecked(field->AsInteger() == 1);
        break;
      case tcDateTime: {
        // A null or invalid date-time shows the blank date and midnight.
        const QDateTime dt = field->IsNull() ? QDateTime() : DayCountToDateTime(field->AsDateTime());
        qobject_cast<QDateEdit*>(bound.Control)->setDate(dt.isValid() ? dt.date() : kNoDate);
        qobject_cast<QTimeEdit*>(bound.Second)->setTime(dt.isValid() ? dt.time() : QTime(0, 0));
        break;
      }
      case tcNote:
        qobject_cast<QPlainTextEdit*>(bound.Control)->setPlainText(field->AsString());
        break;
      case tcImage: {
        const QByteArray bytes = field->AsBlob();
        QPixmap picture;
        // Bytes of an unrecognised format are not loaded, so the label is cleared with an empty
        // pixmap.
        if (PictureFormatOf(bytes) != TPictureFormat::pfNone) picture.loadFromData(bytes);
        qobject_cast<QLabel*>(bound.Control)->setPixmap(picture);
        break;
      }
      case tcDecimal:
      case tcCurrency:
        qobject_cast<QLineEdit*>(bound.Control)
            ->setText(field->IsNull() ? QString() : NumberText(field->AsFloat(), bound.Field.Type));
        break;
      default:
        qobject_cast<QLineEdit*>(bound.Control)->setText(field->AsString());
    }
  }
  FShowing = false;
}

void TFillPage::Store(const TBound& bound) {
  if (FShowing) return;
  TMVField* field = FCursor->FindField(bound.Field.Name);
  if (!field) return;
  try {
    FShowing = true;  // the record's own notification must not rewrite the control being typed in
    // Only a browsing cursor is put into edit; one already editing or inserting keeps its state.
    if (FCursor->State() == TMVCursorState::csBrowse) FCursor->Edit();
    switch (bound.Field.Type) {
      case tcYesNo:
        field->SetAsBoolean(qobject_cast<QCheckBox*>(bound.Control)->isChecked());
        break;
      case tcDateTime: {
        const QDate date = qobject_cast<QDateEdit*>(bound.Control)->date();
        // The blank date clears the field whatever the time picker shows.
        if (date == kNoDate) {
          field->Clear();
        } else {
          field->SetAsDateTime(DateTimeToDayCount(QDateTime(date, qobject_cast<QTimeEdit*>(bound.Second)->time())));
        }
        break;
      }
      case tcNote:
        field->SetAsString(qobject_cast<QPlainTextEdit*>(bound.Control)->toPlainText());
        break;
      case tcInteger:
      case tcDecimal:
      case tcCurrency: {
        const QString text = qobject_cast<QLineEdit*>(bound.Control)->text();
        const auto value = Number(text, FFormats.SimCurrency);
        // Empty text clears the field, parsable text is stored as an integer or float by type, and
        // text that does not parse leaves the field as it was.
        if (text.trimmed().isEmpty())
          field->Clear();
        else if (value && bound.Field.Type == tcInteger)
          field->SetAsInteger(static_cast<qint64>(*value));
        else if (value)
          field->SetAsFloat(*value);
        break;
      }
      default:
        field->SetAsString(qobject_cast<QLineEdit*>(bound.Control)->text());
    }
  } catch (const EMvDataError& e) {
    // The message is shown and the control keeps the user's value; FShowing is reset after the
    // catch.
    FFrontEnd.ShowError(e.Message());
  }
  FShowing = false;
}

bool TFillPage::eventFilter(QObject* watched, QEvent* event) {
  // Anything but a press goes on to the usual handling.
  if (event->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(watched, event);
  for (const TBound& bound : FBound)
    if (bound.Control == watched) LoadPicture(bound);
  // A press is consumed; only the picture labels have this filter installed.
  return true;
}

void TFillPage::LoadPicture(const TBound& bound) {
  const QString file = FFrontEnd.ChooseFile(TMVFileChoice::fcOpen, FImagesDir,
                                            QStringLiteral("Pictures (*.bmp *.jpg *.jpeg *.png *.gif *.ico)"));
  // An empty name means the choice was cancelled.
  if (file.isEmpty()) return;
  QFile source(file);
  QByteArray bytes;
  // A file that cannot be opened leaves bytes empty, which fails the image check below.
  if (source.open(QIODevice::ReadOnly)) bytes = source.readAll();
  // What cannot be shown again is not stored.
  if (QImage::fromData(bytes).isNull()) {
    FFrontEnd.ShowError(QStringLiteral("INVALID IMAGE : ") + file);
    return;
  }
  try {
    // Unlike typed values, a picture is posted at once.
    FCursor->Edit();
    FCursor->FieldByName(bound.Field.Name).SetAsBlob(bytes);
    FCursor->Post();
  } catch (const EMvDataError& e) {
    FFrontEnd.ShowError(e.Message());
  }
  // Runs after an error as well, so the picture shown is the stored one.
  ShowRecord();
}

void TFillPage::CursorChanged(TMVRecordCursor&) {
  // Skipped while Store writes a field, so the control being typed in is not rewritten.
  if (!FShowing) ShowRecord();
}

// Cleared so that the destructor does not reach a cursor that no longer exists.
void TFillPage::CursorDestroyed(TMVRecordCursor&) { FCursor = nullptr; }
