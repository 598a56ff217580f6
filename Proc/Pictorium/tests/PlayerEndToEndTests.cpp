#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <gtest/gtest.h>

#include "Proc/Pictorium/CreateConfigurators.h"
#include "Proc/Pictorium/CreateVideoOutputDevice.h"
#include "Proc/Pictorium/IOpenglUser.h"
#include "Proc/Pictorium/tests/support/QtGlTestProvider.h"
#include "Proc/Pictorium/tests/support/WindowCentre.h"
#include "Proc/Screenbox/Core/CountedThread.h"
#include "Proc/Screenbox/PlayerSystem.h"
#include "Proc/Screenbox/tests/support/RecordingPlayerObserver.h"
#include "Proc/Sonorium/CreateAudioOutputDevice.h"
#include "Proc/Sonorium/tests/SdlAudioSession.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/tests/LosslessFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/QtWaits.h"
#include "tests/support/XServer.h"

namespace Proc = Ordane::Proc;
using Ordane::Testing::LosslessFixture;
using Ordane::Testing::RecordingPlayerObserver;
using Ordane::Testing::SdlAudioSession;
using Ordane::Testing::WindowCentre;

namespace {

// SDL's device takes its samples in callbacks of at most this many sample frames.
constexpr long long kCallbackSamples = 2048;
// The sound clock moves on by whole callbacks: a reading is that much behind the sound the device has taken.
constexpr long long kSoundClockStep = kCallbackSamples * 1000000 / LosslessFixture::kSampleRate;
constexpr int kWidth = 640;
constexpr int kHeight = 360;

// The grey that a frame of luma k mod 256 (limited range, neutral chroma) shows.
int GreyOf(int frame)
{
    const int luma = frame % 256;
    return std::clamp(static_cast<int>(std::lround((luma - 16) * 255.0 / 219.0)), 0, 255);
}

// The frame index whose time stamp that is.
int FrameAt(long long time)
{
    return static_cast<int>(time / LosslessFixture::kFrameDuration);
}

// What the window showed after one DisplayImage.
struct Shown {
    long long frameTime;  // LLONG_MIN for a null frame
    int grey;             // the window's centre after the paint
    long long clock;      // the audio renderer's position at the display
    bool soundPlaying;    // whether the sound played when the display began
};

// Wraps the output device's renderer: after each paint it notes the frame, the window's centre and the audio clock.
// DisplayImage runs on the core's video thread; the record is read from the test's thread.
class RecordingOutput : public Proc::IVideoRenderer, public Ordane::RefCounted {
public:
    RecordingOutput(boost::intrusive_ptr<Proc::IVideoRenderer> inner, boost::intrusive_ptr<Proc::IAudioRenderer> audio,
                    std::function<int()> readCentre)
        : m_inner(std::move(inner)), m_audio(std::move(audio)), m_readCentre(std::move(readCentre))
    {
    }

    void DisplayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override
    {
        const bool soundPlaying = m_audio->IsPlaying();
        m_inner->DisplayImage(frame);
        const Shown shown = {frame ? frame->GetTime() : LLONG_MIN, m_readCentre(), m_audio->GetCurrentPosition(),
                             soundPlaying};
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_shown.push_back(shown);
        m_changed.notify_all();
    }
    void DisplayOverlayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override
    {
        m_inner->DisplayOverlayImage(frame);
    }
    void PrepareForRender(unsigned int width, unsigned int height) override
    {
        m_inner->PrepareForRender(width, height);
    }

    std::vector<Shown> Record(std::size_t from = 0) const
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        return std::vector<Shown>(m_shown.begin() + static_cast<std::ptrdiff_t>(std::min(from, m_shown.size())),
                                  m_shown.end());
    }
    std::size_t Count() const
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        return m_shown.size();
    }
    // Waits until at least that many displays were made; false when only a hang would take that long.
    bool WaitForCount(std::size_t count) const
    {
        boost::unique_lock<boost::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, kWatchdog, [&] { return m_shown.size() >= count; });
    }
    // Waits until a frame of that time stamp or later was shown.
    bool WaitForFrame(long long time) const
    {
        return WaitForDisplay([time](const Shown& s) { return s.frameTime >= time; }, 0);
    }
    // Waits until, from that display on, a frame of that time stamp or later was shown with the sound played that
    // far: the pictures run on the wall clock until the sound starts, and a loaded machine may start it late.
    bool WaitForFrameAndSound(long long time, std::size_t from = 0) const
    {
        return WaitForDisplay([time](const Shown& s) { return s.frameTime >= time && s.clock >= time; }, from);
    }

