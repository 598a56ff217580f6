#pragma once

#include "Proc/Screenbox/IPlayerControl.h"

namespace Ordane {
namespace Proc {

// What the player core reports to its client. Calls come from the core's job thread and its position timer thread,
// possibly in parallel with the client's own calls: an observer must be thread-safe and must never wait for the job
// thread.
class IPlayerEventObserver {
public:
    virtual ~IPlayerEventObserver() = default;
    // In microseconds; the smallest 64-bit value when there is no position.
    virtual void HandlePosChange(long long position) = 0;
    virtual void HandleStatusChange(IPlayerControl::Statuses status) = 0;
};

} // namespace Proc
} // namespace Ordane
