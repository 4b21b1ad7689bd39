// The about box and its feedback call: the e-mail check, the SOAP call
// against a service on the loopback interface that answers, fails or never
// answers, and the form as the user fills it in.

#include "app/about/about_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "app/about/about_commands.h"
#include "app/about/email_check.h"
#include "main_window_fixture.h"
#include "platform/ini_file.h"
#include "support/test_support.h"

namespace {
// A feedback service on 127.0.0.1: it answers every complete request with
// Status and Body, or, when Status is empty, keeps the connection open and
// never answers.
class TLocalService : public QObject {
 public:
  // Listening without a port lets the system pick a free one on the loopback address, and Url
  // reads it back. Each new connection's data goes to Read, which answers once the request is
  // complete.
  TLocalService(QByteArray status, QByteArray body) : FStatus(std::move(status)), FBody(std::move(body)) {
    EXPECT_TRUE(FServer.listen(QHostAddress::LocalHost));
    connect(&FServer, &QTcpServer::newConnection, this, [this] {
      // The pending socket is a child of FServer, so it is freed together with the service.
      QTcpSocket* socket = FServer.nextPendingConnection();
      // Every readyRead on this socket appends to Request, so a request that arrives in several
      // pieces is put back together before it is answered.
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
    });
  }
  // The path is the one the client's request line is checked against below; the port is the one
  // listen chose.
  QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/PrgFeedBack.asmx").arg(FServer.serverPort())); }
  // Raw bytes of everything received, headers and body, kept for the tests to inspect after the
  // call ends.
  QByteArray Request;

