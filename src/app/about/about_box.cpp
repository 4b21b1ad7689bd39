/*
 * An about dialog that shows the program's name, version, a notice and a link to the maker's site,
 * and that can grow to hold a form for sending a comment through a TFeedbackClient. The comments
 * button shows the form and makes the dialog taller. Send checks the fields, disables itself,
 * shows a busy bar and an override cursor, and gives the message to the client, whose Finished
 * signal reaches Sent. Sent restores the cursor and reports success or failure through the front
 * end. An event filter on the site frame and its labels underlines the link on hover and opens the
 * page on a click.
 */
#include "app/about/about_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/about/email_check.h"
#include "model/front_end.h"
#include "platform/language_file.h"

namespace {
using T = TMVLangText;
// Dialog heights with the form hidden and with it shown; ShowComments grows the dialog to
// kOpenHeight from whatever height it has at the time.
constexpr int kClosedHeight = 206;
constexpr int kOpenHeight = 500;
constexpr const char* kVersion = "2.7";

// Red marks the label of a field that is at fault, and black restores it.
void SetRed(QLabel* label, bool red) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
  label->setPalette(palette);
}

void SetUnderline(QLabel* label, bool underline) {
  QFont font = label->font();
  font.setUnderline(underline);
  label->setFont(font);
}
}  // namespace

// The label shows this site, and eventFilter adds a page path to the label's text to build the
// address it opens.
const QString TAboutBox::MakerSite = QStringLiteral("https://www.marvik.example");

TAboutBox::TAboutBox(const TMVLanguages& languages, TMVFrontEnd& frontEnd, const QUrl& endpoint, QWidget* parent)
    : QDialog(parent), OpenPage(&QDesktopServices::openUrl), FLanguages(languages), FFrontEnd(frontEnd) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(languages.Text(T::MVTmnabout));
  FClient.SetEndpoint(endpoint);
  // Connected before any send can start, so every Finished result reaches Sent.
  connect(&FClient, &TFeedbackClient::Finished, this, [this](bool accepted) { Sent(accepted); });

  FSite = new QFrame(this);
  FSite->setFrameShape(QFrame::StyledPanel);
  auto* site = new QVBoxLayout(FSite);
  auto* name = new QLabel(QStringLiteral("MARVIK WIN"), FSite);
  QFont big = name->font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  name->setFont(big);
  auto* version = new QLabel(QStringLiteral("Version ") + QLatin1String(kVersion), FSite);
  auto* notice = new QLabel(languages.Text(T::MVMabout), FSite);
  notice->setWordWrap(true);
  FLink = new QLabel(MakerSite, FSite);
  QPalette linkColours = FLink->palette();
  linkColours.setColor(QPalette::WindowText, QColor(0, 0, 255));
  FLink->setPalette(linkColours);
  FLink->setCursor(Qt::PointingHandCursor);
  // Each label gets the filter as well as the frame, because a child label takes the mouse events
  // over its own area that the frame would otherwise get.
  for (QWidget* part : std::initializer_list<QWidget*>{name, version, notice, FLink}) {
    site->addWidget(part);
    part->installEventFilter(this);
  }
  FSite->installEventFilter(this);

  auto* buttons = new QHBoxLayout;
  FButComents = new QPushButton(languages.Text(T::MVTSendMsg), this);
  FButComents->setObjectName(QStringLiteral("ButComents"));
  auto* close = new QPushButton(languages.Text(T::MVTfoclose), this);
  close->setObjectName(QStringLiteral("ButClose"));
  buttons->addWidget(FButComents);
  buttons->addStretch(1);
  buttons->addWidget(close);
  connect(FButComents, &QPushButton::clicked, this, &TAboutBox::ShowComments);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  FForm = new QWidget(this);
  auto* form = new QFormLayout(FForm);
  FEdName = new QLineEdit(FForm);
  FEdName->setObjectName(QStringLiteral("EdName"));
  FEdCompany = new QLineEdit(FForm);
  FEdCompany->setObjectName(QStringLiteral("EdCompany"));
  FEdEmail = new QLineEdit(FForm);
  FEdEmail->setObjectName(QStringLiteral("EdEmail"));
  FMemComents = new QPlainTextEdit(FForm);
  FMemComents->setObjectName(QStringLiteral("MemComents"));
  FNameLabel = new QLabel(languages.Text(T::MVTnewname), FForm);
  FEmailLabel = new QLabel(QStringLiteral("Email:"), FForm);
  FComentsLabel = new QLabel(languages.Text(T::MVTComments), FForm);
  FNameLabel->setBuddy(FEdName);
  FEmailLabel->setBuddy(FEdEmail);
  FComentsLabel->setBuddy(FMemComents);
  form->addRow(FNameLabel, FEdName);
  form->addRow(new QLabel(languages.Text(T::MVTCompany), FForm), FEdCompany);
  form->addRow(FEmailLabel, FEdEmail);
  form->addRow(FComentsLabel, FMemComents);
  auto* sendRow = new QHBoxLayout;
  FBusy = new QProgressBar(FForm);
  FBusy->setObjectName(QStringLiteral("Busy"));
  FBusy->setRange(0, 0);  // no steps to count: it only shows that the call runs
  FBusy->setTextVisible(false);
  FBusy->hide();
  FButSend = new QPushButton(languages.Text(T::MVTSendMsg), FForm);
  FButSend->setObjectName(QStringLiteral("ButSend"));
  sendRow->addWidget(FBusy, 1);
  sendRow->addWidget(FButSend);
  form->addRow(sendRow);
  connect(FButSend, &QPushButton::clicked, this, &TAboutBox::Send);
  // Labels are recoloured on every edit of the name, email and comments. The company field is
  // never checked.
  for (QLineEdit* edit : {FEdName, FEdEmail}) connect(edit, &QLineEdit::textChanged, this, &TAboutBox::CheckFields);
  connect(FMemComents, &QPlainTextEdit::textChanged, this, &TAboutBox::CheckFields);
  FForm->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FSite);
  layout->addLayout(buttons);
  layout->addWidget(FForm, 1);
  resize(420, kClosedHeight);
}

