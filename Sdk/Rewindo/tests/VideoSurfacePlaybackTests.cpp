/*
 * Plays a lossless clip through the real player onto an OpenGL surface and a window surface, and
 * judges the result by the pixels shown. Each test brings up a surface and its video device, then
 * hands two callbacks to shared wiring that puts a recording renderer between the proxy and the
 * device's renderer. Frames go from the core through proxy and recorder to the device, and after
 * each paint the recorder stores the frame's index with the grey at the centre. The test thread
 * waits on that record, copies it under a mutex and compares it with the greys the frame indexes
 * predict.
 */
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <SDL.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "Proc/Pictorium/CreateConfigurators.h"
#include "Proc/Pictorium/CreateVideoOutputDevice.h"
#include "Proc/Pictorium/tests/support/WindowCentre.h"
#include "Proc/Screenbox/PlayerSystem.h"
#include "Proc/Screenbox/tests/support/RecordingPlayerObserver.h"
#include "Proc/Sonorium/CreateAudioOutputDevice.h"
#include "Proc/Sonorium/tests/SdlAudioSession.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/tests/LosslessFixture.h"
#include "Sdk/Rewindo/VideoPlaybackWidget.h"
#include "Sdk/Rewindo/VideoRendererProxy.h"
#include "Sdk/Rewindo/tests/RewindoX11Support.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/QtWaits.h"
#include "tests/support/XServer.h"

namespace Proc = Ordane::Proc;
using Ordane::Testing::LosslessFixture;
using Ordane::Testing::WindowCentre;

namespace {

// The surface is given this size and WindowCentre is told the same one, so the two uses have to
// change together.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

// The grey a frame of luma k mod 256 (limited range, neutral chroma) shows.
int GreyOf(int frame)
{
    // Limited range puts black at 16 and white at 235, so 219 steps stretch to 255. Frame 50 gives
    // 34 * 255 / 219 = 39.6, shown as 40; frame 75 gives 68.7, shown as 69. Frames 0 to 15 come
    // out negative and are clamped to 0, and luma above 235 is clamped to 255.
    return std::clamp(static_cast<int>(std::lround((frame % 256 - 16) * 255.0 / 219.0)), 0, 255);
}

struct Shown {
    int frame;  // -1 for a null frame
    int grey;   // the surface's centre after the paint
};

// Between the proxy and the device's renderer: after each paint notes the frame and the surface's centre. Frames
// come on the core's video thread; the record is read on the test's.
class RecordingRenderer : public Proc::IVideoRenderer, public Ordane::RefCounted {
public:
    // The callbacks run on the thread that calls DisplayImage, so whatever they capture has to
    // outlive the last frame.
    RecordingRenderer(boost::intrusive_ptr<Proc::IVideoRenderer> inner, std::function<int()> readCentre,
                      std::function<void()> beforePaint)
        : m_inner(std::move(inner)), m_readCentre(std::move(readCentre)), m_beforePaint(std::move(beforePaint))
    {
    }

    // The order matters: beforePaint readies the window, the inner renderer paints, and only then
    // is the centre read, so the grey belongs to this frame and not to the one before.
    void DisplayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override
    {
        m_beforePaint();
        m_inner->DisplayImage(frame);
        // Dividing the time by the frame duration turns it back into an index, which GreyOf can
        // take.
        const Shown shown = {frame ? static_cast<int>(frame->GetTime() / LosslessFixture::kFrameDuration) : -1,
                             m_readCentre()};
        // The lock is taken only after the paint and the reading, so a test thread asking for the
        // count is not held up by drawing.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_shown.push_back(shown);
        m_changed.notify_all();
    }
    void DisplayOverlayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override
    {
        // Overlays are passed on without a record, so they do not count as displays.
        m_inner->DisplayOverlayImage(frame);
    }
    void PrepareForRender(unsigned int width, unsigned int height) override
    {
        m_inner->PrepareForRender(width, height);
    }

    // Counts null frames too. The value marks a place in the record: taken before an action, it
    // lets Record and WaitForFrame look only at what was shown afterwards.
    std::size_t Count()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_shown.size();
    }
    // The frames shown from that display on, null frames left out.
    std::vector<Shown> Record(std::size_t from)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Shown> record;
        // A start beyond the end gives an empty result. As null frames are dropped, an index into
        // the result is not an index into m_shown.
        for (std::size_t i = from; i < m_shown.size(); ++i) {
            if (m_shown[i].frame >= 0)
                record.push_back(m_shown[i]);
        }
        return record;
    }
    // Waits until, from that display on, a frame of that index or later was shown.
    bool WaitForFrame(int frame, std::size_t from)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The whole stretch is searched on each wake-up, so a frame shown before the wait began
        // also counts. False means that 30 seconds passed without one.
        return m_changed.wait_for(lock, std::chrono::seconds(30), [&] {
            // Clamping the start to the size keeps the iterator inside the vector when nothing has
            // been shown since the mark.
            return std::any_of(m_shown.begin() + static_cast<std::ptrdiff_t>(std::min(from, m_shown.size())),
                               m_shown.end(), [frame](const Shown& s) { return s.frame >= frame; });
        });
    }