private:
    // Far longer than a loaded machine takes for the few seconds of the fixture; only a hang reaches it.
    static constexpr boost::chrono::seconds kWatchdog{90};

    ~RecordingOutput() override = default;

    template <typename Predicate>
    bool WaitForDisplay(Predicate shows, std::size_t from) const
    {
        boost::unique_lock<boost::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, kWatchdog, [&] {
            return m_shown.size() > from && std::any_of(m_shown.begin() + static_cast<std::ptrdiff_t>(from),
                                                        m_shown.end(), shows);
        });
    }

    const boost::intrusive_ptr<Proc::IVideoRenderer> m_inner;
    const boost::intrusive_ptr<Proc::IAudioRenderer> m_audio;
    const std::function<int()> m_readCentre;
    mutable boost::mutex m_mutex;
    mutable boost::condition_variable m_changed;
    std::vector<Shown> m_shown;  // guarded by m_mutex
};

// The time stamps of the frames a record shows, null frames left out.
std::vector<int> Frames(const std::vector<Shown>& record)
{
    std::vector<int> frames;
    for (const Shown& s : record) {
        if (s.frameTime != LLONG_MIN)
            frames.push_back(FrameAt(s.frameTime));
    }
    return frames;
}

// Every frame shown is the one its time stamp names, as the window showed it.
void ExpectWindowShowsTheStampedFrames(const std::vector<Shown>& record)
{
    for (const Shown& s : record) {
        if (s.frameTime == LLONG_MIN)
            continue;
        const int frame = FrameAt(s.frameTime);
        EXPECT_NEAR(s.grey, GreyOf(frame), 1) << "frame " << frame;
    }
}

// A run of consecutive sample indices in the captured sound.
struct SampleRun {
    long long first;
    long long last;
};

// The sample indices SDL's disk driver wrote, silence left out, cut where the sequence does not go on by one.
std::vector<SampleRun> CapturedRuns(const std::string& file)
{
    const std::vector<unsigned char> bytes = Ordane::Testing::ReadFile(file);
    std::vector<SampleRun> runs;
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        std::int16_t pair[2];
        std::memcpy(pair, bytes.data() + at, sizeof pair);
        if (pair[0] == 0 && pair[1] == 0)
            continue;
        const long long index = static_cast<long long>(pair[1]) * 32768 + pair[0];
        if (!runs.empty() && runs.back().last + 1 == index)
            runs.back().last = index;
        else
            runs.push_back({index, index});
    }
    return runs;
}

std::string Describe(const std::vector<SampleRun>& runs)
{
    std::string text;
    for (const SampleRun& run : runs)
        text += std::to_string(run.first) + ".." + std::to_string(run.last) + " ";
    return text;
}

// A native widget that Qt never paints, as the video widget is.
class VideoWidget : public QWidget {
public:
    VideoWidget()
    {
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QPaintEngine* paintEngine() const override { return nullptr; }
};

// The whole player chain the preview wires: the player system with a recording observer, SDL's disk driver at a
// sound card's pace for the sound, a video output device drawing into a window under Xvfb, and the lossless
// fixture's decoded streams.
class PlayerEndToEnd : public testing::Test {
protected:
    void SetUp() override { m_threadsBefore = Proc::PlayerThreadsRunning(); }

    void TearDown() override
    {
        TearDownChain();
        EXPECT_EQ(Proc::PlayerThreadsRunning(), m_threadsBefore) << "a player thread was left behind";
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL's audio is still up";
    }

    // The chain on the OpenGL output: a 640x360 window, painted on the core's video thread.
    bool UpOnOpenGL()
    {
        m_gl = std::make_unique<Ordane::Testing::QtGlTestProvider>(kWidth, kHeight);
        if (!StartSound())
            return false;
        m_videoDevice = Proc::CreateVideoOutputDevice(Proc::dtOpenGL);
        m_videoDevice->GetControl()->SetParams(Proc::CreateOpenGLConfigurator(m_gl.get()));
        m_gl->OpenglUser()->CreateOpenglObjects();
        m_gl->OpenglUser()->OnResizeEvent(kWidth, kHeight);
        Ordane::Testing::QtGlTestProvider* gl = m_gl.get();
        Wire([gl] { return qGreen(gl->ReadPixel(kWidth / 2, kHeight / 2)); });
        return true;
    }

