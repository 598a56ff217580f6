/*
 * Shows video in a GL window embedded in the widget and lends its single GL context to whichever
 * thread locks it. The first exposure makes the context and has the registered user create its
 * objects, learn its size and paint; later exposures only repaint, and resizes only pass on the
 * size. Between uses the context belongs to no thread, and LockContext pulls it to the caller
 * until the outermost guard is dropped. The recursive m_guard covers both the user pointer and the
 * context, so a user called under it can lock the context again on the same thread.
 */
#include "Sdk/Rewindo/VideoPlaybackOpenglWidget.h"

#include <QEvent>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Proc/Pictorium/IOpenglUser.h"
#include "Proc/Pictorium/Renderers/OpenGL/RendererSurfaceFormat.h"

namespace Ordane {
namespace Gui {

VideoPlaybackOpenglWidget::VideoPlaybackOpenglWidget(QWidget* parent)
    : VideoSurfaceBase(parent), m_window(new QWindow)
{
    // Surface type and format take effect when the platform window is created, so both are set
    // before the container is made.
    m_window->setSurfaceType(QSurface::OpenGLSurface);
    m_window->setFormat(Proc::RendererSurfaceFormat());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The container takes ownership of the window, so the destructor does not delete it.
    layout->addWidget(QWidget::createWindowContainer(m_window, this));
    // The pointer and the keys reach the GL window, not the widget.
    WatchInput(m_window);
}

VideoPlaybackOpenglWidget::~VideoPlaybackOpenglWidget()
{
    // The control may hold the renderer's last reference, and a renderer that ends withdraws from its provider: let
    // it go while this is still a whole provider, not from the base's destructor.
    SetRendererControl(nullptr);
    {
        const std::lock_guard<std::recursive_mutex> hold(m_guard);
        Proc::IOpenglUser* user = m_user;
        // Cleared before the release, so that a call back into NotifyUser finds no user. The
        // raised serial makes a queued set-up call stale.
        m_user = nullptr;
        ++m_userSerial;
        if (user != nullptr)
            user->ReleaseOpenglObjects();
        // Falls only after the release, as the user may need LockContext to delete its objects. A
        // thread waiting for m_guard then finds the flag down and gets no guard.
        m_ready = false;
    }
    if (m_context) {
        // The context rests without a thread, so it is pulled to this one before it is destroyed
        // here.
        m_context->moveToThread(QThread::currentThread());
        m_context.reset();
    }
}

unsigned long VideoPlaybackOpenglWidget::GetNativeViewId()
{
    // Only under xcb is winId() an X11 window id; on other platforms callers get 0.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return 0;
    return static_cast<unsigned long>(m_window->winId());
}

void VideoPlaybackOpenglWidget::SetOpenglUser(Proc::IOpenglUser* user)
{
    const std::lock_guard<std::recursive_mutex> hold(m_guard);
    m_user = user;
    // Counts each registration, a null one included, so that a queued set-up can tell whether its
    // user is still the current one. Before the context is ready nothing is queued: the first
    // exposure sets up the user it finds.
    const unsigned serial = ++m_userSerial;
    // Never from inside this call: the renderer registers itself while it sets itself up.
    if (user != nullptr && m_ready)
        QMetaObject::invokeMethod(this, [this, serial] { OnUserSetAfterExposure(serial); }, Qt::QueuedConnection);
}

void VideoPlaybackOpenglWidget::SwapBuffers()
{
    // Held to the end of the call, so the context stays current on this thread through the swap.
    // Within a caller's own lock this only adds one level.
    const boost::shared_ptr<void> guard = LockContext();
    if (!guard)
        return;
    BeforeSwapBuffers();
    m_context->swapBuffers(m_window);
}

boost::shared_ptr<void> VideoPlaybackOpenglWidget::LockContext()
{
    // A quick refusal without waiting for the mutex; the check repeated under the lock is the one
    // that decides.
    if (!m_ready)
        return boost::shared_ptr<void>();
    m_guard.lock();
    // The widget may have begun to go while this thread waited.
    if (!m_ready) {
        m_guard.unlock();
        return boost::shared_ptr<void>();
    }
    // Only the outermost lock moves the context and makes it current. A nested one finds it on
    // this thread already, since m_guard is held by the same thread.
    if (m_depth == 0) {
        // Qt makes a context current only on its own thread: the one context is handed over between the threads.
        m_context->moveToThread(QThread::currentThread());
        if (!m_context->makeCurrent(m_window)) {
            // Given back to no thread before the unlock; otherwise the next thread could not pull
            // it.
            m_context->moveToThread(nullptr);
            m_guard.unlock();
            return boost::shared_ptr<void>();
        }
    }
    ++m_depth;
    // The pointer owns nothing: its deleter undoes one level of locking. Its last copy must go on
    // the thread that locked, since that thread owns the mutex and the context, and before the
    // widget is destroyed, since the deleter uses it.
    return boost::shared_ptr<void>(static_cast<void*>(this), [this](void*) {
        if (--m_depth == 0) {
            m_context->doneCurrent();
            m_context->moveToThread(nullptr);
        }
        m_guard.unlock();
    });
}

bool VideoPlaybackOpenglWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        // An expose event also comes when the window gets hidden, hence the question whether it is
        // exposed. Sizes before the first exposure are not passed on, as Notice::all reports the
        // size then. The events are only observed and still go to the base's filter.
        if (event->type() == QEvent::Expose && m_window->isExposed())
            GuardSlot("The OpenGL video surface", "show the picture", [this] { OnExposed(); });
        else if (event->type() == QEvent::Resize && m_exposedOnce)
            GuardSlot("The OpenGL video surface", "follow its size", [this] { NotifyUser(Notice::resize); });
    }
    return VideoSurfaceBase::eventFilter(watched, event);
}

