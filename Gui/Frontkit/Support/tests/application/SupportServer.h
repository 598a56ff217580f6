/*
 * Gives the tests a local HTTP endpoint whose behaviour they choose and whose last request they
 * can read back. Data arriving on the socket is gathered until a request is complete, then
 * recorded, answered and finally announced through Received.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

namespace Ordane {
namespace Testing {

// A one-request-at-a-time HTTP server on 127.0.0.1 that records each request and answers it as told: with a
// status, by closing the connection, or not at all.
class SupportServer {
public:
    enum Answer { STATUS, CLOSE, HOLD };

    SupportServer()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        // A new connection starts with an empty buffer and replaces the current socket, while the
        // last recorded request stays readable. The server object owns the sockets.
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            m_buffer.clear();
            m_socket = m_server.nextPendingConnection();
            QObject::connect(m_socket, &QTcpSocket::readyRead, [this] { Read(); });
        });
    }

    // Applies to all later requests until it is called again.
    void AnswerWith(Answer answer, int status = 200)
    {
        m_answer = answer;
        m_status = status;
    }
    std::string Link() const
    {
        return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + "/support";
    }
    // Null until the first client has connected.
    QTcpSocket* Socket() const { return m_socket; }
    const QByteArray& Headers() const { return m_headers; }
    const QByteArray& Body() const { return m_body; }
    // Changes its object name each time a whole request has arrived.
    QObject& Received() { return m_received; }

    // Ignores case, as HTTP header names do, and trims the "\r" that splitting at "\n" leaves. A
    // missing header gives an empty value.
    QByteArray Header(const QByteArray& name) const
    {
        for (const QByteArray& line : m_headers.split('\n')) {
            const int colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
                return line.mid(colon + 1).trimmed();
        }
        return QByteArray();
    }

private:
    void Read()
    {
        // A request can arrive in pieces. With the headers ending at 200 and a length of 50,
        // nothing is recorded before 254 bytes are there.
        m_buffer += m_socket->readAll();
        const int end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        m_headers = m_buffer.left(end);
        const int length = Header("Content-Length").toInt();
        if (m_buffer.size() < end + 4 + length)
            return;
        m_body = m_buffer.mid(end + 4, length);
        if (m_answer == STATUS) {
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(m_status) + " Answer\r\nConnection: close\r\n";
            // The target is this same server, so a client that followed the redirect would show up
            // as another request.
            if (m_status == 302)
                reply += "Location: " + QByteArray::fromStdString(Link()) + "/elsewhere\r\n";
            // A 204 answer must not carry a Content-Length.
            if (m_status != 204)
                reply += "Content-Length: 0\r\n";
            m_socket->write(reply + "\r\n");
            m_socket->disconnectFromHost();
        } else if (m_answer == CLOSE) {
            m_socket->close();
        }
        // The name grows by one character, so the change signal fires every time, after headers
        // and body are stored.
        m_received.setObjectName(m_received.objectName() + "+");
    }

    QTcpServer m_server;
    QTcpSocket* m_socket = nullptr;
    QByteArray m_buffer;
    QByteArray m_headers;
    QByteArray m_body;
    Answer m_answer = STATUS;
    int m_status = 200;
    QObject m_received;
};

} // namespace Testing
} // namespace Ordane