    // The chain on the window output: SDL's software renderer in a native widget's own X window.
    bool UpOnSDL()
    {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        m_widget = std::make_unique<VideoWidget>();
        // What covers an X window is not kept, and the other tests' windows take the corners: the top edge's middle.
        const QRect screen = m_widget->screen()->geometry();
        m_widget->setGeometry(screen.center().x() - kWidth / 2, screen.top(), kWidth, kHeight);
        m_widget->show();
        EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(m_widget.get()));
        QCoreApplication::processEvents();
        if (!StartSound())
            return false;
        m_centre = std::make_unique<WindowCentre>(static_cast<xcb_window_t>(m_widget->winId()), kWidth, kHeight);
        m_videoDevice = Proc::CreateVideoOutputDevice(Proc::dtSDL);
        m_videoDevice->GetControl()->SetParams(
            Proc::CreateWindowHandleConfigurator(reinterpret_cast<void*>(m_widget->winId())));
        WindowCentre* centre = m_centre.get();
        Wire([centre] { return centre->Grey(); });
        return true;
    }

    // Player system, devices, then the window: the order the preview ends in.
    void TearDownChain()
    {
        if (m_system)
            m_system->GetEventSender().UnregisterEventHandler(&m_observer);
        m_control.reset();
        m_system.reset();
        m_output.reset();
        m_videoDevice.reset();
        m_audio.reset();
        m_audioDevice.reset();
        m_source.reset();
        m_centre.reset();
        m_widget.reset();
        m_gl.reset();
        m_session.reset();
    }

    // Waits until the statuses end with these.
    void ExpectStatuses(const std::vector<int>& statuses)
    {
        EXPECT_TRUE(m_observer.WaitForStatuses(statuses)) << "statuses " << m_observer.Sequence();
    }

    void Start()
    {
        m_observer.Clear();
        m_control->Start();
        ExpectStatuses({3, 2});
    }

    void Pause()
    {
        m_observer.Clear();
        m_control->Stop();
        ExpectStatuses({1, 0});
    }

    // Does the frame step and returns the frames it showed.
    std::vector<int> Step(void (Proc::IPlayerControl::*step)())
    {
        const std::size_t before = m_output->Count();
        ((*m_control).*step)();
        EXPECT_TRUE(m_output->WaitForCount(before + 1));
        const std::vector<Shown> record = m_output->Record(before);
        ExpectWindowShowsTheStampedFrames(record);
        return Frames(record);
    }

    // Lets SDL's thread write the samples it took, then closes the capture: only the player system and the sound
    // device's end flush it.
    std::vector<SampleRun> CapturedSoundAfterTeardown()
    {
        TearDownChain();
        return CapturedRuns(m_soundFile);
    }

    std::unique_ptr<Ordane::Testing::QtGlTestProvider> m_gl;
    std::unique_ptr<VideoWidget> m_widget;
    std::unique_ptr<WindowCentre> m_centre;
    RecordingPlayerObserver m_observer;
    boost::intrusive_ptr<Proc::IPlayerSystem> m_system;
    boost::intrusive_ptr<Proc::IPlayerControl> m_control;
    boost::intrusive_ptr<Proc::IAudioRenderer> m_audio;
    boost::intrusive_ptr<RecordingOutput> m_output;
    const std::string m_soundFile = Ordane::Testing::TemporaryDirectory() + "/sound.raw";

private:
    bool StartSound()
    {
        m_session = std::make_unique<SdlAudioSession>(m_soundFile, SdlAudioSession::Pace::realTime);
        if (!m_session->IsUp())
            return false;
        m_audioDevice = Proc::CreateAudioOutputDevice();
        // Above full volume SDL mixes at its full volume: the samples reach the file as they are.
        m_audioDevice->GetControl()->SetVolume(150);
        m_audio = m_audioDevice->GetRenderer();
        return true;
    }

    void Wire(std::function<int()> readCentre)
    {
        m_output = new RecordingOutput(m_videoDevice->GetRenderer(), m_audio, std::move(readCentre));
        m_system = Proc::PlayerSystem::Create();
        m_system->GetEventSender().RegisterEventHandler(&m_observer);
        m_control = m_system->GetControl();
        const boost::intrusive_ptr<Proc::IPlayerCore> core = m_system->GetCore();
        core->SetRenderer(m_audio);
        core->SetRenderer(boost::intrusive_ptr<Proc::IVideoRenderer>(m_output));
        m_source = Proc::DecodedMediaSource::Open(Ordane::Testing::MediaFixture(LosslessFixture::kName),
                                                  LosslessFixture::kVideoStream, LosslessFixture::kAudioStream);
        core->SetStreams(m_source->GetVideoStream(), m_source->GetAudioStream());
    }