private:
    // Private, so the object cannot live on the stack or be deleted from outside; it is held
    // through counted pointers.
    ~RecordingRenderer() override = default;

    const boost::intrusive_ptr<Proc::IVideoRenderer> m_inner;
    const std::function<int()> m_readCentre;
    const std::function<void()> m_beforePaint;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Shown> m_shown;
};

// The preview's chain on the real surfaces: the player system, the sound on SDL's disk driver at a sound card's
// pace, the video device configured on a shown surface with the renderer proxy between the core and it, and the
// lossless fixture's streams.
class VideoSurfacePlaybackTest : public testing::Test {
protected:
    // Takes the chain down from the player towards the window. The recorder's callbacks hold plain
    // pointers to the widget or to m_centre, so player, proxy and recorder are let go before those
    // two, and the audio session goes after the audio device.
    void TearDown() override
    {
        // The system is missing when the audio session failed to come up. The observer is a plain
        // member, so it has to be unregistered before the fixture is destroyed.
        if (m_system)
            m_system->GetEventSender().UnregisterEventHandler(&m_observer);
        m_control.reset();
        m_system.reset();
        m_proxy.reset();
        m_recorder.reset();
        m_videoDevice.reset();
        m_audioDevice.reset();
        m_source.reset();
        m_centre.reset();
        m_surface.reset();
        m_session.reset();
    }

    bool UpOnOpenGL()
    {
        auto* widget = new Ordane::Testing::ReadingGlWidget;
        // m_surface owns the widget; the plain pointer is kept for the calls that need the derived
        // type.
        m_surface.reset(widget);
        Show();
        m_videoDevice = Proc::CreateVideoOutputDevice(Proc::dtOpenGL);
        m_videoDevice->GetControl()->SetParams(Proc::CreateOpenGLConfigurator(widget));
        // The renderer's GL set-up comes from a queued call.
        QCoreApplication::processEvents();
        return Wire(
            [widget] {
                const QImage shown = widget->Shown();
                // The picture is neutral grey, with equal red, green and blue, so one channel is
                // enough.
                return shown.isNull() ? -1 : qGreen(shown.pixel(shown.width() / 2, shown.height() / 2));
            },
            [] {});
    }

    bool UpOnSDL()
    {
        // Has to be set before the device is created, because SDL picks its video driver when its
        // video part starts. The window handle passed below is an X11 one.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        auto* widget = new Ordane::Gui::VideoPlaybackWidget;
        m_surface.reset(widget);
        Show();
        // Built after Show, when the native window is already on the screen.
        m_centre =
            std::make_unique<WindowCentre>(static_cast<xcb_window_t>(widget->GetNativeViewId()), kWidth, kHeight);
        m_videoDevice = Proc::CreateVideoOutputDevice(Proc::dtSDL);
        m_videoDevice->GetControl()->SetParams(
            Proc::CreateWindowHandleConfigurator(reinterpret_cast<void*>(widget->GetNativeViewId())));
        WindowCentre* centre = m_centre.get();
        return Wire([centre] { return centre->Grey(); }, [centre] { centre->Raise(); });
    }

    void Start()
    {
        // Old statuses are dropped before the call, otherwise the wait could be met by those of an
        // earlier start.
        m_observer.Clear();
        m_control->Start();
        EXPECT_TRUE(m_observer.WaitForStatuses({3, 2})) << m_observer.Sequence();
    }

    void Pause()
    {
        m_observer.Clear();
        m_control->Stop();
        EXPECT_TRUE(m_observer.WaitForStatuses({1, 0})) << m_observer.Sequence();
    }

    // 3 s of play reach the surface in order, each frame's grey as it showed; paused, a seek to 2 s shows frame 50.
    void PlaysAndSeeks(const char* name)
    {
        // Taken before the start, so that even the first frame of this run is included.
        const std::size_t before = m_recorder->Count();
        Start();
        // At 40 ms a frame, index 75 is the frame at 3 s. A failed ASSERT leaves only this method,
        // which is why it is the last call of each test.
        ASSERT_TRUE(m_recorder->WaitForFrame(75, before));
        Pause();
        const std::vector<Shown> record = m_recorder->Record(before);
        // With fewer than two frames the order check below would compare nothing.
        ASSERT_GE(record.size(), 2u);
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (i > 0) {
                // Strictly rising, but gaps are allowed: a late frame may be dropped, while a
                // repeat or a step back fails.
                EXPECT_GT(record[i].frame, record[i - 1].frame) << "out of order or shown twice at display " << i;
            }
            // One level of tolerance leaves room for different rounding in the colour conversion.
            EXPECT_NEAR(record[i].grey, GreyOf(record[i].frame), 1) << "frame " << record[i].frame;
        }
        std::printf("VideoSurfacePlayback: the %s surface showed %zu frames of the first 3 s\n", name,
                    record.size());

