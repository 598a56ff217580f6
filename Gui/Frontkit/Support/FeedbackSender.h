#pragma once

#include <QNetworkReply>
#include <QObject>

#include "Gui/Frontkit/Support/FeedbackPacket.h"

class QNetworkAccessManager;

// Posts support requests to the support link as multipart forms. Each SendFeedback ends in exactly one Finished,
// unless the sender is destroyed first.
class FeedbackSender : public QObject {
    Q_OBJECT
public:
    explicit FeedbackSender(QObject* parent = nullptr);

    void SendFeedback(FeedbackPacket packet);

    // Generous for a small form on a slow line, yet a stalled server cannot keep the dialog waiting for ever.
    static constexpr int TRANSFER_TIMEOUT_MS = 60000;

signals:
    void Finished(bool success);

private slots:
    void onFinished();
    void onError(QNetworkReply::NetworkError code);

private:
    // A pointer so that the manager, and any reply still running, goes only after Qt has cut this object's
    // connections: a member object would die while its replies can still call into a half-destroyed sender.
    QNetworkAccessManager* m_manager;
};
