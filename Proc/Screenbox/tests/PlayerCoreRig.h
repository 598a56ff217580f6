#pragma once

#include <cstdint>

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "Proc/Screenbox/Core/PlayerCore.h"
#include "Proc/Screenbox/tests/support/FakeAudioRenderer.h"
#include "Proc/Screenbox/tests/support/FakeAudioStream.h"
#include "Proc/Screenbox/tests/support/FakeVideoStream.h"
#include "Proc/Screenbox/tests/support/ManualPlayerTimeSource.h"
#include "Proc/Screenbox/tests/support/RecordingPlayerObserver.h"
#include "Proc/Screenbox/tests/support/RecordingVideoRenderer.h"

namespace Ordane {
namespace Testing {

// A player core on a manual clock (and, unless told otherwise, manual ticks) with a recording video renderer, a
// fake audio renderer and a recording observer. Commands given through the rig return once the job thread has
// run them. The core is torn down by Teardown or at the latest by the destructor.
class PlayerCoreRig {
public:
    explicit PlayerCoreRig(std::int64_t clockStart = 0, bool manualTicks = true);
    ~PlayerCoreRig();
    PlayerCoreRig(const PlayerCoreRig&) = delete;
    PlayerCoreRig& operator=(const PlayerCoreRig&) = delete;

    // Either stream may be null; a stream change as the client makes it.
    void Install(boost::intrusive_ptr<FakeVideoStream> videoStream, boost::intrusive_ptr<FakeAudioStream> audioStream);
    void Start();
    void Stop();
    // Moves the wall clock on, then runs one video pass.
    void Tick(std::int64_t microseconds = 20000);
    // The same with the audio renderer's clock moving on as well, as while sound plays.
    void TickWithSound(std::int64_t microseconds = 20000);
    void WaitForJobs();
    void Teardown();

    const boost::shared_ptr<ManualPlayerTimeSource> clock;
    // Declared before the core: it must outlive the core's last report.
    RecordingPlayerObserver observer;
    const boost::intrusive_ptr<RecordingVideoRenderer> video;
    const boost::intrusive_ptr<FakeAudioRenderer> audio;
    const boost::intrusive_ptr<Proc::PlayerCoreImpl> core;

private:
    bool m_tornDown = false;
};

// A video stream of count frames at fps frames per second.
boost::intrusive_ptr<FakeVideoStream> MakeVideo(int frames, long long fps = 25, int throwAfterFrames = -1);
// An audio stream of count blocks of 100 ms each.
boost::intrusive_ptr<FakeAudioStream> MakeAudio(int blocks);

} // namespace Testing
} // namespace Ordane
