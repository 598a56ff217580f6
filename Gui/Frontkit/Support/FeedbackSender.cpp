/*
 * Turns one filled-in request into a single multipart POST and reports its outcome by signal.
 * SendFeedback reads the attachment, picks a boundary, builds the whole body in memory and posts
 * it, then returns while the upload runs. The reply later comes back through onError or
 * onFinished, which share the work so that one request gives one Finished.
 */
#include "Gui/Frontkit/Support/FeedbackSender.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrl>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Sdk/Paneline/ILinksManager.h"

using Ordane::Gui::CheckConnection;

namespace {

// Being a QByteArray, it also lets a plain literal stand on the left of a plus, as in Body; two
// char pointers could not be added.
const QByteArray CRLF("\r\n");

QByteArray ReadAttachment(const QString& path)
{
    // No path and an unreadable file both give empty data, so the request still goes out, only
    // without an attachment.
    if (path.isEmpty())
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Eight random numbers of 0..2^31-1 in decimal, run together.
QByteArray RandomBoundary()
{
    QByteArray boundary;
    for (int i = 0; i < 8; ++i)
        boundary += QByteArray::number(QRandomGenerator::system()->bounded(2147483648u));
    return boundary;
}

// Expects values in the order of names, four of them. Each part is the boundary line, its headers,
// an empty line and the content; the attachment part is written even when it is empty. The final
// boundary carries two more dashes, which tell the server that no part follows.
QByteArray Body(const QByteArray& boundary, const QList<QByteArray>& values, const QByteArray& attachment)
{
    static const char* const names[] = {"username", "email", "description", "reason"};
    QByteArray body;
    for (int i = 0; i < 4; ++i) {
        body += "--" + boundary + CRLF;
        body += QByteArray("Content-Disposition: form-data; name=\"") + names[i] + "\"" + CRLF + CRLF;
        body += values[i] + CRLF;
    }
    body += "--" + boundary + CRLF;
    body += "Content-Type: application/octet-stream" + CRLF;
    body += "Content-Transfer-Encoding: binary" + CRLF + CRLF;
    body += attachment + CRLF;
    body += "--" + boundary + "--";
    return body;
}

QUrl FeedbackUrl()
{
    auto* application = qobject_cast<Ordane::Gui::Application*>(QCoreApplication::instance());
    if (!application)
        return QUrl();
    return QUrl(QString::fromStdString(application->GetUrl(Ordane::Gui::ILinksManager::URL_FEEDBACK, "")));
}

} // namespace

FeedbackSender::FeedbackSender(QObject* parent) : QObject(parent), m_manager(new QNetworkAccessManager(this)) {}

void FeedbackSender::SendFeedback(FeedbackPacket packet)
{
    const QList<QByteArray> values = {packet.username.toUtf8(), packet.email.toUtf8(), packet.description.toUtf8(),
                                      QByteArray::number(packet.reason)};
    const QByteArray attachment = ReadAttachment(packet.attachment);
    // A boundary found inside a value or the attachment would cut the part short.
    QByteArray boundary;
    // Starts as true so that the first boundary is drawn; a later round happens only after a
    // clash.
    bool clashes = true;
    while (clashes) {
        boundary = RandomBoundary();
        clashes = attachment.contains(boundary);
        for (const QByteArray& value : values)
            clashes = clashes || value.contains(boundary);
    }
    const QByteArray body = Body(boundary, values, attachment);

    QNetworkRequest request(FeedbackUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArray("multipart/form-data; boundary=\"") + boundary + "\"");
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    // A redirected POST is resent as a GET without the form: the request would be lost yet look sent.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The limit runs while no bytes move, not over the whole upload. When it expires, the transfer
    // is aborted and ends in onError.
    request.setTransferTimeout(TRANSFER_TIMEOUT_MS);

    // The reply works through the event loop, so connecting after the post still comes in time for
    // its signals.
    QNetworkReply* reply = m_manager->post(request, body);
    CheckConnection(connect(reply, &QNetworkReply::errorOccurred, this, &FeedbackSender::onError),
                    "QNetworkReply::errorOccurred to FeedbackSender::onError");
    CheckConnection(connect(reply, &QNetworkReply::finished, this, &FeedbackSender::onFinished),
                    "QNetworkReply::finished to FeedbackSender::onFinished");
    // deleteLater waits for the event loop, so the reply is still alive while onFinished reads it.
    CheckConnection(connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater),
                    "QNetworkReply::finished to QNetworkReply::deleteLater");
}

void FeedbackSender::onFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    // A reply with an error was reported by onError.
    if (reply->error() != QNetworkReply::NoError)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect arrives here without an error, since it is not followed: 302 lies outside 200 to
    // 299 and counts as failure. So does a reply without a status, which reads as 0.
    emit Finished(status >= 200 && status < 300);
}

void FeedbackSender::onError(QNetworkReply::NetworkError)
{
    // The reply still emits finished after this; onFinished then sees the error and stays silent.
    emit Finished(false);
}