 private:
  // Waits first for the blank line that ends the headers, then for Content-Length body bytes, and
  // only then writes one response and closes. A silent service (empty status) always returns here,
  // so only the client's time limit can end the call.
  void Read(QTcpSocket* socket) {
    Request += socket->readAll();
    const qsizetype end = Request.indexOf("\r\n\r\n");
    if (end < 0 || FStatus.isEmpty()) return;
    // The header name is found case-insensitively by searching a lowercased copy; the offsets
    // still fit Request because lowercasing keeps the length.
    const qsizetype at = Request.toLower().indexOf("content-length:");
    // 15 is the length of "content-length:", and the value runs to the end of that header line.
    // Example: "Content-Length: 42\r\n" at offset a gives mid(a + 15, 3) = " 42", which trims to
    // 42. Without the header the length is 0.
    const qsizetype length = at < 0 ? 0 : Request.mid(at + 15, Request.indexOf("\r\n", at) - at - 15).trimmed().toInt();
    // The body begins after the 4 bytes of the blank line; until all of it has arrived, wait for
    // the next readyRead.
    if (Request.size() < end + 4 + length) return;
    // Content-Length and Connection: close tell the client where the answer ends;
    // disconnectFromHost closes once the pending bytes are written.
    socket->write("HTTP/1.1 " + FStatus + "\r\nContent-Type: application/soap+xml; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(FBody.size()) + "\r\nConnection: close\r\n\r\n" + FBody);
    socket->disconnectFromHost();
  }

  QTcpServer FServer;
  QByteArray FStatus;
  QByteArray FBody;
};

// A SOAP 1.2 envelope whose EnviaFormResult carries the given text; the tests expect "2" to count
// as accepted and "0" as refused.
QByteArray Answer(const char* result) {
  return QByteArray(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
             "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><EnviaFormResponse "
             "xmlns=\"http://www.marvik.example/\"><EnviaFormResult>") +
         result + "</EnviaFormResult></EnviaFormResponse></soap:Body></soap:Envelope>";
}

// A SOAP Receiver fault, sent with a 500 status in the error cases.
const QByteArray kFault =
    "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
    "<soap:Fault><soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code></soap:Fault></soap:Body>"
    "</soap:Envelope>";

TEST(EmailCheck, Addresses) {
  // Each row carries its own __LINE__ so that a failing expectation names its table row.
  const struct {
    int Line;
    const char* Address;
    bool Valid;
  } cases[] = {
      {__LINE__, "ab@c.d", true},
      {__LINE__, "ab@cd", false},          // one sub-domain
      {__LINE__, "ab.@c.d", false},        // a period before the at sign
      {__LINE__, "ab@c-.d", false},        // a hyphen before a period
      {__LINE__, "ab@c--x.d", true},       // inner hyphens
      {__LINE__, "ab@1c.d", false},        // a sub-domain starting with a digit
      {__LINE__, "\"a\\\"b\"@c.d", true},  // an escaped quote in quoted text
      {__LINE__, "first.last@mail.example.com", true},
      {__LINE__, "", false},
      {__LINE__, "a b@c.d", false},
      {__LINE__, "ab@c.d.", false},
  };
  // Each UTF-8 literal is turned into a QString first, and the row's line number is streamed into
  // any failure.
  for (const auto& c : cases) EXPECT_EQ(IsValidEmail(QString::fromUtf8(c.Address)), c.Valid) << c.Line;
}

TEST(FeedbackClient, AnswersErrorsAndSilenceEachEndTheCallOnce) {
  const struct {
    int Line;
    QByteArray Status;
    QByteArray Body;
    bool Accepted;
  } cases[] = {
      {__LINE__, "200 OK", Answer("2"), true},       {__LINE__, "200 OK", Answer("0"), false},
      {__LINE__, "200 OK", "not xml at all", false}, {__LINE__, "500 Internal Server Error", kFault, false},
      {__LINE__, QByteArray(), QByteArray(), false},  // never answers: ended by the time limit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    // A new service and client for each case, so Request holds only this case's bytes.
    TLocalService service(c.Status, c.Body);
    TFeedbackClient client;
    client.SetEndpoint(service.Url());
    // The silent case gets a 300 ms limit so it ends quickly; the others get 10 s, the same as the
    // spy's wait, which is ample for a loopback answer.
    client.SetTimeout(c.Status.isEmpty() ? 300 : 10000);
    // Attached before Send, so a Finished emitted at any point afterwards is counted.
    QSignalSpy finished(&client, &TFeedbackClient::Finished);
    client.Send({QStringLiteral("Ana & Bo"), QStringLiteral("ana@bo.example"), QStringLiteral("Bo <Ltd>"),
                 QStringLiteral("Hello")});
    // Busy right after Send shows the call is asynchronous; its result arrives only through the
    // event loop that finished.wait runs.
    EXPECT_TRUE(client.Busy());
    ASSERT_TRUE(finished.wait(10000));
    // Exactly one Finished per call, whether it ends by an answer, an HTTP error, unreadable XML
    // or the time limit.
    ASSERT_EQ(finished.size(), 1);
    // The first argument of the single emission is the accepted flag.
    EXPECT_EQ(finished.front().front().toBool(), c.Accepted);
    EXPECT_FALSE(client.Busy());
    // The request is checked in every case, silent ones too, because the service records the bytes
    // before it decides whether to answer.
    EXPECT_TRUE(service.Request.startsWith("POST /PrgFeedBack.asmx HTTP/1.1\r\n"));
    EXPECT_TRUE(service.Request.contains(
        "Content-Type: application/soap+xml; charset=utf-8; action=\"http://www.marvik.example/EnviaForm\""));
    // Form values are XML-escaped: & becomes &amp;, and < and > become &lt; and &gt;. Every
    // request must also carry Tipo 6.
    for (const char* part : {"<Name>Ana &amp; Bo</Name>", "<Email>ana@bo.example</Email>",
                             "<Company>Bo &lt;Ltd&gt;</Company>", "<Coment>Hello</Coment>", "<Tipo>6</Tipo>"})
      EXPECT_TRUE(service.Request.contains(part)) << part;
  }
}

class AboutBoxTest : public MainWindowTest {
 protected:
  // Looks up a child widget by object name and records a failure without stopping the test when it
  // is missing; the caller then gets nullptr.
  template <class W>
  W* Find(TAboutBox& box, const char* name) {
    auto* widget = box.findChild<W*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // A label counts as marked only when its WindowText colour is exactly pure red.
  static bool Red(const QLabel* label) { return label->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }
  // Finds the label whose buddy is the named field by searching that field's parent; returns
  // nullptr when no label points at it.
  QLabel* LabelOf(TAboutBox& box, const char* field) {
    auto* form = Find<QWidget>(box, field)->parentWidget();
    for (QLabel* label : form->findChildren<QLabel*>())
      if (label->buddy() == Find<QWidget>(box, field)) return label;
    return nullptr;
  }
};

TEST_F(AboutBoxTest, TheFormPointsAtWhatIsMissingAndSendsOnce) {
  TLocalService service("200 OK", Answer("2"));
  TAboutBox box(Window->Languages(), Window->FrontEnd(), service.Url(), Window.get());
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  // The comment part starts hidden; its button opens it and the box grows to 500 pixels high.
  EXPECT_FALSE(box.CommentsShown());
  Find<QPushButton>(box, "ButComents")->click();
  EXPECT_TRUE(box.CommentsShown());
  EXPECT_EQ(box.height(), 500);

  auto* send = Find<QPushButton>(box, "ButSend");
  // Sending an empty form marks the labels of all three required fields instead of calling the
  // service.
  send->click();
  EXPECT_TRUE(Red(LabelOf(box, "EdName")));
  EXPECT_TRUE(Red(LabelOf(box, "EdEmail")));
  EXPECT_TRUE(Red(LabelOf(box, "MemComents")));
  QTest::keyClicks(Find<QLineEdit>(box, "EdName"), QStringLiteral("Ana"));
  // ana@bo has only one sub-domain, which IsValidEmail refuses (see the ab@cd case). The e-mail
  // label therefore stays red, while the name label clears as soon as text is typed.
  QTest::keyClicks(Find<QLineEdit>(box, "EdEmail"), QStringLiteral("ana@bo"));
  Find<QPlainTextEdit>(box, "MemComents")->setPlainText(QStringLiteral("Nice labels"));
  EXPECT_FALSE(Red(LabelOf(box, "EdName")));
  EXPECT_TRUE(Red(LabelOf(box, "EdEmail")));
  // A refused form sends nothing and puts the focus on the faulty e-mail field.
  send->click();
  EXPECT_TRUE(service.Request.isEmpty());
  EXPECT_TRUE(Find<QLineEdit>(box, "EdEmail")->hasFocus());

  QTest::keyClicks(Find<QLineEdit>(box, "EdEmail"), QStringLiteral(".example"));
  EXPECT_FALSE(Red(LabelOf(box, "EdEmail")));
  send->click();
  // While the call runs, the send button is disabled and the progress bar is shown.
  EXPECT_FALSE(send->isEnabled());
  EXPECT_TRUE(Find<QProgressBar>(box, "Busy")->isVisible());
  SaveTestImage(box.grab().toImage(), QStringLiteral("about_box"));
  // Waits for the success message. The button stays disabled afterwards, so the same form is sent
  // only once.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Prompts->Messages.isEmpty(); }, 10000));
  EXPECT_EQ(Prompts->Messages, QStringList{QStringLiteral("Message sended")});
  EXPECT_FALSE(send->isEnabled());
  EXPECT_FALSE(Find<QProgressBar>(box, "Busy")->isVisible());
  EXPECT_TRUE(service.Request.contains("<Coment>Nice labels</Coment>"));
}

TEST_F(AboutBoxTest, TheSiteOpensOnAClickOrTheUserLearnsWhyNot) {
  // An empty endpoint is enough here because no feedback call is made.
  TAboutBox box(Window->Languages(), Window->FrontEnd(), QString(), Window.get());
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QList<QUrl> opened;
  bool viewer = true;
  // OpenPage is replaced so that no real viewer starts; its result tells whether a program could
  // show the page.
  box.OpenPage = [&](const QUrl& page) {
    opened << page;
    return viewer;
  };
  QWidget* site = nullptr;
  // The clickable area is the parent of the label that shows the maker site address.
  for (QLabel* label : box.findChildren<QLabel*>())
    if (label->text() == TAboutBox::MakerSite) site = label->parentWidget();
  ASSERT_NE(site, nullptr);
  QTest::mouseClick(site, Qt::LeftButton);
  // The second click finds no viewer: the page is still requested, and the user gets a single
  // error that names it.
  viewer = false;
  QTest::mouseClick(site, Qt::LeftButton);
  const QString page = TAboutBox::MakerSite + QStringLiteral("/MarvikWin.aspx");
  EXPECT_EQ(opened, (QList<QUrl>{QUrl(page), QUrl(page)}));
  EXPECT_EQ(Prompts->Errors, QStringList{QStringLiteral("No program is installed that can show ") + page});
}

// The service answers 500 with a fault: the user sees one error, and the send button is enabled
// again for another try.
TEST_F(AboutBoxTest, AFailedCallLetsTheUserSendAgain) {
  TLocalService service("500 Internal Server Error", kFault);
  TAboutBox box(Window->Languages(), Window->FrontEnd(), service.Url(), Window.get());
  // ShowComments and Send are called directly, without showing the box or clicking.
  box.ShowComments();
  Find<QLineEdit>(box, "EdName")->setText(QStringLiteral("Ana"));
  Find<QLineEdit>(box, "EdEmail")->setText(QStringLiteral("ana@bo.example"));
  Find<QPlainTextEdit>(box, "MemComents")->setPlainText(QStringLiteral("Hello"));
  box.Send();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Prompts->Errors.isEmpty(); }, 10000));
  EXPECT_EQ(Prompts->Errors, QStringList{QStringLiteral("Error sending message")});
  EXPECT_TRUE(Find<QPushButton>(box, "ButSend")->isEnabled());
}