// Sent cannot run once the box is destroyed, so the cursor that Send pushed is popped here while a
// send is still pending.
TAboutBox::~TAboutBox() {
  if (FClient.Busy()) QApplication::restoreOverrideCursor();
}

bool TAboutBox::CommentsShown() const { return !FForm->isHidden(); }

void TAboutBox::ShowComments() {
  FButComents->hide();
  FForm->show();
  // Half the growth moves the top up, so the dialog grows evenly above and below: from 206 high
  // the growth is 294, and the top moves up 147.
  const int growth = kOpenHeight - height();
  setGeometry(x(), y() - growth / 2, width(), kOpenHeight);
  FEdName->setFocus();
}

void TAboutBox::CheckFields() {
  SetRed(FNameLabel, FEdName->text().isEmpty());
  SetRed(FEmailLabel, !IsValidEmail(FEdEmail->text()));
  SetRed(FComentsLabel, FMemComents->toPlainText().isEmpty());
}

void TAboutBox::Send() {
  CheckFields();
  // The first field at fault gets the focus; the red labels say the rest.
  if (FEdName->text().isEmpty()) {
    FEdName->setFocus();
    return;
  }
  if (!IsValidEmail(FEdEmail->text())) {
    FEdEmail->setFocus();
    return;
  }
  if (FMemComents->toPlainText().isEmpty()) {
    FMemComents->setFocus();
    return;
  }
  // Stays disabled until Sent, so a second click cannot start another send while one is pending.
  // After a successful send it is left disabled.
  FButSend->setEnabled(false);
  FBusy->show();
  QApplication::setOverrideCursor(Qt::BusyCursor);
  FClient.Send({FEdName->text(), FEdEmail->text(), FEdCompany->text(), FMemComents->toPlainText()});
}

void TAboutBox::Sent(bool accepted) {
  // Pops the cursor pushed in Send; each push needs exactly one pop, which is why the destructor
  // pops only while the client is busy.
  QApplication::restoreOverrideCursor();
  FBusy->hide();
  if (accepted) {
    // One message per opening of the box.
    FFrontEnd.ShowMessage(FLanguages.Text(T::MVMsgSended));
  } else {
    // Enabled again only on failure, so the user can retry the same message.
    FButSend->setEnabled(true);
    FFrontEnd.ShowError(FLanguages.Text(T::MVEMsgSended));
  }
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  // Anywhere on the site's frame underlines the link and a click opens the page.
  switch (event->type()) {
    case QEvent::Enter:
      SetUnderline(FLink, true);
      break;
    case QEvent::Leave:
      // A Leave from a label is ignored, so moving over the labels inside the frame keeps the
      // underline until the pointer leaves the frame itself.
      if (watched == FSite) SetUnderline(FLink, false);
      break;
    case QEvent::MouseButtonRelease: {
      // The page is the link's text with a fixed page path added. When OpenPage is set but fails,
      // the error message names that page.
      const QUrl page(FLink->text() + QStringLiteral("/MarvikWin.aspx"));
      if (OpenPage && !OpenPage(page)) FFrontEnd.ShowError(FLanguages.Text(T::MVENoViewer) + page.toString());
      // A release is consumed here and is not passed on to the watched widget.
      return true;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}
