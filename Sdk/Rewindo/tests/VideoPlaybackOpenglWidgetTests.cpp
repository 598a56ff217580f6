/*
 * Checks that a GL surface widget can be drawn to from the GUI thread and from other threads, and
 * that it calls its registered user at the right moments. The fixture makes a new widget for each
 * test, and Show waits until it is exposed and has a GL context. Drawing then goes through
 * LockContext, a clear and SwapBuffers, and the tests read back the picture and the swap count.
 * The user's calls are recorded as words behind a mutex. Some set-up arrives by queued call, so
 * those tests run the event loop first. The last test puts the OpenGL renderer on the same widget.
 */
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "Proc/Pictorium/CreateConfigurators.h"
#include "Proc/Pictorium/CreateVideoOutputDevice.h"
#include "Proc/Pictorium/IOpenglUser.h"
#include "Sdk/Rewindo/tests/RewindoX11Support.h"
#include "tests/support/QtWaits.h"

namespace Proc = Ordane::Proc;
using Ordane::Testing::ReadingGlWidget;

namespace {

// A GL user that notes the widget's calls and whose paint clears to its colour.
class ClearingUser : public Proc::IOpenglUser {
public:
    ClearingUser(Proc::IOpenglProvider& gl, QColor colour) : m_gl(gl), m_colour(colour) {}

    void CreateOpenglObjects() override { Note("create"); }
    void ReleaseOpenglObjects() override { Note("release"); }
    void OnResizeEvent(int width, int height) override
    {
        Note("resize " + std::to_string(width) + "x" + std::to_string(height));
    }
    void OnPaintEvent() override
    {
        Note("paint");
        Clear(m_gl, m_colour);
    }

    // Static, so a test can draw from any thread without registering a user. The guard has to live
    // until after SwapBuffers, because it keeps the context current and other threads out for the
    // whole clear. When LockContext gives null, nothing is drawn or swapped.
    static void Clear(Proc::IOpenglProvider& gl, const QColor& colour)
    {
        const boost::shared_ptr<void> guard = gl.LockContext();
        if (!guard)
            return;
        gl.glClearColor(colour.redF(), colour.greenF(), colour.blueF(), 1.0f);
        gl.glClear(GL_COLOR_BUFFER_BIT);
        gl.SwapBuffers();
    }

    std::vector<std::string> Calls()
    {
        // The caller gets a copy made under the lock and can walk it while further calls are being
        // noted.
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    bool Saw(const std::string& call)
    {
        const std::vector<std::string> calls = Calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

private:
    void Note(const std::string& call)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
    }

    Proc::IOpenglProvider& m_gl;
    const QColor m_colour;
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

class VideoPlaybackOpenglWidgetTest : public testing::Test {
protected:
    // Shown in the screen's bottom right corner, away from the other tests' windows.
    void Show(int width, int height)
    {
        const QRect screen = m_widget->screen()->geometry();
        // QRect::right() and bottom() give the last pixel inside, hence the + 1. On a screen 1920
        // wide that starts at 0, right() is 1919, so a window 320 wide goes to x = 1600.
        m_widget->setGeometry(screen.right() + 1 - width, screen.bottom() + 1 - height, width, height);
        m_widget->show();
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(m_widget.get()));
        // An exposed window need not have its context yet, so LockContext is tried until it gives
        // a guard. Each guard is dropped again as the lambda returns.
        ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(m_widget->LockContext()); }, 10000))
            << "no GL context";
    }

    QColor Centre()
    {
        // The middle is taken from the image's own size, which is in device pixels and differs
        // from the widget's size when the pixel ratio is not 1.
        const QImage shown = m_widget->Shown();
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    }

    std::unique_ptr<ReadingGlWidget> m_widget = std::make_unique<ReadingGlWidget>();
};

} // namespace

TEST_F(VideoPlaybackOpenglWidgetTest, ClearsFromAWorkerThreadAndThenFromTheGuiThread)
{
    Show(320, 240);
    // Read before the worker starts, so a swap made before the wait begins still counts.
    const int before = m_widget->Swaps();
    std::thread worker([&] { ClearingUser::Clear(*m_widget, Qt::red); });
    // The GUI thread handles no events while it joins, so the worker has to take the context,
    // clear and swap without help from the event loop.
    worker.join();
    ASSERT_TRUE(m_widget->WaitForSwaps(before + 1));
    EXPECT_EQ(Centre(), QColor(Qt::red));
    // At a pixel ratio of 2 the picture is 640x480 for this 320x240 widget.
    EXPECT_EQ(m_widget->Shown().size(), QSize(320, 240) * m_widget->devicePixelRatio());

    ClearingUser::Clear(*m_widget, Qt::blue);
    EXPECT_EQ(Centre(), QColor(Qt::blue));
    // And the worker again after the GUI thread had it.
    std::thread(([&] { ClearingUser::Clear(*m_widget, Qt::green); })).join();
    EXPECT_EQ(Centre(), QColor(Qt::green));
}

