#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Beacon/ApplicationTracker.h"

namespace Ordane {
namespace Tracking {

// Where the program finds its usage tracker. The user's consent switches it on (off at start); the tracker writes
// into the log folder that the program's logging exports as ENV_LOG_PATH. Safe on any thread.
class ApplicationBeacon {
public:
    ApplicationBeacon() = delete;

    // The process's tracker, made on the first call that finds the beacon on and a log folder; null while the
    // beacon is off or ENV_LOG_PATH is unset or empty.
    static boost::intrusive_ptr<ApplicationTracker> GetApplicationTracker();
    static void SetEnabled(bool enabled);
};

} // namespace Tracking
} // namespace Ordane
