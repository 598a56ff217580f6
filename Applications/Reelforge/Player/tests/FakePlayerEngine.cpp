/*
 * Stands in for the player system, its core and the output devices, and writes the requests it
 * receives as text entries to one list owned by the engine. Objects made through the factory hold
 * a plain reference back to the engine, so the engine has to outlive them. The renderer, the
 * streams and the frames handed over are kept beside the list under the same mutex, for a test to
 * inspect. Callbacks run the other way, from the Report methods through m_events to the observers,
 * and don't take that mutex.
 */
#include "Applications/Reelforge/Player/tests/FakePlayerEngine.h"

#include <boost/bind/bind.hpp>
#include <boost/throw_exception.hpp>

#include "Proc/Pictorium/IVideoOutputDevice.h"
#include "Proc/Screenbox/IPlayerSystem.h"
#include "Proc/Screenbox/ScreenboxException.h"
#include "Proc/Sonorium/IAudioOutputDevice.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Testing {

namespace {

// Reduces a pointer to whether it is there, so that the entries stay the same from run to run,
// which addresses would not.
std::string Name(const void* pointer)
{
    return pointer ? "set" : "null";
}

} // namespace

// One object is both the core and the control, so requests through either interface land in the
// same list in the order made.
class FakePlayerEngine::PlayerCore : public Proc::IPlayerCore, public Proc::IPlayerControl, public RefCounted {
public:
    explicit PlayerCore(FakePlayerEngine& engine) : m_engine(engine) {}

    void SetRenderer(boost::intrusive_ptr<Proc::IAudioRenderer> renderer) override
    {
        m_engine.Record("SetAudioRenderer " + Name(renderer.get()));
    }
    void SetRenderer(boost::intrusive_ptr<Proc::IVideoRenderer> renderer) override
    {
        {
            // The lock covers only the assignment: Record below takes the same non-recursive
            // mutex, so calling it inside this block would deadlock.
            const std::lock_guard<std::mutex> lock(m_engine.m_mutex);
            m_engine.m_videoRenderer = renderer;
        }
        m_engine.Record("SetVideoRenderer " + Name(renderer.get()));
    }
    void SetStream(boost::intrusive_ptr<Proc::IStreamAudio> stream) override
    {
        m_engine.Record("SetAudioStream " + Name(stream.get()));
    }
    void SetStream(boost::intrusive_ptr<Proc::IStreamVideo> stream) override
    {
        m_engine.Record("SetVideoStream " + Name(stream.get()));
    }
    void SetStreams(boost::intrusive_ptr<Proc::IStreamVideo> video,
                    boost::intrusive_ptr<Proc::IStreamAudio> audio) override
    {
        {
            // Both streams are replaced under one lock, and a null clears the one kept before. The
            // block closes before Record locks again.
            const std::lock_guard<std::mutex> lock(m_engine.m_mutex);
            m_engine.m_videoStream = video;
            m_engine.m_audioStream = audio;
        }
        m_engine.Record("SetStreams " + Name(video.get()) + " " + Name(audio.get()));
    }
    void SetImage(boost::intrusive_ptr<Proc::IDataVideo>) override { m_engine.Record("SetImage"); }

    void Start() override { m_engine.Record("Start"); }
    void Stop() override { m_engine.Record("Stop"); }
    void GoToNextFrame() override { m_engine.Record("GoToNextFrame"); }
    void GoToPrevFrame() override { m_engine.Record("GoToPrevFrame"); }
    void GoToFirstFrame() override { m_engine.Record("GoToFirstFrame"); }
    void GoToLastFrame() override { m_engine.Record("GoToLastFrame"); }
    // The position is written in decimal, so a seek to the start reads "SetPosition 0".
    void SetPosition(long long position) override { m_engine.Record("SetPosition " + std::to_string(position)); }
    void RereadLastImageAndDisplay() override { m_engine.Record("RereadLastImageAndDisplay"); }

private:
    FakePlayerEngine& m_engine;
};