TEST_F(VideoPlaybackOpenglWidgetTest, TheGuardNestsThreeDeepAndBlocksASecondThreadUntilReleased)
{
    Show(160, 120);
    boost::shared_ptr<void> first = m_widget->LockContext();
    boost::shared_ptr<void> second = m_widget->LockContext();
    boost::shared_ptr<void> third = m_widget->LockContext();
    ASSERT_TRUE(first && second && third);
    EXPECT_NE(QOpenGLContext::currentContext(), nullptr);
    // Dropping inner levels must leave the context current; only the last one lets it go.
    third.reset();
    second.reset();
    EXPECT_NE(QOpenGLContext::currentContext(), nullptr) << "released before the last level";

    // Set once the second thread has the guard, so waiting on the future tells whether that thread
    // is still blocked.
    std::promise<void> locked;
    std::future<void> lockedFuture = locked.get_future();
    std::thread other([&] {
        const boost::shared_ptr<void> guard = m_widget->LockContext();
        EXPECT_TRUE(guard);
        locked.set_value();
    });
    // The other thread waits as long as this one holds the guard.
    EXPECT_EQ(lockedFuture.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    first.reset();
    // The current context is kept per thread, so this stays null even if the other thread has
    // already taken the context.
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    EXPECT_EQ(lockedFuture.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    other.join();
}

TEST_F(VideoPlaybackOpenglWidgetTest, TheContextIsACompatibilityProfileWithFragmentPrograms)
{
    Show(160, 120);
    const boost::shared_ptr<void> guard = m_widget->LockContext();
    // Without a current context glGetString returns null, and a std::string must not be built from
    // null, so the guard is asserted first and held to the end of the test.
    ASSERT_TRUE(guard);
    const std::string version = reinterpret_cast<const char*>(m_widget->glGetString(GL_VERSION));
    const std::string extensions = reinterpret_cast<const char*>(m_widget->glGetString(GL_EXTENSIONS));
    std::printf("VideoPlaybackOpenglWidget: GL_VERSION %s\n", version.c_str());
    EXPECT_NE(version.find("Compatibility"), std::string::npos) << version;
    EXPECT_NE(extensions.find("GL_ARB_fragment_program"), std::string::npos);
    // A core profile rejects GL_EXTENSIONS in glGetString with an error, so a clean error state
    // also speaks for the compatibility profile.
    EXPECT_EQ(m_widget->glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(VideoPlaybackOpenglWidgetTest, CallsItsUserOnExposureResizeAndDestructionAndNeverAfterWithdrawal)
{
    ClearingUser early(*m_widget, Qt::red);
    // Registered while the widget is still hidden, so the set-up has to come with the exposure.
    m_widget->SetOpenglUser(&early);
    Show(320, 240);
    const qreal ratio = m_widget->devicePixelRatio();
    // The user is told device pixels: at a ratio of 1.5, 320x240 is reported as 480x360.
    const std::string size = std::to_string(qRound(320 * ratio)) + "x" + std::to_string(qRound(240 * ratio));
    ASSERT_TRUE(QTest::qWaitFor([&] { return early.Saw("paint"); }, 10000));
    std::vector<std::string> calls = early.Calls();
    ASSERT_GE(calls.size(), 3u);
    // Only the first three calls are compared, as more paints may have followed by now.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
              std::vector<std::string>({"create", "resize " + size, "paint"}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "create"), 1);
    EXPECT_EQ(Centre(), QColor(Qt::red));

    m_widget->resize(400, 300);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return early.Saw("resize " + std::to_string(qRound(400 * ratio)) + "x" +
                             std::to_string(qRound(300 * ratio)));
        },
        10000));

    // A user set after the exposure is set up from a queued call, not from inside SetOpenglUser.
    ClearingUser late(*m_widget, Qt::green);
    m_widget->SetOpenglUser(&late);
    // No events have run since SetOpenglUser, so the queued set-up cannot have reached the user
    // yet.
    EXPECT_TRUE(late.Calls().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return late.Saw("paint"); }, 10000));
    calls = late.Calls();
    EXPECT_EQ(calls.front(), "create");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "create"), 1);
    EXPECT_EQ(Centre(), QColor(Qt::green));
    // Taken once the new user has painted. The same count further down shows that the replaced
    // user got nothing more.
    const std::size_t earlyCalls = early.Calls().size();

    // A user withdrawn before its queued set-up ran gets nothing, nor after it.
    ClearingUser withdrawn(*m_widget, Qt::blue);
    m_widget->SetOpenglUser(&withdrawn);
    // Withdrawn before any event runs, so the set-up queued by the line above is still pending and
    // must find no user to call.
    m_widget->SetOpenglUser(nullptr);
    m_widget->resize(320, 240);
    m_widget->hide();
    m_widget->show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(m_widget.get()));
    // Gives whatever is still queued its chance to run before the empty record is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(withdrawn.Calls().empty());
    EXPECT_EQ(early.Calls().size(), earlyCalls);

    m_widget->SetOpenglUser(&late);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The user has been set up once before, so a second "create" marks the new
            // registration as done.
            const std::vector<std::string> now = late.Calls();
            return std::count(now.begin(), now.end(), "create") == 2;
        },
        10000));
    const std::size_t lateCalls = late.Calls().size();
    // Destroyed here and not by the fixture, because the user is a local that would be gone by
    // then. No events run after the count was taken, so the single extra call must be the
    // "release".
    m_widget.reset();
    calls = late.Calls();
    ASSERT_EQ(calls.size(), lateCalls + 1);
    EXPECT_EQ(calls.back(), "release");
}