void VideoPlaybackOpenglWidget::OnExposed()
{
    const bool first = !m_exposedOnce;
    // Set before the context is made, so MakeContext is tried once, whatever its outcome.
    m_exposedOnce = true;
    if (first)
        MakeContext();
    NotifyUser(first ? Notice::all : Notice::paint);
}

void VideoPlaybackOpenglWidget::MakeContext()
{
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(m_window->requestedFormat());
    // Each early return drops the local context and leaves m_ready false, so LockContext keeps
    // giving null guards.
    if (!context->create() || !context->makeCurrent(m_window))
        return;
    // The function table belongs to the context, so m_gl is valid as long as m_context lives.
    // Resolving it needs the context current.
    m_gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(context.get());
    const bool resolved = m_gl != nullptr && m_gl->initializeOpenGLFunctions();
    context->doneCurrent();
    if (!resolved)
        return;
    // Released to no thread: whichever thread locks next pulls it.
    context->moveToThread(nullptr);
    m_context = std::move(context);
    // Raised last, when the context and its functions are in place for a thread that locks at
    // once.
    m_ready = true;
}

void VideoPlaybackOpenglWidget::NotifyUser(Notice notice)
{
    const std::lock_guard<std::recursive_mutex> hold(m_guard);
    // Without a user a repaint falls back on the last image; set-up and resize notices have no one
    // to go to.
    if (m_user == nullptr) {
        if (notice == Notice::paint)
            RedrawLastImage();
        return;
    }
    // The order is objects, size, picture: the user paints only after its objects were asked for
    // and its size is known.
    if (notice == Notice::all)
        m_user->CreateOpenglObjects();
    if (notice != Notice::paint) {
        // The user gets device pixels: a window of 640 × 360 at a ratio of 1.5 is reported as 960
        // × 540.
        const qreal ratio = m_window->devicePixelRatio();
        m_user->OnResizeEvent(qRound(m_window->width() * ratio), qRound(m_window->height() * ratio));
    }
    if (notice != Notice::resize)
        m_user->OnPaintEvent();
}

void VideoPlaybackOpenglWidget::OnUserSetAfterExposure(unsigned serial)
{
    GuardSlot("The OpenGL video surface", "set up its renderer", [this, serial] {
        const std::lock_guard<std::recursive_mutex> hold(m_guard);
        // When two users are set in quick succession, two calls are queued with, say, serials 1
        // and 2. The first no longer matches and is dropped, so the second user is set up once.
        if (serial == m_userSerial)
            NotifyUser(Notice::all);
    });
}

