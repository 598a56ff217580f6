#pragma once

#include <QString>

// One support request as the user filled it in.
struct FeedbackPacket {
    QString email;
    QString username;
    QString description;
    QString attachment; // path of the file sent as the attachment part; may be empty
    int reason = 0;     // Ordane::Gui::HelpMeDialog::Reason
};
