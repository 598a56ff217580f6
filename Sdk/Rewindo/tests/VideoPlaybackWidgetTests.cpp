#include <cstdlib>
#include <memory>

#include <SDL.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Proc/Pictorium/CreateConfigurators.h"
#include "Proc/Pictorium/CreateVideoOutputDevice.h"
#include "Sdk/Rewindo/VideoPlaybackWidget.h"
#include "Sdk/Rewindo/tests/RewindoX11Support.h"
#include "tests/support/QtWaits.h"
#include "tests/support/XServer.h"

namespace Proc = Ordane::Proc;
using Ordane::Gui::VideoPlaybackWidget;

namespace {

// The X window's parent, asked on a connection of its own.
xcb_window_t ParentOf(unsigned long window)
{
    xcb_connection_t* connection = Ordane::Testing::ConnectToXServer();
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, static_cast<xcb_window_t>(window)), nullptr);
    const xcb_window_t parent = tree != nullptr ? tree->parent : 0;
    std::free(tree);
    xcb_disconnect(connection);
    return parent;
}

// The player area as the main window holds it: a dock whose contents hold a label and the surface.
class PlayerArea : public testing::Test {
protected:
    PlayerArea()
    {
        auto* layout = new QVBoxLayout(m_contents);
        layout->addWidget(new QLabel("above"));
        layout->addWidget(m_surface);
        layout->addWidget(new QLabel("below"));
        m_dock->setWidget(m_contents);
        m_window.addDockWidget(Qt::LeftDockWidgetArea, m_dock);
        m_window.setCentralWidget(new QLabel("list"));
        // The bottom left corner: the other tests' windows that are read from the X server lie elsewhere.
        const QRect screen = m_window.screen()->geometry();
        m_window.setGeometry(screen.left(), screen.bottom() + 1 - 480, 640, 480);
        m_window.show();
        EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(&m_window));
        QCoreApplication::processEvents();
    }

    int PlaceInLayout() const { return m_contents->layout()->indexOf(m_surface); }

    QMainWindow m_window;
    QDockWidget* m_dock = new QDockWidget("player");
    QWidget* m_contents = new QWidget;
    VideoPlaybackWidget* m_surface = new VideoPlaybackWidget;
};

class VideoPlaybackWidgetTest : public PlayerArea {};

} // namespace

TEST_F(VideoPlaybackWidgetTest, ItsNativeViewIsItsOwnChildWindow)
{
    const unsigned long id = m_surface->GetNativeViewId();
    EXPECT_EQ(id, static_cast<unsigned long>(m_surface->winId()));
    EXPECT_NE(id, static_cast<unsigned long>(m_window.winId()));
    // A child of a native ancestor inside the top level, never a top-level window of its own.
    EXPECT_NE(ParentOf(id), ParentOf(m_window.winId()));
    EXPECT_EQ(m_surface->AsWidget(), m_surface);
}

TEST_F(VideoPlaybackWidgetTest, TheWindowRendererDrawsIntoIt)
{
    setenv("SDL_VIDEODRIVER", "x11", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    m_surface->setMinimumSize(320, 240);
    QCoreApplication::processEvents();
    const boost::intrusive_ptr<Proc::IVideoOutputDevice> device = Proc::CreateVideoOutputDevice(Proc::dtSDL);
    device->GetControl()->SetParams(
        Proc::CreateWindowHandleConfigurator(reinterpret_cast<void*>(m_surface->GetNativeViewId())));
    device->GetControl()->SetResizeMode(Proc::IVideoRendererControl::rmStretch);
    m_surface->SetRendererControl(device->GetControl());
    device->GetRenderer()->DisplayImage(Ordane::Testing::QuadrantFrame(320, 240));

    QImage shot;
    // The X server shows what SDL sent on its own connection when it gets to it, and may show it in parts: the
    // whole picture is awaited.
    const bool drawn = QTest::qWaitFor(
        [&] {
            shot = m_surface->screen()->grabWindow(m_surface->GetNativeViewId()).toImage();
            return Ordane::Testing::ShowsQuadrants(shot);
        },
        Ordane::Testing::kQtPatienceMs);
    EXPECT_TRUE(drawn);
    Ordane::Testing::ExpectQuadrants(shot);
    m_surface->SetRendererControl(nullptr);
}

TEST_F(VideoPlaybackWidgetTest, ItsWindowStaysWhenThePlayerAreaLeavesTheDockForFullScreenAndComesBack)
{
    const unsigned long id = m_surface->GetNativeViewId();
    // As the main window's full screen does it.
    m_contents->setParent(nullptr);
    m_contents->setWindowFlags(m_contents->windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    // Xvfb has no window manager to give a full-screen window the screen's size.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    m_contents->setGeometry(screen);
    m_contents->showFullScreen();
    // Below the other tests' windows, whose pixels are read from the X server.
    m_contents->lower();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(m_contents));
    m_surface->GoFullscreen(0);
    EXPECT_EQ(m_surface->GetNativeViewId(), id);
    EXPECT_FALSE(m_surface->isWindow()) << "in a full-screen window the surface stays in its layout";
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_surface->width() >= screen.width() - 40; },
                                Ordane::Testing::kQtPatienceMs))
        << "it follows the window's size";

    m_surface->GoWindowed();
    m_contents->setWindowState(m_contents->windowState() & ~Qt::WindowFullScreen);
    m_dock->setWidget(m_contents);
    m_contents->setWindowFlags(m_contents->windowFlags() & ~(Qt::Window | Qt::FramelessWindowHint));
    m_contents->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_surface->GetNativeViewId(), id);
    EXPECT_EQ(PlaceInLayout(), 1);
}

TEST_F(VideoPlaybackWidgetTest, InAPlainWindowItBecomesAFullScreenWindowAndGoesBackToItsPlace)
{
    const QRect windowed = m_surface->geometry();
    QScreen* primary = QGuiApplication::primaryScreen();
    // No such screen: the primary one.
    m_surface->GoFullscreen(QGuiApplication::screens().size() + 3);
    // Below the other tests' windows, whose pixels are read from the X server.
    m_surface->lower();
    ASSERT_TRUE(m_surface->isWindow());
    EXPECT_TRUE(m_surface->isFullScreen());
    EXPECT_EQ(m_surface->windowHandle()->screen(), primary);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_surface->geometry() == primary->geometry(); },
                                Ordane::Testing::kQtPatienceMs))
        << "it fills the screen";
    EXPECT_TRUE(m_surface->windowFlags() & Qt::FramelessWindowHint);

    m_surface->GoWindowed();
    EXPECT_FALSE(m_surface->isWindow());
    EXPECT_EQ(m_surface->parentWidget(), m_contents);
    EXPECT_EQ(PlaceInLayout(), 1);
    EXPECT_TRUE(m_surface->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_surface->geometry() == windowed; }, Ordane::Testing::kQtPatienceMs));
}