// This and the forwarders below go straight to the resolved function table, without a lock or a
// null check. The caller has to hold a non-null guard from LockContext on the same thread: it
// proves that m_gl is set and the context current.
void VideoPlaybackOpenglWidget::glClear(GLbitfield mask)
{
    m_gl->glClear(mask);
}

void VideoPlaybackOpenglWidget::glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)
{
    m_gl->glClearColor(red, green, blue, alpha);
}

void VideoPlaybackOpenglWidget::glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                                             GLsizei height, GLint border, GLenum format, GLenum type,
                                             const GLvoid* pixels)
{
    m_gl->glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}

void VideoPlaybackOpenglWidget::glGenTextures(GLsizei n, GLuint* textures)
{
    m_gl->glGenTextures(n, textures);
}

void VideoPlaybackOpenglWidget::glBindTexture(GLenum target, GLuint texture)
{
    m_gl->glBindTexture(target, texture);
}

void VideoPlaybackOpenglWidget::glTexParameteri(GLenum target, GLenum pname, GLint param)
{
    m_gl->glTexParameteri(target, pname, param);
}

void VideoPlaybackOpenglWidget::glDeleteTextures(GLsizei n, const GLuint* textures)
{
    m_gl->glDeleteTextures(n, textures);
}

void VideoPlaybackOpenglWidget::glEnable(GLenum cap)
{
    m_gl->glEnable(cap);
}

void VideoPlaybackOpenglWidget::glBegin(GLenum mode)
{
    m_gl->glBegin(mode);
}

void VideoPlaybackOpenglWidget::glEnd()
{
    m_gl->glEnd();
}

void VideoPlaybackOpenglWidget::glFlush()
{
    m_gl->glFlush();
}

void VideoPlaybackOpenglWidget::glBlendFunc(GLenum sfactor, GLenum dfactor)
{
    m_gl->glBlendFunc(sfactor, dfactor);
}

void VideoPlaybackOpenglWidget::glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    m_gl->glViewport(x, y, width, height);
}

GLenum VideoPlaybackOpenglWidget::glGetError()
{
    return m_gl->glGetError();
}

void VideoPlaybackOpenglWidget::glGetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint* params)
{
    m_gl->glGetTexLevelParameteriv(target, level, pname, params);
}

// The string belongs to the GL; callers must not free it.
const GLubyte* VideoPlaybackOpenglWidget::glGetString(GLenum name)
{
    return m_gl->glGetString(name);
}

void VideoPlaybackOpenglWidget::glDisable(GLenum cap)
{
    m_gl->glDisable(cap);
}

void VideoPlaybackOpenglWidget::glDepthMask(GLboolean flag)
{
    m_gl->glDepthMask(flag);
}

void VideoPlaybackOpenglWidget::glFinish()
{
    m_gl->glFinish();
}

void VideoPlaybackOpenglWidget::glTexParameterf(GLenum target, GLenum pname, GLfloat param)
{
    m_gl->glTexParameterf(target, pname, param);
}

void VideoPlaybackOpenglWidget::glTexEnvf(GLenum target, GLenum pname, GLfloat param)
{
    m_gl->glTexEnvf(target, pname, param);
}

void VideoPlaybackOpenglWidget::glPixelStorei(GLenum pname, GLint param)
{
    m_gl->glPixelStorei(pname, param);
}

void VideoPlaybackOpenglWidget::glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset,
                                                GLsizei width, GLsizei height, GLenum format, GLenum type,
                                                const GLvoid* pixels)
{
    m_gl->glTexSubImage2D(target, level, xoffset, yoffset, width, height, format, type, pixels);
}

void VideoPlaybackOpenglWidget::glVertex2f(GLfloat x, GLfloat y)
{
    m_gl->glVertex2f(x, y);
}

void VideoPlaybackOpenglWidget::glTexCoord2f(GLfloat s, GLfloat t)
{
    m_gl->glTexCoord2f(s, t);
}

void VideoPlaybackOpenglWidget::glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    m_gl->glColor4f(red, green, blue, alpha);
}

// The caller's array needs room for all the values of the name asked: a viewport, for one, writes
// four.
void VideoPlaybackOpenglWidget::glGetIntegerv(GLenum pname, GLint* params)
{
    m_gl->glGetIntegerv(pname, params);
}

} // namespace Gui
} // namespace Ordane
