/*
 * Handles an update check without contacting any service: the automatic flag alone decides between
 * a log line with an early return and a modal alert over the given window.
 */
#include "Sdk/Freshness/UpdateManager.h"

#include <glog/logging.h>

#include <QMessageBox>

#include "Gui/Frontkit/Dialogs/AlertBox.h"

namespace Ordane {
namespace Gui {

void UpdateManager::CheckForUpdates(QWidget* window, bool automatic)
{
    if (automatic) {
        LOG(INFO) << "No update service is configured: the automatic update check is skipped.";
        return;
    }
    AlertBox::exec(AlertBox::Information, QString(), tr("No update service is configured."), QMessageBox::Ok,
                   window);
}

} // namespace Gui
} // namespace Ordane