    int m_threadsBefore = 0;
    std::unique_ptr<SdlAudioSession> m_session;
    boost::intrusive_ptr<Proc::IAudioOutputDevice> m_audioDevice;
    boost::intrusive_ptr<Proc::IVideoOutputDevice> m_videoDevice;
    boost::intrusive_ptr<Proc::DecodedMediaSource> m_source;
};

constexpr const char* kNoAudio = "SDL's audio driver did not come up";

} // namespace

TEST_F(PlayerEndToEnd, PlaysTheFileInStepWithTheSoundClock)
{
    if (!UpOnOpenGL())
        GTEST_SKIP() << kNoAudio;
    const std::size_t before = m_output->Count();
    Start();
    ExpectStatuses({4});
    const std::vector<Shown> record = m_output->Record(before);

    const std::vector<int> frames = Frames(record);
    ASSERT_FALSE(frames.empty());
    for (std::size_t i = 1; i < frames.size(); ++i)
        ASSERT_GT(frames[i], frames[i - 1]) << "frames out of order or shown twice at display " << i;
    ExpectWindowShowsTheStampedFrames(record);

    // Until the sound plays, the player paces the pictures by the wall clock; once it plays, by the sound, whose
    // clock moves on by whole callbacks. The video thread picks a frame before it displays it, so a frame is paced
    // by the sound once the sound already played when an earlier display began.
    double sum = 0;
    long long worst = 0;
    int counted = 0;
    int onTheSoundClock = 0;
    bool soundPaces = false;
    for (const Shown& s : record) {
        const bool pacedBySound = soundPaces;
        soundPaces = soundPaces || s.soundPlaying;
        if (s.frameTime == LLONG_MIN)
            continue;
        const long long offset = s.clock - s.frameTime;
        if (pacedBySound) {
            EXPECT_GE(offset, -kSoundClockStep) << "frame " << FrameAt(s.frameTime) << " shown before its time";
            ++onTheSoundClock;
        }
        if (s.frameTime >= 1000000) {
            // The sound plays within the first second.
            EXPECT_TRUE(pacedBySound) << "frame " << FrameAt(s.frameTime) << " not paced by the sound";
            // How late a frame comes is the machine's pace, not the player's: printed below, not asserted. The
            // player's catching up is held to its clock in the core's own timing tests.
            sum += static_cast<double>(std::llabs(offset));
            worst = std::max(worst, std::llabs(offset));
            ++counted;
        }
    }
    std::printf("PlayerEndToEnd: %zu of %d frames shown, %d paced by the sound; audio clock minus time stamp after "
                "the first second: mean %.1f ms, max %.1f ms\n",
                frames.size(), LosslessFixture::kFrames, onTheSoundClock, counted > 0 ? sum / counted / 1000.0 : 0.0,
                worst / 1000.0);

    const std::vector<SampleRun> runs = CapturedSoundAfterTeardown();
    ASSERT_EQ(runs.size(), 1u) << "gaps or repeats: " << Describe(runs);
    EXPECT_EQ(runs[0].first, 1);
    EXPECT_EQ(runs[0].last, LosslessFixture::kSamples - 1);
}

