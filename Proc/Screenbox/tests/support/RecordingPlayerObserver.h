#pragma once

#include <string>
#include <vector>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>

#include "Proc/Screenbox/IPlayerEventObserver.h"

namespace Ordane {
namespace Testing {

// An observer of the player that keeps every report in order. Safe on any thread; the waits give up after a
// watchdog time that only a hang reaches.
class RecordingPlayerObserver : public Proc::IPlayerEventObserver {
public:
    struct Event {
        bool status;
        long long value;
    };

    // Long enough that only a hang reaches it, also on a machine loaded by a parallel run of every test (ms).
    static const unsigned int kWatchdog = 90000;

    void HandlePosChange(long long position) override;
    void HandleStatusChange(Proc::IPlayerControl::Statuses status) override;

    std::vector<Event> Events() const;
    std::vector<int> Statuses() const;
    std::vector<long long> Positions() const;
    // The reports as text: statuses by number, each position as "P", e.g. "3 2 1 P 0".
    std::string Sequence() const;
    void Clear();

    // Waits until the statuses reported so far end with the expected ones; false when the watchdog ran out.
    bool WaitForStatuses(const std::vector<int>& expected, unsigned int watchdog = kWatchdog) const;

private:
    mutable boost::mutex m_mutex;
    mutable boost::condition_variable m_changed;
    std::vector<Event> m_events;  // guarded by m_mutex
};

} // namespace Testing
} // namespace Ordane
