/*
 * Turns the raw events of the surface and its watched windows into clicks, double clicks, drops
 * and activity reports, and switches the surface between its layout and a full screen. Events
 * arrive in eventFilter, which hands them to HandleInput; what that takes goes no further. A press
 * and its release share the button flags and the click timer, so a single click is reported from
 * OnClickTimeout and not from the release. Without an observer the state is still kept, but
 * nothing is reported to one.
 */
#include "Sdk/Rewindo/VideoSurfaceBase.h"

#include <string>
#include <vector>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Sdk/Rewindo/IVideoPlaybackWidgetEventObserver.h"

namespace Ordane {
namespace Gui {

namespace {

// The absolute UTF-8 paths of the local files among the dropped addresses.
std::vector<std::string> LocalFiles(const QMimeData* data)
{
    std::vector<std::string> paths;
    if (data == nullptr || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.push_back(QFileInfo(url.toLocalFile()).absoluteFilePath().toUtf8().toStdString());
    }
    return paths;
}

} // namespace

VideoSurfaceBase::VideoSurfaceBase(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_clickTimer.setSingleShot(true);
    CheckConnection(connect(&m_clickTimer, &QTimer::timeout, this, &VideoSurfaceBase::OnClickTimeout),
                    "the surface's click timer");
    WatchInput(this);
}

VideoSurfaceBase::~VideoSurfaceBase() = default;

void VideoSurfaceBase::SetEventObserver(IVideoPlaybackWidgetEventObserver* observer)
{
    m_observer = observer;
    // Otherwise a click still waiting could reach another observer set before the interval ends.
    if (observer == nullptr)
        m_clickTimer.stop();
}

void VideoSurfaceBase::InstallSurfaceEventFilter(QObject* filter)
{
    // Reaches the objects watched so far; one added later by WatchInput does not get this filter.
    // Qt runs the filter installed last first, so the given filter sees the input before the
    // surface does. An entry turns null when its object is destroyed.
    for (const QPointer<QObject>& watched : m_watched) {
        if (watched)
            watched->installEventFilter(filter);
    }
}

void VideoSurfaceBase::SetRendererControl(boost::intrusive_ptr<Proc::IVideoRendererControl> control)
{
    m_control = std::move(control);
}

void VideoSurfaceBase::GoFullscreen(int screen)
{
    // A second call must not save the full-screen flags and geometry over the windowed ones.
    if (m_fullscreen != Fullscreen::no)
        return;
    // An index outside the list, negative ones included, gives the primary screen.
    QScreen* target = QGuiApplication::screens().value(screen, QGuiApplication::primaryScreen());
    QWidget* top = window();
    if (top != this && top->isFullScreen() && top->screen() == target) {
        // The window that holds the surface already fills the screen: the layout gives the surface its size.
        m_fullscreen = Fullscreen::insideItsWindow;
        return;
    }
    m_fullscreen = Fullscreen::ownWindow;
    m_windowedFlags = windowFlags();
    m_windowedGeometry = geometry();
    // A window with a parent stays in the parent's layout as an empty place, which it takes again later.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Forces the native window into being, so that windowHandle() is not null in the next call.
    winId();
    windowHandle()->setScreen(target);
    setGeometry(target->geometry());
    showFullScreen();
}

void VideoSurfaceBase::GoWindowed()
{
    const Fullscreen was = m_fullscreen;
    m_fullscreen = Fullscreen::no;
    // Inside its own window only the state was noted, so there is nothing to put back.
    if (was != Fullscreen::ownWindow)
        return;
    // Changing the flags hides the widget, hence the show() at the end.
    setWindowFlags(m_windowedFlags);
    setGeometry(m_windowedGeometry);
    show();
}

QWidget* VideoSurfaceBase::AsWidget()
{
    return this;
}

void VideoSurfaceBase::WatchInput(QObject* target)
{
    target->installEventFilter(this);
    m_watched.append(target);
}

void VideoSurfaceBase::RedrawLastImage()
{
    if (m_control)
        m_control->RedrawLastImage();
}

bool VideoSurfaceBase::eventFilter(QObject* watched, QEvent* event)
{
    bool taken = false;
    GuardSlot("The video surface", "take the user's input", [&] { taken = HandleInput(event); });
    return taken || QWidget::eventFilter(watched, event);
}

bool VideoSurfaceBase::HandleInput(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::KeyPress:
        if (m_observer != nullptr)
            m_observer->OnUserActivity();
        // Moves and keys are noted but not taken, so the widget's normal handling still gets them.
        return false;
    case QEvent::MouseButtonPress:
        m_leftPress = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        OnButtonPressed(false);
        return true;
    case QEvent::MouseButtonDblClick:
        m_leftPress = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        // A double click of another button counts as a plain press.
        OnButtonPressed(m_leftPress);
        return true;
    case QEvent::MouseButtonRelease:
        OnButtonReleased();
        return true;
    case QEvent::Wheel:
        emit OnMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!LocalFiles(drag->mimeData()).empty())
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        OnDrop(drop->mimeData());
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

void VideoSurfaceBase::OnButtonPressed(bool doubleClick)
{
    // Qt sends a double click as press, release, double click, release. The first release starts
    // the timer, the double click stops it here, and m_doubleClicked keeps the second release from
    // starting it again.
    if (doubleClick) {
        // The first click of the pair is not a click of its own.
        m_clickTimer.stop();
        m_doubleClicked = true;
        if (m_observer != nullptr)
            m_observer->OnVideoPlaybackWidgetDoubleClick();
    }
    // With several buttons down, the first press locks and the first release unlocks; the others
    // return early, so the two calls alternate.
    if (m_held)
        return;
    m_held = true;
    if (m_observer != nullptr)
        m_observer->LockUserActivity(true);
}

void VideoSurfaceBase::OnButtonReleased()
{
    if (!m_held)
        return;
    m_held = false;
    if (m_leftPress && !m_doubleClicked)
        m_clickTimer.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    m_doubleClicked = false;
    if (m_observer != nullptr)
        m_observer->LockUserActivity(false);
}

void VideoSurfaceBase::OnDrop(const QMimeData* data)
{
    const std::vector<std::string> paths = LocalFiles(data);
    if (!paths.empty() && m_observer != nullptr)
        m_observer->OnVideoPlaybackWidgetFileDropped(paths);
}

void VideoSurfaceBase::OnClickTimeout()
{
    GuardSlot("The video surface", "report a click", [this] {
        if (m_observer != nullptr)
            m_observer->OnVideoPlaybackWidgetClick();
    });
}

} // namespace Gui
} // namespace Ordane
