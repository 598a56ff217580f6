#pragma once

#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// Playback control of the player core. Every operation only queues a job on the core's job thread and returns at
// once; a newer play-control command replaces one still waiting. Results arrive only through
// IPlayerEventObserver. Any thread may call.
class IPlayerControl : public virtual IRefCountable {
public:
    // What IPlayerEventObserver::HandleStatusChange reports.
    enum Statuses {
        psPlaybackStopped = 0,       // stopped or paused
        psPlaybackBeingStopped = 1,  // a stop or pause is under way
        psPlaybackStarted = 2,       // playing
        psPlaybackBeingStarted = 3,  // a start or resume is under way
        psPlaybackStoppedOnEOS = 4,  // stopped because a stream reached its end
    };

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void GoToNextFrame() = 0;
    virtual void GoToPrevFrame() = 0;
    virtual void GoToFirstFrame() = 0;
    virtual void GoToLastFrame() = 0;
    // In microseconds.
    virtual void SetPosition(long long position) = 0;
    virtual void RereadLastImageAndDisplay() = 0;

protected:
    ~IPlayerControl() override = default;
};

} // namespace Proc
} // namespace Ordane