        // Marked after the pause, so frames of the playing stretch are not taken for the result of
        // the seek.
        const std::size_t beforeSeek = m_recorder->Count();
        m_control->SetPosition(2000000);
        // Index 0 accepts a frame of any time but not a null one, which is recorded as -1. A wrong
        // target therefore fails at the comparison below instead of running into the time limit.
        ASSERT_TRUE(m_recorder->WaitForFrame(0, beforeSeek));
        const std::vector<Shown> seek = m_recorder->Record(beforeSeek);
        ASSERT_FALSE(seek.empty());
        EXPECT_EQ(seek.front().frame, 50);
        EXPECT_NEAR(seek.front().grey, GreyOf(50), 1);
    }

    boost::intrusive_ptr<RecordingRenderer> m_recorder;

private:
    // On the left edge, below the top left corner: the other tests' windows that are read from the X server lie
    // elsewhere.
    void Show()
    {
        const QRect screen = m_surface->screen()->geometry();
        m_surface->setGeometry(screen.left(), screen.top() + 240, kWidth, kHeight);
        m_surface->show();
        EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(m_surface.get()));
        QCoreApplication::processEvents();
    }

    // Comes last in both set-ups, since it needs m_surface and m_videoDevice. It returns false
    // only when the audio session is not up, before the recorder, system and proxy exist.
    bool Wire(std::function<int()> readCentre, std::function<void()> beforePaint)
    {
        m_session = std::make_unique<Ordane::Testing::SdlAudioSession>(
            Ordane::Testing::TemporaryDirectory() + "/sound.raw", Ordane::Testing::SdlAudioSession::Pace::realTime);
        if (!m_session->IsUp())
            return false;
        m_audioDevice = Proc::CreateAudioOutputDevice();
        // Wraps the device's own renderer, so the recorder sees the same frames that are painted.
        m_recorder = new RecordingRenderer(m_videoDevice->GetRenderer(), std::move(readCentre), std::move(beforePaint));
        m_system = Proc::PlayerSystem::Create();
        m_system->GetEventSender().RegisterEventHandler(&m_observer);
        m_control = m_system->GetControl();
        m_proxy = new Ordane::Gui::VideoRendererProxy;
        m_proxy->SetRenderer(m_recorder);
        m_proxy->SetPlayerControl(m_control);
        m_surface->SetRendererControl(m_videoDevice->GetControl());
        const boost::intrusive_ptr<Proc::IPlayerCore> core = m_system->GetCore();
        core->SetRenderer(m_audioDevice->GetRenderer());
        // The explicit pointer type selects the video overload of SetRenderer; the call above
        // passes the audio renderer.
        core->SetRenderer(boost::intrusive_ptr<Proc::IVideoRenderer>(m_proxy));
        m_source = Proc::DecodedMediaSource::Open(Ordane::Testing::MediaFixture(LosslessFixture::kName),
                                                  LosslessFixture::kVideoStream, LosslessFixture::kAudioStream);
        // The streams are set after both renderers, so the core has its outputs before it has
        // anything to play.
        core->SetStreams(m_source->GetVideoStream(), m_source->GetAudioStream());
        return true;
    }

    std::unique_ptr<Ordane::Gui::VideoSurfaceBase> m_surface;
    std::unique_ptr<WindowCentre> m_centre;
    std::unique_ptr<Ordane::Testing::SdlAudioSession> m_session;
    Ordane::Testing::RecordingPlayerObserver m_observer;
    boost::intrusive_ptr<Proc::IVideoOutputDevice> m_videoDevice;
    boost::intrusive_ptr<Proc::IAudioOutputDevice> m_audioDevice;
    boost::intrusive_ptr<Ordane::Gui::VideoRendererProxy> m_proxy;
    boost::intrusive_ptr<Proc::IPlayerSystem> m_system;
    boost::intrusive_ptr<Proc::IPlayerControl> m_control;
    boost::intrusive_ptr<Proc::DecodedMediaSource> m_source;
};

constexpr const char* kNoAudio = "SDL's audio driver did not come up";

} // namespace

TEST_F(VideoSurfacePlaybackTest, PlaysAndSeeksOnTheOpenglSurface)
{
    // GTEST_SKIP returns from the function it stands in, so the set-up reports a bool and the test
    // body skips. TearDown still runs and releases what was built.
    if (!UpOnOpenGL())
        GTEST_SKIP() << kNoAudio;
    PlaysAndSeeks("OpenGL");
}

TEST_F(VideoSurfacePlaybackTest, PlaysAndSeeksOnTheWindowSurface)
{
    if (!UpOnSDL())
        GTEST_SKIP() << kNoAudio;
    PlaysAndSeeks("window");
}
