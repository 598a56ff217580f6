#pragma once

// Logging set-up for every program of the product. Declared beside glog's own functions.

#include <ctime>
#include <functional>
#include <string>

namespace google {

// Points glog's log files into ${XDG_STATE_HOME:-$HOME/.local/state}/Ordane/Logs/<product>, creating the folder,
// exports that path as ENV_LOG_PATH (also when the folder cannot be made; with neither variable set nothing is
// exported), deletes the program's log files older than daysToKeep, and initialises glog. Files are named
// <program>.<user>.<SEVERITY>.<glog time stamp>, with a link <program>.<user>.<SEVERITY> to the newest, for each
// severity from minSeverity on.
// The product is productName, else GLOG_PRODUCT_NAME, else "UnknownProduct", taken after its last "/".
// Returns true when glog was initialised: pair it with google::ShutdownGoogleLogging(). Call it once per process,
// before other threads start; glog aborts on a second initialisation.
bool InitOrdaneLogging(const std::string& productName, int minSeverity, long long daysToKeep);

// The same on a given clock, which answers the current time in seconds or false when it fails. The status-change
// time of a file cannot be set back, so tests date the old log files by moving this clock on.
bool InitOrdaneLogging(const std::string& productName, int minSeverity, long long daysToKeep,
                       const std::function<bool(std::time_t& now)>& clock);

} // namespace google
