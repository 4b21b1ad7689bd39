/*
 * Sends a feedback message as a SOAP 1.2 post and reports the outcome through the Finished signal.
 * Send abandons any earlier call, posts the envelope and starts a single-shot timer. Done runs on
 * the reply's finished signal, stops the timer and reports a timeout, a network error or the
 * parsed result. FReply marks a running call: Done and Abandon both clear it before they do
 * anything else.
 */
#include "app/about/feedback_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// A reserved name: the program never reaches anyone by accident before its
// maker names the real service in "program.ini".
const QString TFeedbackClient::DefaultEndpoint = QStringLiteral("https://www.marvik.example/PrgFeedBack.asmx");
const QString TFeedbackClient::ServiceNamespace = QStringLiteral("http://www.marvik.example/");

TFeedbackClient::TFeedbackClient(QObject* parent)
    : QObject(parent), FNetwork(new QNetworkAccessManager(this)), FEndpoint(DefaultEndpoint) {
  FTimer.setSingleShot(true);
  // Aborting makes the reply emit finished, and FTimedOut lets Done report the timeout instead of
  // the abort's error.
  connect(&FTimer, &QTimer::timeout, this, [this] {
    FTimedOut = true;
    if (FReply) FReply->abort();
  });
}

TFeedbackClient::~TFeedbackClient() { Abandon(); }

QByteArray TFeedbackClient::Envelope(const TFeedbackMessage& message) {
  QByteArray body;
  QXmlStreamWriter xml(&body);
  xml.writeStartDocument();
  const QString soap = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
  xml.writeNamespace(soap, QStringLiteral("soap12"));
  xml.writeStartElement(soap, QStringLiteral("Envelope"));
  xml.writeStartElement(soap, QStringLiteral("Body"));
  xml.writeDefaultNamespace(ServiceNamespace);
  xml.writeStartElement(ServiceNamespace, QStringLiteral("EnviaForm"));
  xml.writeTextElement(ServiceNamespace, QStringLiteral("Name"), message.Name);
  xml.writeTextElement(ServiceNamespace, QStringLiteral("Email"), message.Email);
  xml.writeTextElement(ServiceNamespace, QStringLiteral("Company"), message.Company);
  xml.writeTextElement(ServiceNamespace, QStringLiteral("Coment"), message.Coment);
  xml.writeTextElement(ServiceNamespace, QStringLiteral("Tipo"), QString::number(MessageKind));
  // Ending the document also closes EnviaForm, Body and Envelope, which are still open.
  xml.writeEndDocument();
  return body;
}

int TFeedbackClient::Result(const QByteArray& response) {
  QXmlStreamReader xml(response);
  while (!xml.atEnd()) {
    // Only the first EnviaFormResult element counts, wherever it sits; text that is not an
    // integer, such as "ok", gives -1.
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("EnviaFormResult")) {
      bool ok = false;
      const int result = xml.readElementText().trimmed().toInt(&ok);
      return ok ? result : -1;
    }
  }
  return -1;
}

void TFeedbackClient::Send(const TFeedbackMessage& message) {
  Abandon();
  QNetworkRequest request(FEndpoint);
  // SOAP 1.2 carries the action in the content type.
  request.setHeader(
      QNetworkRequest::ContentTypeHeader,
      QStringLiteral("application/soap+xml; charset=utf-8; action=\"%1EnviaForm\"").arg(ServiceNamespace));
  FTimedOut = false;
  FReply = FNetwork->post(request, Envelope(message));
  connect(FReply, &QNetworkReply::finished, this, &TFeedbackClient::Done);
  FTimer.start(FTimeoutMs);
}

void TFeedbackClient::Done() {
  QNetworkReply* reply = FReply;
  if (!reply) return;
  FTimer.stop();
  FReply = nullptr;
  // Deleted later rather than now, because Done runs inside the reply's own finished signal.
  reply->deleteLater();
  if (FTimedOut) {
    emit Finished(false, QStringLiteral("No answer from %1").arg(FEndpoint.toString()));
    return;
  }
  // A SOAP fault comes with an error status; its text is the reason.
  if (reply->error() != QNetworkReply::NoError) {
    emit Finished(false, reply->errorString());
    return;
  }
  const int result = Result(reply->readAll());
  // Any other number is a failure that names it, including -1 for a body without a result.
  emit Finished(result == Accepted,
                result == Accepted ? QString() : QStringLiteral("The service answered %1").arg(result));
}

void TFeedbackClient::Abandon() {
  FTimer.stop();
  if (!FReply) return;
  QNetworkReply* reply = FReply;
  FReply = nullptr;
  // Disconnected before the abort, so its finished signal never reaches Done and an abandoned call
  // emits no Finished.
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
}