class FakePlayerEngine::System : public Proc::IPlayerSystem, public RefCounted {
public:
    // The core is made with the system, so GetCore and GetControl return the same object on each
    // call.
    explicit System(FakePlayerEngine& engine) : m_engine(engine), m_core(new PlayerCore(engine)) {}

    boost::intrusive_ptr<Proc::IPlayerCore> GetCore() override { return m_core; }
    boost::intrusive_ptr<Proc::IPlayerControl> GetControl() override { return m_core; }
    // Observers register in the engine's own list, which is how ReportPosition and ReportStatus
    // reach them.
    Core::EventPublisher<Proc::IPlayerEventObserver>& GetEventSender() override { return m_engine.m_events; }

private:
    // Runs when the last reference goes, so the entry shows where in the sequence of calls the
    // system was released. The engine must still exist at that moment.
    ~System() override { m_engine.Record("~PlayerSystem"); }

    FakePlayerEngine& m_engine;
    const boost::intrusive_ptr<PlayerCore> m_core;
};

namespace {

class AudioControl : public Proc::IAudioRendererControl, public RefCounted {
public:
    explicit AudioControl(FakePlayerEngine& engine) : m_engine(engine) {}

    void SetVolume(int volume) override
    {
        // Kept so that GetVolume answers with the last value set; before the first call it answers
        // 0.
        m_volume = volume;
        m_engine.Record("SetVolume " + std::to_string(volume));
    }
    int GetVolume() const override { return m_volume; }
    void SetParams(boost::intrusive_ptr<Proc::IAudioRendererConfigurator>) override {}

private:
    FakePlayerEngine& m_engine;
    int m_volume = 0;
};

// Holds one control for its lifetime, so a volume set through one GetControl is read back through
// the next.
class AudioDevice : public Proc::IAudioOutputDevice, public RefCounted {
public:
    explicit AudioDevice(FakePlayerEngine& engine) : m_control(new AudioControl(engine)) {}

    boost::intrusive_ptr<Proc::IAudioRendererControl> GetControl() override { return m_control; }
    // The core only records whether it got one.
    boost::intrusive_ptr<Proc::IAudioRenderer> GetRenderer() override { return nullptr; }

private:
    const boost::intrusive_ptr<AudioControl> m_control;
};

} // namespace

// Device, control and renderer are the same reference-counted object. Whoever holds the renderer,
// the engine's m_videoRenderer included, therefore keeps the whole device alive.
class FakePlayerEngine::VideoDevice : public Proc::IVideoOutputDevice,
                                      public Proc::IVideoRendererControl,
                                      public Proc::IVideoRenderer,
                                      public RefCounted {
public:
    explicit VideoDevice(FakePlayerEngine& engine) : m_engine(engine) {}

    boost::intrusive_ptr<Proc::IVideoRendererControl> GetControl() override { return this; }
    boost::intrusive_ptr<Proc::IVideoRenderer> GetRenderer() override { return this; }

    void SetResizeMode(EResizeMode mode) override
    {
        m_mode = mode;
        // The entry carries the mode's number, not its name.
        m_engine.Record("SetResizeMode " + std::to_string(mode));
    }
    EResizeMode GetResizeMode() override { return m_mode; }
    void SetBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override
    {
        // The bytes are promoted to int here, so 64 is written as "64" and not as a character.
        m_engine.Record("SetBackgroundColor " + std::to_string(red) + " " + std::to_string(green) + " " +
                        std::to_string(blue));
    }
    void GetBackgroundColor(std::uint8_t&, std::uint8_t&, std::uint8_t&) override {}
    void SetOutputRect(const Proc::Rect*) override {}
    void GetOutputRect(Proc::Rect&) override {}
    void SetOverrideAspectRatio(const double*) override {}
    double GetOverrideAspectRatio() override { return 0; }
    void GetRectFilledByImage(Proc::Rect&) override {}
    void RedrawLastImage() override { m_engine.Record("RedrawLastImage"); }
    void SetParams(boost::intrusive_ptr<Proc::IVideoRendererConfigurator>) override { m_engine.Record("SetParams"); }

    void DisplayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override
    {
        // Frames go to their own list and leave no entry, so their number doesn't affect a
        // comparison of the recorded calls.
        const std::lock_guard<std::mutex> lock(m_engine.m_mutex);
        m_engine.m_frames.push_back(frame);
    }
    void DisplayOverlayImage(boost::intrusive_ptr<Proc::IDataVideo>) override {}
    void PrepareForRender(unsigned int, unsigned int) override {}

private:
    FakePlayerEngine& m_engine;
    EResizeMode m_mode = rmFit;
};