// Each case writes or deletes the Endpoint key in the program's options file, saves the file and
// reads the endpoint the commands use. A missing key, a scheme other than http or https, or text
// that is no address falls back to the default.
TEST_F(AboutBoxTest, TheEndpointComesFromTheOptionsFile) {
  auto* commands = Window->findChild<TAboutCommands*>();
  ASSERT_NE(commands, nullptr);
  const struct {
    int Line;
    const char* Written;
    const char* Used;
  } cases[] = {
      {__LINE__, nullptr, "https://www.marvik.example/PrgFeedBack.asmx"},
      {__LINE__, "http://127.0.0.1:8080/PrgFeedBack.asmx", "http://127.0.0.1:8080/PrgFeedBack.asmx"},
      {__LINE__, "https://feedback.example.org/PrgFeedBack.asmx", "https://feedback.example.org/PrgFeedBack.asmx"},
      {__LINE__, "ftp://files.example.org/x", "https://www.marvik.example/PrgFeedBack.asmx"},
      {__LINE__, "not an address", "https://www.marvik.example/PrgFeedBack.asmx"},
  };
  for (const auto& c : cases) {
    TIniFile ini(Folders().ProgramIni);
    if (c.Written)
      ini.WriteString(QStringLiteral("feedback"), QStringLiteral("Endpoint"), QLatin1String(c.Written));
    else
      ini.DeleteKey(QStringLiteral("feedback"), QStringLiteral("Endpoint"));
    // The test treats an empty result from Save as success.
    ASSERT_TRUE(ini.Save(Folders().ProgramIni).isEmpty());
    // The same commands object gives a different URL in each case, so the endpoint is read from
    // the file on every call.
    EXPECT_EQ(commands->FeedbackEndpoint().toString(), QLatin1String(c.Used)) << c.Line;
  }
}
}  // namespace
