/*
 * Checks how two video surface widgets turn mouse, key, wheel and drop events into observer calls
 * and a wheel signal. Each test runs for both widget classes, with events sent either to the
 * widget or to a native window. Input builds synthetic events and delivers them directly, so most
 * results can be checked at once; a single click comes only after the double-click interval and
 * has to be awaited. The observer writes each call as a word, and tests compare whole sequences,
 * so an extra or misplaced call fails too.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include "Sdk/Rewindo/IVideoPlaybackWidgetEventObserver.h"
#include "Sdk/Rewindo/VideoPlaybackOpenglWidget.h"
#include "Sdk/Rewindo/VideoPlaybackWidget.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::IVideoPlaybackWidgetEventObserver;
using Ordane::Gui::VideoPlaybackOpenglWidget;
using Ordane::Gui::VideoPlaybackWidget;
using Ordane::Gui::VideoSurfaceBase;

namespace {

// The observer calls in their order, each as a word.
class RecordingObserver : public IVideoPlaybackWidgetEventObserver {
public:
    void OnUserActivity() override { calls.push_back("activity"); }
    void LockUserActivity(bool lock) override { calls.push_back(lock ? "lock" : "unlock"); }
    void OnVideoPlaybackWidgetDoubleClick() override { calls.push_back("double click"); }
    void OnVideoPlaybackWidgetClick() override { calls.push_back("click"); }
    void OnVideoPlaybackWidgetFileDropped(const std::vector<std::string>& paths) override
    {
        // Paths are appended in the order given, so two files read as "drop /a /b".
        std::string text = "drop";
        for (const std::string& path : paths)
            text += " " + path;
        calls.push_back(text);
    }

    std::vector<std::string> calls;
};

typedef std::vector<std::string> Calls;

// Where the synthetic events go: the surface widget itself, or the native window its picture is in.
class Input {
public:
    Input(QWidget* widget, QWindow* window) : m_widget(widget), m_window(window) {}

    void Send(QEvent* event) const
    {
        // A null window means that the widget itself is the target. Neither pointer is owned.
        if (m_window != nullptr)
            QCoreApplication::sendEvent(m_window, event);
        else
            QCoreApplication::sendEvent(m_widget, event);
    }
    void Mouse(QEvent::Type type, Qt::MouseButton button) const
    {
        const QPointF at(10, 10);
        // Qt's button state describes the moment after the event: a press includes its own button,
        // a release no longer does, and a move here has none held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                          ? Qt::NoButton
                                          : Qt::MouseButtons(button);
        QMouseEvent event(type, at, at, at, button, held, Qt::NoModifier);
        // sendEvent returns only after the event was handled, so an event on the stack is enough
        // and its observer calls are recorded by then.
        Send(&event);
    }
    // A click as the window system sends it.
    void Click(Qt::MouseButton button = Qt::LeftButton) const
    {
        Mouse(QEvent::MouseButtonPress, button);
        Mouse(QEvent::MouseButtonRelease, button);
    }
    // A double click as the window system sends it: a click, a press, the double click and the release.
    void DoubleClick() const
    {
        // Reaches the observer as lock, unlock, lock, double click, unlock.
        Click();
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton);
        Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    }
    void Key() const
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        Send(&event);
    }
    void Wheel(int delta) const
    {
        const QPointF at(10, 10);
        // Only the vertical angle delta is filled in, and that is the number the wheel signal is
        // expected to carry.
        QWheelEvent event(at, at, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        Send(&event);
    }
    void Drop(const QList<QUrl>& urls) const
    {
        // The events only point to the mime data, so it has to outlive both sends.
        QMimeData data;
        data.setUrls(urls);
        // A drag has to enter before it can be dropped, so the surface gets the chance to accept
        // it first.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        Send(&enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        Send(&drop);
    }

private:
    QWidget* m_widget;
    QWindow* m_window;
};

struct SurfaceCase {
    const char* name;
    // Returns a new widget that the fixture takes over.
    std::function<VideoSurfaceBase*()> make;
    bool toNativeWindow;
};

void PrintTo(const SurfaceCase& surface, std::ostream* out)
{
    *out << surface.name;
}

class VideoSurfaceEventsTest : public testing::TestWithParam<SurfaceCase> {
protected:
    void SetUp() override
    {
        // The interval belongs to the whole application, so the old value is kept here and put
        // back in TearDown.
        m_interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        // Short, so that a click comes soon: what is checked is the order, not the time.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(150);
        m_surface.reset(GetParam().make());
        m_surface->resize(160, 120);
        m_surface->show();
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(m_surface.get()));
        // Stays null when the events go to the widget itself.
        QWindow* window = nullptr;
        if (GetParam().toNativeWindow) {
            // The GL surface's own window, else the widget's.
            for (QWindow* candidate : QGuiApplication::allWindows()) {
                // Native windows exist only once the surface is shown, so the search comes after
                // the exposure. A surface without a GL window falls back to its own window handle.
                if (candidate->surfaceType() == QSurface::OpenGLSurface && candidate->isVisible())
                    window = candidate;
            }
            if (window == nullptr)
                window = m_surface->windowHandle();
            ASSERT_NE(window, nullptr);
        }
        m_input = std::make_unique<Input>(m_surface.get(), window);
        // Keys go to the focus.
        m_surface->activateWindow();
        m_surface->setFocus();
        // Attached last, so that showing, activating and focusing the surface leave nothing in the
        // record.
        m_surface->SetEventObserver(&m_observer);
    }
    void TearDown() override
    {
        // The surface goes while its observer still exists.
        m_surface.reset();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_interval);
    }

    bool WaitFor(const Calls& calls)
    {
        // Runs the event loop, which lets the delayed click arrive. The whole record must match,
        // so one call too many makes the wait run out and return false.
        return QTest::qWaitFor([&] { return m_observer.calls == calls; }, 10000);
    }

    int m_interval = 0;
    RecordingObserver m_observer;
    std::unique_ptr<VideoSurfaceBase> m_surface;
    std::unique_ptr<Input> m_input;
};

} // namespace

TEST_P(VideoSurfaceEventsTest, MovesAndKeysAreActivityAndAHeldButtonLocksIt)
{
    m_input->Mouse(QEvent::MouseMove, Qt::NoButton);
    m_input->Key();
    // Other buttons than the left one lock the activity as well.
    m_input->Mouse(QEvent::MouseButtonPress, Qt::RightButton);
    m_input->Mouse(QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(m_observer.calls, Calls({"activity", "activity", "lock", "unlock"}));
}

TEST_P(VideoSurfaceEventsTest, AClickComesAfterTheIntervalAndADoubleClickOnlyAsItself)
{
    m_input->Click();
    // Checked before any event loop runs, so the delayed click cannot have come yet.
    EXPECT_EQ(m_observer.calls, Calls({"lock", "unlock"})) << "the click waits for a second press";
    EXPECT_TRUE(WaitFor({"lock", "unlock", "click"}));

    m_observer.calls.clear();
    m_input->DoubleClick();
    EXPECT_EQ(m_observer.calls, Calls({"lock", "unlock", "lock", "double click", "unlock"}));
    // A later click comes as itself, and the double click brought none before it.
    m_input->Click();
    // By the time the last click arrives, a leftover click from the double click would have shown
    // up as an extra word and broken the match.
    EXPECT_TRUE(WaitFor({"lock", "unlock", "lock", "double click", "unlock", "lock", "unlock", "click"}));
}

TEST_P(VideoSurfaceEventsTest, DroppedLocalFilesComeAsAbsolutePathsAndOtherAddressesAreIgnored)
{
    // A drop without a single local file makes no call at all, not even one with an empty list.
    m_input->Drop({QUrl("https://example.com/clip.mp4")});
    EXPECT_TRUE(m_observer.calls.empty());
    m_input->Drop({QUrl::fromLocalFile("/tmp/clips/één.mp4"), QUrl("https://example.com/clip.mp4"),
                   QUrl::fromLocalFile("/tmp/clips/b.mkv")});
    // The web address between the two files is left out and their order stays. The accented
    // letters show that the path comes out as UTF-8.
    EXPECT_EQ(m_observer.calls, Calls({"drop /tmp/clips/één.mp4 /tmp/clips/b.mkv"}));
}

TEST_P(VideoSurfaceEventsTest, TheWheelIsASignal)
{
    QSignalSpy wheel(m_surface.get(), &VideoSurfaceBase::OnMouseWheel);
    m_input->Wheel(120);
    m_input->Wheel(-120);
    ASSERT_EQ(wheel.count(), 2);
    EXPECT_EQ(wheel.at(0).at(0).toInt(), 120);
    EXPECT_EQ(wheel.at(1).at(0).toInt(), -120);
    // Turning the wheel does not count as user activity for the observer.
    EXPECT_TRUE(m_observer.calls.empty());
}

TEST_P(VideoSurfaceEventsTest, NothingReachesADetachedObserver)
{
    m_input->Click();
    // The click just sent is still waiting for its interval, so it must reach neither this
    // observer nor the one attached later.
    m_surface->SetEventObserver(nullptr);
    m_input->Mouse(QEvent::MouseMove, Qt::NoButton);
    m_input->Key();
    m_input->DoubleClick();
    m_input->Drop({QUrl::fromLocalFile("/tmp/a.mp4")});
    RecordingObserver later;
    m_surface->SetEventObserver(&later);
    m_input->Click();
    // Three calls are lock, unlock and click. This wait also outlasts the interval of the first
    // click, so the check below would see it if it had reached the detached observer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.calls.size() == 3; }, 10000));
    EXPECT_EQ(m_observer.calls, Calls({"lock", "unlock"}));
    // The local observer dies before TearDown destroys the surface, so it has to be detached here.
    m_surface->SetEventObserver(nullptr);
}

// Both widget classes appear twice, once per event target. The name becomes the end of the test's
// name, so it has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, VideoSurfaceEventsTest,
    testing::Values(SurfaceCase{"Window", [] { return new VideoPlaybackWidget; }, false},
                    SurfaceCase{"WindowNative", [] { return new VideoPlaybackWidget; }, true},
                    SurfaceCase{"Opengl", [] { return new VideoPlaybackOpenglWidget; }, false},
                    SurfaceCase{"OpenglNative", [] { return new VideoPlaybackOpenglWidget; }, true}),
    [](const testing::TestParamInfo<SurfaceCase>& info) { return std::string(info.param.name); });
