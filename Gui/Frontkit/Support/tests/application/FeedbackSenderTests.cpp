/*
 * Runs FeedbackSender against a real local HTTP server and checks both the bytes it posts and the
 * outcome it reports. The fixture sets up an Application whose customization carries the support
 * link, and Send drives one request from packet to Finished signal. The server keeps the request,
 * so a test first sends and then reads headers and body back from it. UseLink has to come before
 * sending, because the link reaches the sender through the application's customization. The
 * failure tests cover refused answers, a closed port, a missing link and a sender destroyed while
 * it waits.
 */
#include <memory>
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <QFile>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/SettingsManager.h"
#include "Gui/Frontkit/Support/FeedbackSender.h"
#include "Gui/Frontkit/Support/tests/application/SupportServer.h"
#include "Gui/Frontkit/tests/SettingsTestSupport.h"
#include "Gui/Frontkit/tests/TestCustomizationManager.h"
#include "Gui/Frontkit/tests/application/FixedLocaleLookAndFeel.h"
#include "Gui/Frontkit/tests/application/ProgramArguments.h"

using namespace Ordane::Gui;
using Ordane::Testing::SupportServer;

namespace {

// An upper limit in milliseconds. A wait returns as soon as its signal arrives, so a passing test
// does not spend this time.
const int kWaitMs = 10000;

class FeedbackSenderTest : public ::testing::Test {
protected:
    FeedbackSenderTest()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        m_application.SetSettingsManager(boost::make_shared<SettingsManager>(Ordane::Testing::NewSettingsName(),
                                                                             Ordane::Testing::kOrganisation));
        m_application.SetLookAndFeelManager(boost::make_shared<Ordane::Testing::FixedLocaleLookAndFeel>("en_US"));
    }

    // The support link the sender finds; without a link the customization has no URL_FEEDBACK at all.
    void UseLink(const std::string& link)
    {
        const std::string text = link.empty() ? std::string() : "URL_FEEDBACK=" + link + "\n";
        auto customization = boost::make_shared<Ordane::Testing::TestCustomizationManager>(
            Ordane::Testing::WriteCustomization("customization", "PRODUCT_NAME=Reel\n" + text, ""));
        // The settings are loaded before the application gets the manager, so the sender finds a
        // complete customization.
        customization->InitSettings();
        m_application.SetCustomizationManager(customization);
    }

    // Sends the packet and expects exactly one Finished; returns its value.
    bool Send(const FeedbackPacket& packet)
    {
        FeedbackSender sender;
        QSignalSpy finished(&sender, &FeedbackSender::Finished);
        sender.SendFeedback(packet);
        // The spy's wait counts emissions made while it runs. An outcome emitted directly inside
        // SendFeedback would therefore time out here: even a missing link has to be reported
        // later, from the event loop.
        EXPECT_TRUE(finished.wait(kWaitMs));
        // Let the reply's own clean-up run so that a late second outcome would show.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(finished.count(), 1);
        // The expectations above do not stop the function, so after a timeout the list can be
        // empty and must not be read.
        return !finished.isEmpty() && finished.first().first().toBool();
    }

    // A valid packet without an attachment, for tests in which the answer matters and the content
    // does not.
    static FeedbackPacket Packet()
    {
        FeedbackPacket packet;
        packet.username = "Ann";
        packet.email = "ann@example.org";
        packet.description = "It stops.";
        packet.reason = 1;
        return packet;
    }

    // The application is declared first because the server's sockets need it: it is constructed
    // before them and destroyed after them.
    Ordane::Gui::Application m_application{g_argc, g_argv};
    SupportServer m_server;
};

// Builds the exact body expected for one packet by filling a template. The boundary is taken from
// the request itself, since the test cannot predict it.
QByteArray ExpectedBody(const QByteArray& boundary, const char* username, const char* email, const char* description,
                        const char* reason, const QByteArray& attachment)
{
    QByteArray body = "--B\r\nContent-Disposition: form-data; name=\"username\"\r\n\r\nU\r\n"
                      "--B\r\nContent-Disposition: form-data; name=\"email\"\r\n\r\nE\r\n"
                      "--B\r\nContent-Disposition: form-data; name=\"description\"\r\n\r\nD\r\n"
                      "--B\r\nContent-Disposition: form-data; name=\"reason\"\r\n\r\nR\r\n"
                      "--B\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: binary\r\n\r\n"
                      "A\r\n--B--";
    // The single capital letters above stand for the values; none of the fixed text contains them alone.
    const std::pair<QByteArray, QByteArray> values[] = {
        {"\r\nU\r\n", QByteArray("\r\n") + username + "\r\n"},   {"\r\nE\r\n", QByteArray("\r\n") + email + "\r\n"},
        {"\r\nD\r\n", QByteArray("\r\n") + description + "\r\n"}, {"\r\nR\r\n", QByteArray("\r\n") + reason + "\r\n"},
        {"\r\nA\r\n", "\r\n" + attachment + "\r\n"},              {"--B", "--" + boundary},
    };
    // The replacements run in order over the whole body, so a value inserted early is searched
    // again by the later ones. A new case must not contain a later placeholder, such as a line
    // holding just "A", or "--B". The boundary comes last and replaces the delimiter in front of
    // each part as well as the closing one.
    for (const auto& value : values)
        body.replace(value.first, value.second);
    return body;
}

} // namespace

