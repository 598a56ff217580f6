#pragma once

#include <mutex>
#include <string>

#include <boost/container/flat_map.hpp>

#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Tracking {

// The usage tracker: it never uses the network. Each report becomes one line of <folder>/statistics.jsonl, a JSON
// object with the report's time (UTC), its kind and its texts; the file is made on the first report, with mode
// 0600, and only appended to. A report that cannot be written is dropped: statistics are never a reason to
// disturb the program, and this library has no log of its own.
//
// Safe on any thread: m_mutex guards the file and the shut-down flag, and each line goes out in one write while it
// is held, so that reports of several threads never mix.
class ApplicationTracker : public RefCounted {
public:
    // The name of the file in the folder.
    static const std::string FILE_NAME;

    // The folder (UTF-8) must exist when the first report comes.
    explicit ApplicationTracker(const std::string& folder);

    ApplicationTracker(const ApplicationTracker&) = delete;
    ApplicationTracker& operator=(const ApplicationTracker&) = delete;

    // {"time": ..., "kind": "error", "category": ..., "message": ..., "details": ...}
    void ReportError(const std::string& category, const std::string& message, const std::string& details);
    // {"time": ..., "kind": "event", "name": ..., "parameters": {name: value, ...}}
    void ReportEvent(const std::string& name, const boost::container::flat_map<std::string, std::string>& parameters);
    // Closes the file; every later report is dropped.
    void Shutdown();

private:
    ~ApplicationTracker() override;

    // Opens the file when needed and appends the line; m_mutex held.
    void Append(const std::string& line);

    const std::string m_path;
    std::mutex m_mutex;
    int m_file = -1;
    bool m_shutDown = false;
};

} // namespace Tracking
} // namespace Ordane