FakePlayerEngine::FakePlayerEngine() = default;

FakePlayerEngine::~FakePlayerEngine() = default;

// The creators capture this engine by pointer, so neither the factory nor a copy of it may be used
// after the engine is gone.
PlayerEngineFactory FakePlayerEngine::Factory()
{
    PlayerEngineFactory factory;
    factory.createPlayerSystem = [this] {
        Record("CreatePlayerSystem");
        return boost::intrusive_ptr<Proc::IPlayerSystem>(new System(*this));
    };
    factory.createAudioDevice = [this] {
        // Read at each creation, so a test can change it after taking the factory. The throw comes
        // before Record, so a failed creation leaves no entry.
        if (audioFails)
            BOOST_THROW_EXCEPTION(Proc::DeviceAudioError() << TagDescription("No sound library"));
        Record("CreateAudioOutputDevice");
        return boost::intrusive_ptr<Proc::IAudioOutputDevice>(new AudioDevice(*this));
    };
    factory.createVideoDevice = [this](Proc::DeviceTypes type) {
        // Gets one element per device, so asking twice for the same type lists it twice.
        videoDevices.push_back(type);
        Record("CreateVideoOutputDevice " + std::to_string(type));
        return boost::intrusive_ptr<Proc::IVideoOutputDevice>(new VideoDevice(*this));
    };
    return factory;
}

std::vector<std::string> FakePlayerEngine::Calls() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

// Swaps the list out under the lock, so an entry written by another thread at that time is either
// in this result or in the next one, never lost or repeated.
std::vector<std::string> FakePlayerEngine::Take()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> calls;
    calls.swap(m_calls);
    return calls;
}

// Takes m_mutex itself, so a caller must not already hold it.
void FakePlayerEngine::Record(const std::string& call)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
}

void FakePlayerEngine::ReportPosition(long long position)
{
    // m_mutex is not held here, so an observer may call back into the core or a device, whose
    // entries need that lock.
    m_events.PerformForEachEventHandler(
        [position](Proc::IPlayerEventObserver* observer) { observer->HandlePosChange(position); });
}

void FakePlayerEngine::ReportStatus(Proc::IPlayerControl::Statuses status)
{
    m_events.PerformForEachEventHandler(
        [status](Proc::IPlayerEventObserver* observer) { observer->HandleStatusChange(status); });
}

boost::intrusive_ptr<Proc::IVideoRenderer> FakePlayerEngine::VideoRenderer() const
{
    // The pointer is copied under the lock, which gives the caller its own reference even if the
    // core is handed another renderer right after.
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_videoRenderer;
}

boost::intrusive_ptr<Proc::IStreamVideo> FakePlayerEngine::VideoStream() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_videoStream;
}

boost::intrusive_ptr<Proc::IStreamAudio> FakePlayerEngine::AudioStream() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_audioStream;
}

std::vector<boost::intrusive_ptr<Proc::IDataVideo>> FakePlayerEngine::Frames() const
{
    // Copies the list, not the pictures: the caller shares the frames with the engine.
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

} // namespace Testing
} // namespace Ordane
