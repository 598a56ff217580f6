#pragma once

#include <QCoreApplication>

class QWidget;

namespace Ordane {
namespace Gui {

// The update check. No update feed is shipped, so there is nothing to ask: the automatic check only logs that, and
// a check the user asked for says so in an information alert. GUI thread.
class UpdateManager {
    Q_DECLARE_TR_FUNCTIONS(Ordane::Gui::UpdateManager)

public:
    UpdateManager() = delete;

    // automatic: the check after start-up, which shows nothing; otherwise the alert runs modally over window.
    static void CheckForUpdates(QWidget* window, bool automatic);
};

} // namespace Gui
} // namespace Ordane
