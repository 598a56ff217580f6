/*
 * Keeps one tracker per process behind an on/off switch. One mutex guards both, so first calls
 * that race still create a single tracker.
 */
#include "Sdk/Beacon/ApplicationBeacon.h"

#include <cstdlib>
#include <mutex>

namespace Ordane {
namespace Tracking {

namespace {

// Guards the two below.
std::mutex g_mutex;
bool g_enabled = false;
boost::intrusive_ptr<ApplicationTracker> g_tracker;

} // namespace

boost::intrusive_ptr<ApplicationTracker> ApplicationBeacon::GetApplicationTracker()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_enabled)
        return nullptr;
    // The variable is read only until a tracker exists. Switching off keeps the tracker, and
    // switching on again returns the same one.
    if (!g_tracker) {
        const char* folder = std::getenv("ENV_LOG_PATH");
        if (!folder || !*folder)
            return nullptr;
        g_tracker = new ApplicationTracker(folder);
    }
    return g_tracker;
}

void ApplicationBeacon::SetEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_enabled = enabled;
}

} // namespace Tracking
} // namespace Ordane
