/*
 * Runs a step and turns whatever it throws into a log entry and a false result.
 */
#include "Gui/Frontkit/Base/SlotGuard.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Ordane {
namespace Gui {

bool GuardSlot(const char* owner, const char* what, const std::function<void()>& step)
{
    try {
        // An empty step throws std::bad_function_call and is logged like other failures.
        step();
        return true;
    } catch (...) {
        // The diagnostic text comes from the exception being handled, so it must be fetched inside
        // this handler.
        LOG(ERROR) << owner << " could not " << what << " [" << boost::current_exception_diagnostic_information()
                   << "].";
        return false;
    }
}

} // namespace Gui
} // namespace Ordane