TEST_F(FeedbackSenderTest, PostsTheWholeFormAsUtf8)
{
    UseLink(m_server.Link());
    // The bytes are chosen to upset text handling: a zero byte, a line break followed by two
    // dashes as in a delimiter, and a byte that is not valid UTF-8. The length 9 is given because
    // the zero would end the string at once, and the literal is split because "e" would otherwise
    // be read as part of the hex escape.
    const QByteArray binary("\0\r\n--\xFF" "end", 9);
    const QString attachmentPath = QString::fromStdString(Ordane::Testing::CaseFolder("attachment") + "/data.bin");
    QFile file(attachmentPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(binary);
    file.close();

    // The "ascii" case names a file that does not exist: the form is still sent and succeeds, with
    // an empty attachment part.
    const struct {
        const char* name;
        const char* username;
        const char* email;
        const char* description;
        int reason;
        QString attachment;
        const char* reasonText;
        QByteArray attachmentBytes;
    } cases[] = {
        {"empty", "", "", "", 0, QString(), "0", QByteArray()},
        {"ascii", "John Smith", "john@example.org", "Crashes at start.\nTwice.", 3, "/nonexistent/file", "3",
         QByteArray()},
        {"accented", "Jos\xC3\xA9 M\xC3\xBCller", "jose@example.org", "\xC3\x87" "a ne marche pas", 2, QString(), "2",
         QByteArray()},
        {"cyrillic", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "ivan@example.ru",
         "\xD0\x9D\xD0\xB5 \xD1\x80\xD0\xB0\xD0\xB1\xD0\xBE\xD1\x82\xD0\xB0\xD0\xB5\xD1\x82", 1, QString(), "1",
         QByteArray()},
        {"negative reason", "Ann", "ann@example.org", "x", -7, QString(), "-7", QByteArray()},
        {"binary attachment", "Ann", "ann@example.org", "see file", 4, attachmentPath, "4", binary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FeedbackPacket packet;
        packet.username = QString::fromUtf8(c.username);
        packet.email = QString::fromUtf8(c.email);
        packet.description = QString::fromUtf8(c.description);
        packet.reason = c.reason;
        packet.attachment = c.attachment;
        EXPECT_TRUE(Send(packet));

        EXPECT_TRUE(m_server.Headers().startsWith("POST /support HTTP/1.1\r\n"));
        const QByteArray contentType = m_server.Header("Content-Type");
        const QByteArray prefix = "multipart/form-data; boundary=\"";
        ASSERT_TRUE(contentType.startsWith(prefix) && contentType.endsWith("\"")) << contentType.constData();
        // Cuts out what stands between the quotes. The prefix has 31 characters, so a header of 44
        // leaves 44 - 31 - 1 = 12 digits.
        const QByteArray boundary = contentType.mid(prefix.size(), contentType.size() - prefix.size() - 1);
        EXPECT_GE(boundary.size(), 8);
        EXPECT_LE(boundary.size(), 80);
        for (char digit : boundary)
            EXPECT_TRUE(digit >= '0' && digit <= '9') << boundary.constData();
        EXPECT_EQ(m_server.Header("Content-Length").toInt(), m_server.Body().size());
        EXPECT_EQ(m_server.Body(),
                  ExpectedBody(boundary, c.username, c.email, c.description, c.reasonText, c.attachmentBytes));
    }
}

TEST_F(FeedbackSenderTest, OnlyA2xxAnswerIsSuccess)
{
    UseLink(m_server.Link());
    const struct {
        SupportServer::Answer answer;
        int status;
        bool success;
    } cases[] = {
        {SupportServer::STATUS, 200, true},  {SupportServer::STATUS, 204, true},
        {SupportServer::STATUS, 302, false}, {SupportServer::STATUS, 404, false},
        {SupportServer::STATUS, 500, false}, {SupportServer::CLOSE, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        m_server.AnswerWith(c.answer, c.status);
        // The server changes the object name once per complete request, so the spy's count is the
        // number of requests.
        QSignalSpy received(&m_server.Received(), &QObject::objectNameChanged);
        EXPECT_EQ(Send(Packet()), c.success);
        // A redirect is not followed: the one request is all the server sees. (Qt itself sends a request
        // again once when the connection closed unanswered.)
        if (c.answer == SupportServer::STATUS) {
            EXPECT_EQ(received.count(), 1);
        }
    }
}

TEST_F(FeedbackSenderTest, AClosedPortFails)
{
    // Listening lets the system pick a free port. The number is read before closing, since a
    // closed server reports port 0, and afterwards nothing accepts connections there.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    UseLink("http://127.0.0.1:" + std::to_string(port) + "/support");
    EXPECT_FALSE(Send(Packet()));
}

TEST_F(FeedbackSenderTest, AMissingLinkFails)
{
    UseLink("");
    EXPECT_FALSE(Send(Packet()));
}

TEST_F(FeedbackSenderTest, DestroyingTheSenderMidRequestEndsItSilently)
{
    UseLink(m_server.Link());
    m_server.AnswerWith(SupportServer::HOLD);
    auto sender = std::make_unique<FeedbackSender>();
    QSignalSpy finished(sender.get(), &FeedbackSender::Finished);
    QSignalSpy received(&m_server.Received(), &QObject::objectNameChanged);
    sender->SendFeedback(Packet());
    // The request must have arrived before the sender goes, or the test would not cover a pending
    // reply. It also ensures that the server has a socket to watch below.
    ASSERT_TRUE(received.wait(kWaitMs));

    // The server holds its answer, so the connection can end here just because the client side
    // drops it. That shows the request was aborted and not left running.
    QSignalSpy disconnected(m_server.Socket(), &QTcpSocket::disconnected);
    sender.reset();
    EXPECT_TRUE(disconnected.wait(kWaitMs));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
}
