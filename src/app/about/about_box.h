#pragma once

// The about box: the program's name and version, the maker's site, and a
// form that sends a comment to the maker's feedback service. The form's
// labels turn red while a field is missing or wrong; sending shows a busy
// indicator and never blocks the window.

#include <QDialog>
#include <QUrl>
#include <functional>

#include "app/about/feedback_client.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TMVFrontEnd;
class TMVLanguages;

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // The maker's site: the link shows it; a click opens its program page.
  static const QString MakerSite;

  TAboutBox(const TMVLanguages& languages, TMVFrontEnd& frontEnd, const QUrl& endpoint, QWidget* parent);
  // A call still running is abandoned.
  ~TAboutBox() override;

  TFeedbackClient& Client() { return FClient; }
  // Opens a page in the desktop's browser; tests put their own in its place.
  std::function<bool(const QUrl&)> OpenPage;

  // ButComents: shows the form below, the window grown and kept centred.
  void ShowComments();
  // ButSend: checks the fields, then starts the call.
  void Send();
  bool CommentsShown() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Colours the labels of the fields that are missing or wrong.
  void CheckFields();
  void Sent(bool accepted);

  const TMVLanguages& FLanguages;
  TMVFrontEnd& FFrontEnd;
  TFeedbackClient FClient;
  QFrame* FSite = nullptr;  // the frame with the logo, notice and link
  QLabel* FLink = nullptr;
  QPushButton* FButComents = nullptr;
  QWidget* FForm = nullptr;
  QLabel* FNameLabel = nullptr;
  QLabel* FEmailLabel = nullptr;
  QLabel* FComentsLabel = nullptr;
  QLineEdit* FEdName = nullptr;
  QLineEdit* FEdCompany = nullptr;
  QLineEdit* FEdEmail = nullptr;
  QPlainTextEdit* FMemComents = nullptr;
  QPushButton* FButSend = nullptr;
  QProgressBar* FBusy = nullptr;
};
