#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Applications/Reelforge/Player/PlayerEngineFactory.h"
#include "Core/Interfaces/EventHandlerList.h"
#include "Proc/Pictorium/IVideoRendererControl.h"
#include "Proc/Screenbox/IPlayerEventObserver.h"
#include "Proc/Sonorium/IAudioRendererControl.h"

namespace Ordane {
namespace Testing {

// A player engine and output devices that only record what the controller asks of them, in one list in the order
// asked ("Start", "SetPosition 0", "SetStreams video audio", "SetVolume 80", "SetBackgroundColor 64 128 255",
// ...), and through which a test plays the engine's callbacks. Any thread may call; the recorded list has its own
// lock, the observer list the engine's rule: an unregister waits for a callback that runs.
class FakePlayerEngine {
public:
    FakePlayerEngine();
    ~FakePlayerEngine();
    FakePlayerEngine(const FakePlayerEngine&) = delete;
    FakePlayerEngine& operator=(const FakePlayerEngine&) = delete;

    // Creators over this engine; the audio creator throws Proc::DeviceAudioError while audioFails is set.
    PlayerEngineFactory Factory();

    std::vector<std::string> Calls() const;
    // The calls recorded since the last Take (or since the engine was made), emptying the list.
    std::vector<std::string> Take();
    void Record(const std::string& call);

    // The engine's callbacks, on the calling thread, to every registered observer.
    void ReportPosition(long long position);
    void ReportStatus(Proc::IPlayerControl::Statuses status);

    // What the core was handed last.
    boost::intrusive_ptr<Proc::IVideoRenderer> VideoRenderer() const;
    boost::intrusive_ptr<Proc::IStreamVideo> VideoStream() const;
    boost::intrusive_ptr<Proc::IStreamAudio> AudioStream() const;
    // The frames the video devices' renderers were given, in order.
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> Frames() const;

    bool audioFails = false;
    // The types of the video devices made, in order.
    std::vector<Proc::DeviceTypes> videoDevices;

private:
    class System;
    class PlayerCore;
    class VideoDevice;

    friend class System;
    friend class PlayerCore;
    friend class VideoDevice;

    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
    boost::intrusive_ptr<Proc::IVideoRenderer> m_videoRenderer;
    boost::intrusive_ptr<Proc::IStreamVideo> m_videoStream;
    boost::intrusive_ptr<Proc::IStreamAudio> m_audioStream;
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> m_frames;
    Ordane::Core::EventHandlerList<Proc::IPlayerEventObserver> m_events;
};

} // namespace Testing
} // namespace Ordane