TEST_F(PlayerEndToEnd, SeeksStepsAndResumesAtTheShownFrame)
{
    if (!UpOnOpenGL())
        GTEST_SKIP() << kNoAudio;
    Start();
    ASSERT_TRUE(m_output->WaitForFrameAndSound(LosslessFixture::kFrameDuration * 25));

    m_observer.Clear();
    const std::size_t beforeSeek = m_output->Count();
    m_control->SetPosition(4000000);
    ASSERT_TRUE(m_output->WaitForFrameAndSound(4000000 + LosslessFixture::kFrameDuration * 10, beforeSeek));
    const std::vector<Shown> afterSeek = m_output->Record(beforeSeek);
    const std::vector<int> frames = Frames(afterSeek);
    const auto target = std::find_if(frames.begin(), frames.end(), [](int frame) { return frame >= 100; });
    ASSERT_NE(target, frames.end());
    EXPECT_EQ(*target, 100) << "the first frame after the seek";
    for (auto frame = target + 1; frame != frames.end(); ++frame)
        EXPECT_GT(*frame, *(frame - 1));
    ExpectWindowShowsTheStampedFrames(afterSeek);
    EXPECT_TRUE(m_observer.Statuses().empty()) << "a seek while playing reports no status: " << m_observer.Sequence();

    Pause();
    // Paused, the seek lands on frame 100 again, where the steps start from.
    const std::size_t beforePausedSeek = m_output->Count();
    m_control->SetPosition(4000000);
    ASSERT_TRUE(m_output->WaitForCount(beforePausedSeek + 1));
    EXPECT_EQ(Frames(m_output->Record(beforePausedSeek)), std::vector<int>({100}));
    EXPECT_EQ(Step(&Proc::IPlayerControl::GoToNextFrame), std::vector<int>({101}));
    EXPECT_EQ(Step(&Proc::IPlayerControl::GoToNextFrame), std::vector<int>({102}));
    EXPECT_EQ(Step(&Proc::IPlayerControl::GoToNextFrame), std::vector<int>({103}));
    EXPECT_EQ(Step(&Proc::IPlayerControl::GoToPrevFrame), std::vector<int>({102}));

    // Played on from frame 102, past frame 115: what the player showed before the pause does not count.
    const std::size_t beforeResume = m_output->Count();
    Start();
    ASSERT_TRUE(m_output->WaitForFrameAndSound(LosslessFixture::kFrameDuration * 115, beforeResume));
    Pause();

    const std::vector<SampleRun> runs = CapturedSoundAfterTeardown();
    ASSERT_GE(runs.size(), 3u) << Describe(runs);
    EXPECT_EQ(runs[0].first, 1) << Describe(runs);
    EXPECT_NEAR(runs[1].first, LosslessFixture::SampleAt(4000000), kCallbackSamples) << Describe(runs);
    EXPECT_NEAR(runs.back().first, LosslessFixture::SampleAt(102 * LosslessFixture::kFrameDuration),
                kCallbackSamples)
        << Describe(runs);
}

TEST_F(PlayerEndToEnd, PlaysToTheLastFrameAndEndsWithNothingLeftRunning)
{
    if (!UpOnOpenGL())
        GTEST_SKIP() << kNoAudio;
    m_control->SetPosition(8000000);
    ASSERT_TRUE(m_output->WaitForFrame(8000000));
    const std::size_t before = m_output->Count();
    Start();
    ExpectStatuses({1, 4});
    // The end's stop reports where it stopped before it reports the end; the position timer may have reported
    // once more on its way out, which depends on how the threads met.
    const std::vector<RecordingPlayerObserver::Event> events = m_observer.Events();
    const auto stopping = std::find_if(events.rbegin(), events.rend(), [](const RecordingPlayerObserver::Event& e) {
        return e.status && e.value == 1;
    });
    ASSERT_NE(stopping, events.rend()) << m_observer.Sequence();
    const auto after = stopping.base();
    EXPECT_GE(std::count_if(after, events.end(), [](const RecordingPlayerObserver::Event& e) { return !e.status; }),
              1)
        << m_observer.Sequence();

    const std::vector<Shown> record = m_output->Record(before);
    ASSERT_FALSE(record.empty());
    EXPECT_TRUE(std::none_of(record.begin(), record.end(), [](const Shown& s) { return s.frameTime == LLONG_MIN; }))
        << "an empty image before the end";
    EXPECT_EQ(FrameAt(record.back().frameTime), LosslessFixture::kFrames - 1);
    EXPECT_NEAR(record.back().grey, GreyOf(LosslessFixture::kFrames - 1), 1);
    // TearDown checks that the player system, the devices and the window leave nothing running.
}

TEST_F(PlayerEndToEnd, TheWindowOutputPlaysInOrderInTheFullChain)
{
    if (!UpOnSDL())
        GTEST_SKIP() << kNoAudio;
    const std::size_t before = m_output->Count();
    Start();
    ASSERT_TRUE(m_output->WaitForFrame(3000000));
    Pause();
    const std::vector<Shown> record = m_output->Record(before);
    const std::vector<int> frames = Frames(record);
    // How many of the 75 frames come depends on the machine's pace: printed, not asserted.
    ASSERT_GE(frames.size(), 2u);
    for (std::size_t i = 1; i < frames.size(); ++i)
        ASSERT_GT(frames[i], frames[i - 1]) << "frames out of order or shown twice at display " << i;
    ExpectWindowShowsTheStampedFrames(record);
    std::printf("PlayerEndToEnd: the window output showed %zu frames of the first 3 s\n", frames.size());
}
