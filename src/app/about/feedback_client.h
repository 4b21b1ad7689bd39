#pragma once

// The call of the maker's feedback web service: one SOAP 1.2 request,
// operation EnviaForm, sent without blocking the window. Qt's network
// layer does the transfer off the user-interface thread; the answer comes
// back as one Finished signal, also when the service fails or does not
// answer within the time limit.

#include <QObject>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

struct TFeedbackMessage {
  QString Name;
  QString Email;
  QString Company;
  QString Coment;
};

class TFeedbackClient : public QObject {
  Q_OBJECT

 public:
  // The service's own address, used when "program.ini" names none.
  static const QString DefaultEndpoint;
  // The service's namespace: it starts every element and SOAP action.
  static const QString ServiceNamespace;
  static constexpr int DefaultTimeoutMs = 15000;
  // Tipo of every message the program sends.
  static constexpr int MessageKind = 6;
  // The service's result for an accepted message.
  static constexpr int Accepted = 2;

  explicit TFeedbackClient(QObject* parent = nullptr);
  ~TFeedbackClient() override;

  void SetEndpoint(const QUrl& endpoint) { FEndpoint = endpoint; }
  const QUrl& Endpoint() const { return FEndpoint; }
  void SetTimeout(int milliseconds) { FTimeoutMs = milliseconds; }
  bool Busy() const { return FReply != nullptr; }

  // Starts the call; a call still running is abandoned first.
  void Send(const TFeedbackMessage& message);
  // The request body for message.
  static QByteArray Envelope(const TFeedbackMessage& message);
  // EnviaFormResult of a response body; -1 when it has none.
  static int Result(const QByteArray& response);

 signals:
  // accepted: the service answered 2. Otherwise error says why.
  void Finished(bool accepted, const QString& error);

 private:
  void Done();
  void Abandon();

  QNetworkAccessManager* FNetwork;
  QNetworkReply* FReply = nullptr;
  QTimer FTimer;
  QUrl FEndpoint;
  int FTimeoutMs = DefaultTimeoutMs;
  bool FTimedOut = false;
};
