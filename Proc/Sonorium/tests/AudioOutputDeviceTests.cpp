/*
 * Tests the audio output device from creation to the samples that reach the driver. The ownership
 * and missing-library tests replace the sound library through the factory given to Create, and a
 * third test names a driver SDL does not have. The last two let SDL's disk driver write the played
 * bytes to a file and compare them with the ramp the provider was set to deliver. Those two bring
 * the driver up before they create a device, restart the provider before Initialize, and read the
 * file only after PlayOutAndClose has let go of the renderer and the device.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <boost/exception/get_error_info.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Proc/Screenbox/Core/PlayerCore.h"
#include "Proc/Screenbox/Core/SDLDeviceRegistry.h"
#include "Proc/Screenbox/ScreenboxException.h"
#include "Proc/Screenbox/tests/support/FakeAudioStream.h"
#include "Proc/Screenbox/tests/support/FakeVideoStream.h"
#include "Proc/Screenbox/tests/support/ManualPlayerTimeSource.h"
#include "Proc/Screenbox/tests/support/PlayerCoreTestAccess.h"
#include "Proc/Screenbox/tests/support/RecordingPlayerObserver.h"
#include "Proc/Screenbox/tests/support/RecordingVideoRenderer.h"
#include "Proc/Sonorium/AudioOutputDevice.h"
#include "Proc/Sonorium/CreateAudioOutputDevice.h"
#include "Proc/Sonorium/tests/SdlAudioSession.h"
#include "Proc/Sonorium/tests/support/FakeSoundLib.h"
#include "Proc/Sonorium/tests/support/RampAudioProvider.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Proc::IAudioOutputDevice;
using Ordane::Proc::IAudioRenderer;
using Ordane::Proc::IAudioRendererControl;
using Ordane::Proc::SDLDeviceRegistry;
using Ordane::Testing::FakeSoundLib;
using Ordane::Testing::RampAudioProvider;
using Ordane::Testing::SdlAudioSession;
using Ordane::Testing::WaitUntil;

namespace {

constexpr const char* kNoAudio = "SDL's audio driver did not come up";

// The driver SDL's audio comes up with from now on, and the one before it again at the end of the test.
class AudioDriverChoice {
public:
    explicit AudioDriverChoice(const char* driver)
    {
        // The value is copied into a string because the pointer getenv returns need not survive
        // the setenv below.
        const char* before = std::getenv("SDL_AUDIODRIVER");
        if (before != nullptr)
            m_before = std::make_unique<std::string>(before);
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverChoice()
    {
        if (m_before)
            setenv("SDL_AUDIODRIVER", m_before->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    // Null when the variable was not set, which differs from set but empty: the destructor then
    // unsets it instead of writing an empty value.
    std::unique_ptr<std::string> m_before;
};

// The samples of SDL's disk file, one 16-bit sample of one channel each.
std::vector<std::int16_t> CapturedSamples(const std::string& file)
{
    const std::vector<unsigned char> bytes = Ordane::Testing::ReadFile(file);
    // Halving rounds down, so an odd last byte is dropped: 7 bytes give 3 samples, and 6 bytes are
    // copied.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Every channel's sample of frames [from, to) of a ramp.
std::vector<std::int16_t> RampSamples(const RampAudioProvider::Options& ramp, long long from, long long to)
{
    std::vector<std::int16_t> samples;
    // A frame is one value repeated for every channel, so the result has (to - from) * kChannels
    // samples, and none when from equals to.
    for (long long frame = from; frame < to; ++frame)
        samples.insert(samples.end(), RampAudioProvider::kChannels, RampAudioProvider::Value(ramp, frame));
    return samples;
}

// Removes the zero samples and keeps the order of the rest: {0, 5, 5, 0, 6} becomes {5, 5, 6}.
// Comparing the result with a ramp works only if the ramp itself never takes the value 0.
std::vector<std::int16_t> WithoutSilence(const std::vector<std::int16_t>& samples)
{
    std::vector<std::int16_t> sound;
    std::copy_if(samples.begin(), samples.end(), std::back_inserter(sound), [](std::int16_t s) { return s != 0; });
    return sound;
}

RampAudioProvider::Options Ramp(long long frames, int first = 1)
{
    RampAudioProvider::Options ramp;
    ramp.frames = frames;
    ramp.first = first;
    return ramp;
}

// The SDL device on the disk driver at the pace of a sound card, playing ramps of 1024-frame blocks.
class AudioOutputDevice : public ::testing::Test {
protected:
    // More than the file's stdio buffer and a callback on its way together.
    static constexpr std::uintmax_t kWriteMargin = 32768;

    bool StartDiskDriver()
    {
        // The fixture owns the session, so it outlives the devices and renderers local to a test
        // body.
        m_session = std::make_unique<SdlAudioSession>(m_file, SdlAudioSession::Pace::realTime);
        return m_session->IsUp();
    }

    // Waits until the file holds more bytes than now plus the margin.
    bool FileGrowsBy(std::uintmax_t bytes) const
    {
        // The target is fixed once, from the size at the call. FileGrowsBy(4 * 4096) waits for
        // 32768 + 16384 = 49152 more bytes, and FileGrowsBy(0) still waits for the margin of
        // 32768.
        const std::uintmax_t target = Ordane::Testing::FileSize(m_file) + kWriteMargin + bytes;
        return WaitUntil([&] { return Ordane::Testing::FileSize(m_file) >= target; });
    }

    // Plays until the renderer stops the buffer at the end of the ramp, then lets SDL write and close the file.
    void PlayOutAndClose(boost::intrusive_ptr<IAudioOutputDevice>& device, boost::intrusive_ptr<IAudioRenderer>& renderer)
    {
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(WaitUntil([&] { return !renderer->IsPlaying(); }));
        // A stopped buffer still serves SDL's callback with silence, so the file keeps growing,
        // and the margin pushes the last samples out of the stdio buffer.
        ASSERT_TRUE(FileGrowsBy(0));
        // Both parameters are references, so this empties the caller's own pointers; a copy would
        // leave the test holding the device.
        renderer.reset();
        device.reset();
    }

    const std::string m_file = Ordane::Testing::TemporaryDirectory() + "/sound.raw";
    std::unique_ptr<SdlAudioSession> m_session;
    // Declared before the devices of the tests, whose refill threads read it.
    RampAudioProvider m_provider{Ramp(RampAudioProvider::kRate)};
};

} // namespace

TEST_F(AudioOutputDevice, ControlAndRendererAreOneRendererThatLivesUntilTheLastHolderLetsGo)
{
    // The renderer holds its sound library until it is destroyed: the library's count tells when.
    std::vector<int> releaseOrder = {0, 1, 2};
    // The order starts sorted, so next_permutation goes through all 3! = 6 release orders before
    // it returns false.
    do {
        SCOPED_TRACE("released in the order " + std::to_string(releaseOrder[0]) + std::to_string(releaseOrder[1]) +
                     std::to_string(releaseOrder[2]) + " (0 the device, 1 the control, 2 the renderer)");
        const boost::intrusive_ptr<FakeSoundLib> lib = FakeSoundLib::Create();
        boost::intrusive_ptr<IAudioOutputDevice> device = Ordane::Proc::AudioOutputDevice::Create(FakeSoundLib::FactoryOf(lib));
        boost::intrusive_ptr<IAudioRendererControl> control = device->GetControl();
        boost::intrusive_ptr<IAudioRenderer> renderer = device->GetRenderer();
        ASSERT_TRUE(control);
        ASSERT_TRUE(renderer);
        // Pointers to two different interfaces may differ in address even within one object, so
        // both are cast to the counted base before they are compared.
        EXPECT_EQ(dynamic_cast<Ordane::IRefCountable*>(control.get()),
                  dynamic_cast<Ordane::IRefCountable*>(renderer.get()));
        EXPECT_EQ(device->GetControl(), control);
        control->SetVolume(50);
        EXPECT_EQ(dynamic_cast<IAudioRendererControl*>(renderer.get())->GetVolume(), 50);
        // One reference is the test's own, the other the renderer's.
        EXPECT_EQ(lib->GetRefCount(), 2);

        for (std::size_t i = 0; i < releaseOrder.size(); ++i) {
            switch (releaseOrder[i]) {
            case 0:
                device.reset();
                break;
            case 1:
                control.reset();
                break;
            default:
                renderer.reset();
                break;
            }
            // With three holders the count must stay 2 after the first and second release and drop
            // to 1, the test's own reference, after the third.
            EXPECT_EQ(lib->GetRefCount(), i + 1 < releaseOrder.size() ? 2 : 1) << "after " << i + 1 << " released";
        }
    } while (std::next_permutation(releaseOrder.begin(), releaseOrder.end()));
}

TEST_F(AudioOutputDevice, ASoundLayerWithoutALibraryThrowsDeviceAudioError)
{
    // Compared with the count after the failure, so the test does not depend on how many users
    // there already are.
    const int users = SDLDeviceRegistry::Get().GetAudioUserCount();
    try {
        Ordane::Proc::AudioOutputDevice::Create([] { return boost::intrusive_ptr<Ordane::Proc::ISoundLib>(); });
        FAIL() << "no exception";
    } catch (const Ordane::Proc::DeviceAudioError& error) {
        // get_error_info returns null when the exception lacks the tag, hence the ASSERTs before
        // the strings are dereferenced.
        const std::string* description = boost::get_error_info<Ordane::TagDescription>(error);
        const std::string* method = boost::get_error_info<Ordane::Proc::ScreenboxException::TagMethodName>(error);
        ASSERT_NE(description, nullptr);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(*description, "CreateSoundLib FAILED");
        EXPECT_EQ(*method, "AudioRendererSimple::AudioRendererSimple()");
        EXPECT_NE(boost::get_error_info<Ordane::TagCallStack>(error), nullptr);
    }
    EXPECT_EQ(SDLDeviceRegistry::Get().GetAudioUserCount(), users) << "the failed renderer is no SDL user";
}

TEST_F(AudioOutputDevice, WithoutAnAudioDeviceTheRendererCannotPlayAndThePlayerGoesOnWithoutSound)
{
    // Declared first and so destroyed last: the old driver name comes back only after the renderer
    // and the device are gone.
    const AudioDriverChoice driver("no-such-driver");
    const boost::intrusive_ptr<IAudioOutputDevice> device = Ordane::Proc::CreateAudioOutputDevice();
    ASSERT_TRUE(device);
    const boost::intrusive_ptr<IAudioRenderer> renderer = device->GetRenderer();
    EXPECT_FALSE(renderer->Initialize(&m_provider));
    EXPECT_FALSE(renderer->IsPlaying());
    EXPECT_FALSE(renderer->Start());
    EXPECT_FALSE(renderer->IsPlaying());

    struct Case {
        const char* name;
        bool video;
        const char* statuses;
    };
    const Case cases[] = {
        {"sound alone: the start fails", false, "3 0"},
        {"sound and video: the video plays", true, "3 2"},
    };
    // Both cases share the renderer that failed to initialize above, while the clock, observer and
    // core are new each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ordane::Proc::PlayerCoreImpl::Options options;
        const auto clock = boost::make_shared<Ordane::Testing::ManualPlayerTimeSource>();
        options.timeSource = clock;
        options.manualTicks = true;
        // Declared before the core, which is given its address, so that it outlives the core's
        // last reference here.
        Ordane::Testing::RecordingPlayerObserver observer;
        const boost::intrusive_ptr<Ordane::Proc::PlayerCoreImpl> core = Ordane::Proc::PlayerCoreImpl::Create(options);
        const boost::intrusive_ptr<Ordane::Testing::RecordingVideoRenderer> video =
            Ordane::Testing::RecordingVideoRenderer::Create();
        core->GetEventSender().RegisterEventHandler(&observer);
        core->SetRenderer(renderer);
        // The explicit type selects the video overload of SetRenderer.
        core->SetRenderer(boost::intrusive_ptr<Ordane::Proc::IVideoRenderer>(video));
        Ordane::Testing::FakeVideoStream::Options frames;
        frames.frameCount = 50;
        core->SetStreams(c.video ? Ordane::Testing::FakeVideoStream::Create(frames) : nullptr,
                         Ordane::Testing::FakeAudioStream::Create(Ordane::Testing::FakeAudioStream::Options()));
        core->Start();
        Ordane::Testing::PlayerCoreTestAccess::WaitForJobs(*core);
        // Runs only with video: 8 ticks of 20000 move the manual clock by 160000 in all.
        for (int tick = 0; c.video && tick < 8; ++tick) {
            clock->Advance(20000);
            core->TickVideoForTest();
        }
        EXPECT_EQ(observer.Sequence(), c.statuses);
        EXPECT_EQ(!video->FrameTimes().empty(), c.video) << "frames shown on the wall clock";
        EXPECT_FALSE(renderer->IsPlaying());
        core->Deinitialize();
    }
}

TEST_F(AudioOutputDevice, PlaysTheProvidersSamplesBitExactWithOnlySilenceInsertedAtAPause)
{
    if (!StartDiskDriver())
        GTEST_SKIP() << kNoAudio;
    // Evaluated from left to right: the rate times 3, then halved. Written as 3 / 2 first, the
    // factor would be 1.
    const RampAudioProvider::Options ramp = Ramp(RampAudioProvider::kRate * 3 / 2);
    m_provider.Restart(ramp);
    boost::intrusive_ptr<IAudioOutputDevice> device = Ordane::Proc::CreateAudioOutputDevice();
    boost::intrusive_ptr<IAudioRenderer> renderer = device->GetRenderer();
    // Above full volume: SDL mixes at its full volume, leaving the samples as they are.
    device->GetControl()->SetVolume(150);
    ASSERT_TRUE(renderer->Initialize(&m_provider));
    ASSERT_TRUE(renderer->Start());
    // Waits until playback is under way, so that the pause falls inside the ramp and not before
    // its first sample.
    ASSERT_TRUE(WaitUntil([&] { return renderer->GetCurrentPosition() >= 400000; }));
    renderer->Stop();
    // The buffer is stopped, so what the file gains now includes the silence that the last check
    // looks for.
    ASSERT_TRUE(FileGrowsBy(4 * 4096));
    ASSERT_TRUE(renderer->Start());
    PlayOutAndClose(device, renderer);

    const std::vector<std::int16_t> samples = CapturedSamples(m_file);
    const std::vector<std::int16_t> sound = WithoutSilence(samples);
    EXPECT_EQ(sound, RampSamples(ramp, 0, ramp.frames)) << "samples lost, repeated or changed";
    const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
    // base() of the reverse iterator points one past the last nonzero sample, so [first, last)
    // spans the sound with any silence inside it.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return s != 0; }).base();
    EXPECT_EQ((first - samples.begin()) % RampAudioProvider::kChannels, 0) << "the sound starts inside a frame";
    // Silence before and after the sound does not count. In {0, 5, 5, 0, 0, 6, 6, 0} the span is 6
    // samples and the sound 4, so 2 silent samples lie within.
    EXPECT_GT(last - first, static_cast<std::ptrdiff_t>(sound.size())) << "no silence where it paused";
}

TEST_F(AudioOutputDevice, AfterASeekTheNewSamplesFollowSilenceWithNoneOfTheOld)
{
    if (!StartDiskDriver())
        GTEST_SKIP() << kNoAudio;
    const RampAudioProvider::Options before = Ramp(RampAudioProvider::kRate * 3 / 2);
    // Starts just above kPeriod, so that a sample's value alone tells the new sound from the old.
    const RampAudioProvider::Options after = Ramp(RampAudioProvider::kRate, RampAudioProvider::kPeriod + 1);
    m_provider.Restart(before);
    boost::intrusive_ptr<IAudioOutputDevice> device = Ordane::Proc::CreateAudioOutputDevice();
    boost::intrusive_ptr<IAudioRenderer> renderer = device->GetRenderer();
    device->GetControl()->SetVolume(100);
    ASSERT_TRUE(renderer->Initialize(&m_provider));
    ASSERT_TRUE(renderer->Start());
    ASSERT_TRUE(WaitUntil([&] { return renderer->GetCurrentPosition() >= 300000; }));
    // The player core's seek: stop, reposition the source (which takes a few callbacks' time here), set the
    // starting position, start.
    renderer->Stop();
    ASSERT_TRUE(FileGrowsBy(4 * 4096));
    m_provider.Restart(after);
    renderer->SetStartingPosition(0);
    ASSERT_TRUE(renderer->Start());
    PlayOutAndClose(device, renderer);

    const std::vector<std::int16_t> samples = CapturedSamples(m_file);
    const auto firstNew = std::find_if(samples.begin(), samples.end(),
                                       [](std::int16_t s) { return s > RampAudioProvider::kPeriod; });
    ASSERT_NE(firstNew, samples.end()) << "the new sound never played";
    // Guarantees a sample before firstNew for the next check to read.
    ASSERT_NE(firstNew, samples.begin());
    EXPECT_EQ(*(firstNew - 1), 0) << "no silence before the new sound";
    const std::vector<std::int16_t> old = WithoutSilence(std::vector<std::int16_t>(samples.begin(), firstNew));
    ASSERT_FALSE(old.empty());
    // How far the old sound got before the stop varies from run to run, so the expected length
    // comes from the capture. The division keeps whole frames only: a cut inside a frame would
    // make the two sizes differ and fail the check.
    EXPECT_EQ(old, RampSamples(before, 0, static_cast<long long>(old.size()) / RampAudioProvider::kChannels));
    // An old sample played after the seek would remain among the nonzero ones and break the
    // equality, as would a lost or repeated new one.
    EXPECT_EQ(WithoutSilence(std::vector<std::int16_t>(firstNew, samples.end())), RampSamples(after, 0, after.frames))
        << "the new sound, whole, with none of the old";
}