TEST_F(VideoPlaybackOpenglWidgetTest, AUserWithdrawnUnderTheGuardFromAnotherThreadIsNeverCalledAgain)
{
    ClearingUser user(*m_widget, Qt::red);
    m_widget->SetOpenglUser(&user);
    Show(200, 150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return user.Saw("paint"); }, 10000));
    // As the renderer withdraws in its destructor on the player's thread.
    std::thread([&] {
        // Held across the withdrawal, which shuts out other threads that want the context
        // meanwhile.
        const boost::shared_ptr<void> guard = m_widget->LockContext();
        m_widget->SetOpenglUser(nullptr);
    }).join();
    const std::size_t calls = user.Calls().size();
    // Resize, repaint and destruction each reach a registered user, so together they would show a
    // call that still slips through, "release" included.
    m_widget->resize(300, 200);
    m_widget->update();
    QCoreApplication::processEvents();
    m_widget.reset();
    EXPECT_EQ(user.Calls().size(), calls);
}

TEST_F(VideoPlaybackOpenglWidgetTest, TheOpenGLRendererShowsTheQuadrantsAndSurvivesSizeChangesOnTwoThreads)
{
    Show(640, 480);
    // The device and renderer are locals and go before the fixture's widget, whose raw pointer is
    // handed over in the configurator.
    const boost::intrusive_ptr<Proc::IVideoOutputDevice> device = Proc::CreateVideoOutputDevice(Proc::dtOpenGL);
    device->GetControl()->SetParams(Proc::CreateOpenGLConfigurator(m_widget.get()));
    const boost::intrusive_ptr<Proc::IVideoRenderer> renderer = device->GetRenderer();
    // The renderer's set-up comes from a queued call.
    QCoreApplication::processEvents();

    int swaps = m_widget->Swaps();
    renderer->DisplayImage(Ordane::Testing::QuadrantFrame(320, 240));
    ASSERT_TRUE(m_widget->WaitForSwaps(swaps + 1));
    Ordane::Testing::ExpectQuadrants(m_widget->Shown());

    // 1,000 frames of alternating sizes on a worker while the GUI thread resizes and repaints.
    std::atomic<bool> done{false};
    // The last index, 999, is odd, so the worker ends on a 320x240 frame. The flag is set only
    // after that frame was handed over.
    std::thread video([&] {
        for (int i = 0; i < 1000; ++i)
            renderer->DisplayImage(i % 2 == 0 ? Ordane::Testing::QuadrantFrame(640, 360)
                                              : Ordane::Testing::QuadrantFrame(320, 240));
        done = true;
    });
    int resizes = 0;
    while (!done) {
        // The width flips between 600 and 640, so frames from the worker meet a surface whose size
        // keeps changing.
        m_widget->resize(resizes % 2 == 0 ? 600 : 640, 480);
        device->GetControl()->RedrawLastImage();
        QCoreApplication::processEvents();
        ++resizes;
    }
    video.join();
    // The loop may have stopped at a width of 600. At 640x480 the last 320x240 frame has the same
    // proportions as the surface, at twice its size.
    m_widget->resize(640, 480);
    QCoreApplication::processEvents();
    // The last frame, 320x240, again.
    swaps = m_widget->Swaps();
    device->GetControl()->RedrawLastImage();
    ASSERT_TRUE(m_widget->WaitForSwaps(swaps + 1));
    Ordane::Testing::ExpectQuadrants(m_widget->Shown());
    std::printf("VideoPlaybackOpenglWidget: 1000 frames on a worker with %d resizes on the GUI thread\n", resizes);
}
