#include <atomic>
#include <string>
#include <vector>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>
#include <gtest/gtest.h>

#include "Proc/Pictorium/CreateConfigurators.h"
#include "Proc/Pictorium/CreateVideoOutputDevice.h"
#include "Proc/Pictorium/IOpenglUser.h"
#include "Proc/Pictorium/tests/support/RecordingGlProvider.h"
#include "Proc/Screenbox/PlayerSystem.h"
#include "Proc/Screenbox/tests/support/RecordingPlayerObserver.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/tests/LosslessFixture.h"
#include "tests/support/TestEnvironment.h"

namespace Proc = Ordane::Proc;
using Ordane::Testing::GlCall;
using Ordane::Testing::LosslessFixture;
using Ordane::Testing::RecordingGlProvider;

namespace {

// The lossless fixture's frames are this wide: an upload of the luma plane has this width.
constexpr int kFrameWidth = 320;

// Counts the pictures the core hands over and its preparations for a frame size (which show the background), and
// wakes whoever waits for a frame of a time.
class CountingOutput : public Proc::IVideoRenderer, public Ordane::RefCounted {
public:
    explicit CountingOutput(boost::intrusive_ptr<Proc::IVideoRenderer> inner) : m_inner(std::move(inner)) {}

    void DisplayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override
    {
        const long long time = frame ? frame->GetTime() : -1;
        m_inner->DisplayImage(frame);
        boost::lock_guard<boost::mutex> lock(m_mutex);
        ++m_displays;
        m_lastTime = std::max(m_lastTime, time);
        m_changed.notify_all();
    }
    void DisplayOverlayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override
    {
        m_inner->DisplayOverlayImage(frame);
    }
    void PrepareForRender(unsigned int width, unsigned int height) override
    {
        m_inner->PrepareForRender(width, height);
        boost::lock_guard<boost::mutex> lock(m_mutex);
        ++m_preparations;
    }

    int Displays() const
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        return m_displays;
    }
    int Preparations() const
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        return m_preparations;
    }
    // False when only a hang would take that long.
    bool WaitForFrame(long long time) const
    {
        boost::unique_lock<boost::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, boost::chrono::seconds(60), [&] { return m_lastTime >= time; });
    }

private:
    ~CountingOutput() override = default;

    const boost::intrusive_ptr<Proc::IVideoRenderer> m_inner;
    mutable boost::mutex m_mutex;
    mutable boost::condition_variable m_changed;
    // Guarded by m_mutex.
    int m_displays = 0;
    int m_preparations = 0;
    long long m_lastTime = -1;
};

int LumaUploads(const RecordingGlProvider& gl)
{
    int uploads = 0;
    for (const GlCall& call : gl.Calls("glTexSubImage2D"))
        uploads += call.args[4] == kFrameWidth ? 1 : 0;
    return uploads;
}

int Draws(const RecordingGlProvider& gl)
{
    return static_cast<int>(gl.Calls("SwapBuffers").size());
}

} // namespace

// The lossless 25 fps clip played for a second through the player system into the OpenGL output over the recording
// provider, while the widget asks for repaints (exposes) and the controller for redraws from the test's thread:
// every picture is uploaded once, and every draw is a new picture's, a new frame size's or a repaint's.
TEST(DrawCount, APlayedSecondUploadsEachPictureOnceAndDrawsOnlyForPicturesAndRepaints)
{
    RecordingGlProvider gl;
    const boost::intrusive_ptr<Proc::IVideoOutputDevice> device = Proc::CreateVideoOutputDevice(Proc::dtOpenGL);
    device->GetControl()->SetParams(Proc::CreateOpenGLConfigurator(&gl));
    gl.OpenglUser()->CreateOpenglObjects();
    gl.OpenglUser()->OnResizeEvent(640, 480);
    const boost::intrusive_ptr<CountingOutput> output(new CountingOutput(device->GetRenderer()));
    Ordane::Testing::RecordingPlayerObserver observer;
    {
        const boost::intrusive_ptr<Proc::IPlayerSystem> system = Proc::PlayerSystem::Create();
        system->GetEventSender().RegisterEventHandler(&observer);
        system->GetCore()->SetRenderer(boost::intrusive_ptr<Proc::IVideoRenderer>(output));
        const auto source = Proc::DecodedMediaSource::Open(Ordane::Testing::MediaFixture(LosslessFixture::kName),
                                                           LosslessFixture::kVideoStream, -1);
        system->GetCore()->SetStream(source->GetVideoStream());
        gl.ClearLog();

        std::atomic<int> repaints{0};
        std::atomic<bool> playing{true};
        system->GetControl()->Start();
        ASSERT_TRUE(observer.WaitForStatuses({3, 2}));
        boost::thread repainter([&] {
            while (playing) {
                gl.OpenglUser()->OnPaintEvent();
                device->GetControl()->RedrawLastImage();
                repaints += 2;
                boost::this_thread::sleep_for(boost::chrono::milliseconds(30));
            }
        });
        const bool played = output->WaitForFrame(1000000);
        system->GetControl()->Stop();
        const bool paused = observer.WaitForStatuses({1, 0});
        playing = false;
        repainter.join();
        ASSERT_TRUE(played);
        ASSERT_TRUE(paused);

        const int pictures = output->Displays();
        EXPECT_GE(pictures, 2);
        EXPECT_GE(LumaUploads(gl), 1);
        EXPECT_LE(LumaUploads(gl), pictures) << "a picture uploaded more than once";
        EXPECT_LE(Draws(gl), pictures + output->Preparations() + repaints)
            << "a draw without a new picture or a repaint";
        EXPECT_EQ(gl.BadUploads(), 0);

        // Paused, nothing changes: repaints draw what is uploaded, and nothing draws unasked.
        gl.ClearLog();
        for (int paint = 0; paint < 3; ++paint)
            gl.OpenglUser()->OnPaintEvent();
        device->GetControl()->RedrawLastImage();
        EXPECT_EQ(LumaUploads(gl), 0);
        EXPECT_EQ(Draws(gl), 4);
        system->GetEventSender().UnregisterEventHandler(&observer);
    }
}
