#pragma once

#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/thread/mutex.hpp>

#include "Proc/Screenbox/IAudioRenderer.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Testing {

// An audio renderer whose clock the test drives and which pulls sound only when the test says. Initialize, Start,
// Stop and SetStartingPosition are recorded in order ("Initialize", "Start", "Stop", "SetStartingPosition 40000").
// As a real renderer's, the clock starts from the starting position; it moves on only when the test sets it.
// Safe on any thread.
class FakeAudioRenderer : public Proc::IAudioRenderer, public RefCounted {
public:
    static boost::intrusive_ptr<FakeAudioRenderer> Create();

    bool Initialize(Proc::IAudioDataProvider* provider) override;
    // Plays from now on, unless told to fail.
    bool Start() override;
    void Stop() override;
    bool IsPlaying() override;
    // The clock stands at the position from now on.
    void SetStartingPosition(long long position) override;
    long long GetCurrentPosition() override;

    // The next Initialize or Start answers false (and a failed Start leaves the renderer silent).
    void FailInitialize(bool fail);
    void FailStart(bool fail);
    // The clock, in microseconds.
    void SetPosition(long long position);
    // Stops playing on its own, as when it has played out what it held.
    void PlayOut();
    // Pulls up to count blocks from the provider of the last Initialize, stopping at an empty one; how many were
    // not empty.
    int Pull(int count);
    // The time stamp of every block pulled, in order.
    std::vector<long long> PulledTimes() const;
    std::vector<std::string> Calls() const;

private:
    FakeAudioRenderer() = default;
    ~FakeAudioRenderer() override = default;

    mutable boost::mutex m_mutex;
    // Guarded by m_mutex.
    Proc::IAudioDataProvider* m_provider = nullptr;
    bool m_failInitialize = false;
    bool m_failStart = false;
    bool m_playing = false;
    long long m_position = 0;
    std::vector<std::string> m_calls;
    std::vector<long long> m_pulledTimes;
};

} // namespace Testing
} // namespace Ordane
