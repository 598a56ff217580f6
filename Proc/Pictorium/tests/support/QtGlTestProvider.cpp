/*
 * Gives a renderer a real OpenGL window and lets tests read back what it drew. Each thread that
 * takes the lock gets its own context, sharing textures with the others, and LockContext makes it
 * current and sets m_current. The gl functions forward to m_current, so they may be called only
 * while a guard from LockContext is held. SwapBuffers can keep a copy of the frame before showing
 * it, and ReadImage returns that copy as the front buffer.
 */
#include "Proc/Pictorium/tests/support/QtGlTestProvider.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "Proc/Pictorium/Renderers/OpenGL/RendererSurfaceFormat.h"
#include "tests/support/QtWaits.h"

namespace Ordane {
namespace Testing {

QtGlTestProvider::QtGlTestProvider(int width, int height, bool beyondTheScreen, Presented presented)
    : m_window(new QWindow), m_presented(presented)
{
    // The surface type and format must be set before show, which creates the native window from
    // them.
    m_window->setSurfaceType(QSurface::OpenGLSurface);
    m_window->setFormat(Proc::RendererSurfaceFormat());
    // In the screen's bottom right corner, away from the native windows that other tests place at the top left.
    const QRect screen = m_window->screen()->geometry();
    // On a 1920 by 1080 screen at the origin, right() is 1919 and bottom() 1079. A window of 320
    // by 240 goes to 1600, 840 and just fits; beyond the screen it starts at 1919, 1079, leaving
    // one pixel on it.
    if (beyondTheScreen)
        m_window->setGeometry(screen.right(), screen.bottom(), width, height);
    else
        m_window->setGeometry(screen.right() + 1 - width, screen.bottom() + 1 - height, width, height);
    m_window->show();
    // What is read back is only defined on an exposed window.
    m_exposed = WaitForWindowExposed(m_window.get());
}

QtGlTestProvider::~QtGlTestProvider()
{
    // The contexts go first, while the window they were made current on still exists.
    m_contexts.clear();
    m_window.reset();
}

QWindow& QtGlTestProvider::Window()
{
    return *m_window;
}

Proc::IOpenglUser* QtGlTestProvider::OpenglUser() const
{
    return m_user;
}

QRgb QtGlTestProvider::ReadPixel(int x, int y, GLenum buffer)
{
    const QImage image = ReadImage(buffer);
    // Returns 0 for a point outside the image, and so for each point when ReadImage gives a null
    // image.
    return image.valid(x, y) ? image.pixel(x, y) : 0;
}

QImage QtGlTestProvider::ReadImage(GLenum buffer)
{
    const boost::shared_ptr<void> guard = LockContext();
    if (!guard)
        return QImage();
    // The front buffer is never read from GL. It is the frame kept by the last SwapBuffers, and is
    // null if none was kept.
    return buffer == GL_FRONT ? m_shown : ReadBackBuffer();
}

// Needs a held guard, because it reads through m_current.
QImage QtGlTestProvider::ReadBackBuffer()
{
    QImage image(m_window->width(), m_window->height(), QImage::Format_RGBA8888);
    m_current->gl->glReadBuffer(GL_BACK);
    // The renderer can change the pack settings through glPixelStorei, so they are set again here.
    // Rows then lie tightly packed, as QImage expects: at 4 bytes a pixel, a width of 3 gives 12
    // bytes.
    m_current->gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    m_current->gl->glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    m_current->gl->glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // GL's rows go up from the bottom.
    return image.mirrored().convertToFormat(QImage::Format_RGB32);
}

void QtGlTestProvider::SetOpenglUser(Proc::IOpenglUser* user)
{
    m_user = user;
}

void QtGlTestProvider::SwapBuffers()
{
    const boost::shared_ptr<void> guard = LockContext();
    if (!guard)
        return;
    // The copy is taken before the swap, because the back buffer's contents are undefined after
    // it.
    if (m_presented == Presented::kept)
        m_shown = ReadBackBuffer();
    m_current->context->swapBuffers(m_window.get());
}

// Returns the calling thread's context, making it on first use, or null on failure. A failed
// context isn't stored, so the next call tries again. The caller must hold m_guard, which protects
// m_contexts.
QtGlTestProvider::Context* QtGlTestProvider::ThreadContext()
{
    const auto found = m_contexts.find(std::this_thread::get_id());
    if (found != m_contexts.end())
        return &found->second;
    Context made;
    made.context.reset(new QOpenGLContext);
    made.context->setFormat(m_window->requestedFormat());
    // Sharing must be set before create. It makes textures generated on one thread usable on
    // another.
    if (!m_contexts.empty())
        made.context->setShareContext(m_contexts.begin()->second.context.get());
    if (!made.context->create() || !made.context->makeCurrent(m_window.get()))
        return nullptr;
    // The function table can be resolved only with the context current, hence makeCurrent above.
    made.gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(made.context.get());
    if (made.gl == nullptr || !made.gl->initializeOpenGLFunctions()) {
        made.context->doneCurrent();
        return nullptr;
    }
    return &m_contexts.emplace(std::this_thread::get_id(), std::move(made)).first->second;
}

// Returns a guard that holds the lock and keeps the context current until its last copy is gone,
// or an empty pointer on failure. The guard must be released on the thread that took it, since
// both the context and the mutex belong to that thread.
boost::shared_ptr<void> QtGlTestProvider::LockContext()
{
    // A window that never got exposed refuses each lock, so swaps do nothing and reads give null
    // images.
    if (!m_exposed)
        return boost::shared_ptr<void>();
    m_guard.lock();
    // Locks nest within a thread: SwapBuffers or ReadImage may run while the caller holds a guard.
    // Only the outermost one makes the context current.
    if (m_depth == 0) {
        Context* context = ThreadContext();
        if (context == nullptr || !context->context->makeCurrent(m_window.get())) {
            m_guard.unlock();
            return boost::shared_ptr<void>();
        }
        m_current = context;
    }
    ++m_depth;
    // The pointer is this merely to be non-null, so that testing the guard works; the deleter
    // frees nothing and only undoes the lock.
    return boost::shared_ptr<void>(static_cast<void*>(this), [this](void*) {
        // The context is released before the mutex, so the next thread to get the lock finds the
        // window free and m_current null.
        if (--m_depth == 0) {
            m_current->context->doneCurrent();
            m_current = nullptr;
        }
        m_guard.unlock();
    });
}

void QtGlTestProvider::glClear(GLbitfield mask)
{
    m_current->gl->glClear(mask);
}

void QtGlTestProvider::glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)
{
    m_current->gl->glClearColor(red, green, blue, alpha);
}

void QtGlTestProvider::glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                                    GLint border, GLenum format, GLenum type, const GLvoid* pixels)
{
    m_current->gl->glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}

void QtGlTestProvider::glGenTextures(GLsizei n, GLuint* textures)
{
    m_current->gl->glGenTextures(n, textures);
}

void QtGlTestProvider::glBindTexture(GLenum target, GLuint texture)
{
    m_current->gl->glBindTexture(target, texture);
}

void QtGlTestProvider::glTexParameteri(GLenum target, GLenum pname, GLint param)
{
    m_current->gl->glTexParameteri(target, pname, param);
}

void QtGlTestProvider::glDeleteTextures(GLsizei n, const GLuint* textures)
{
    m_current->gl->glDeleteTextures(n, textures);
}

void QtGlTestProvider::glEnable(GLenum cap)
{
    m_current->gl->glEnable(cap);
}

// Hold one guard from here to glEnd: releasing the outermost one in between would leave the
// context not current.
void QtGlTestProvider::glBegin(GLenum mode)
{
    m_current->gl->glBegin(mode);
}

void QtGlTestProvider::glEnd()
{
    m_current->gl->glEnd();
}

void QtGlTestProvider::glFlush()
{
    m_current->gl->glFlush();
}

void QtGlTestProvider::glBlendFunc(GLenum sfactor, GLenum dfactor)
{
    m_current->gl->glBlendFunc(sfactor, dfactor);
}

void QtGlTestProvider::glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    m_current->gl->glViewport(x, y, width, height);
}

GLenum QtGlTestProvider::glGetError()
{
    return m_current->gl->glGetError();
}

void QtGlTestProvider::glGetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint* params)
{
    m_current->gl->glGetTexLevelParameteriv(target, level, pname, params);
}

const GLubyte* QtGlTestProvider::glGetString(GLenum name)
{
    return m_current->gl->glGetString(name);
}

void QtGlTestProvider::glDisable(GLenum cap)
{
    m_current->gl->glDisable(cap);
}

void QtGlTestProvider::glDepthMask(GLboolean flag)
{
    m_current->gl->glDepthMask(flag);
}

void QtGlTestProvider::glFinish()
{
    m_current->gl->glFinish();
}

void QtGlTestProvider::glTexParameterf(GLenum target, GLenum pname, GLfloat param)
{
    m_current->gl->glTexParameterf(target, pname, param);
}

void QtGlTestProvider::glTexEnvf(GLenum target, GLenum pname, GLfloat param)
{
    m_current->gl->glTexEnvf(target, pname, param);
}

// Pixel store settings belong to the context, so they last across locks on the same thread but
// don't reach other threads.
void QtGlTestProvider::glPixelStorei(GLenum pname, GLint param)
{
    m_current->gl->glPixelStorei(pname, param);
}

void QtGlTestProvider::glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width,
                                       GLsizei height, GLenum format, GLenum type, const GLvoid* pixels)
{
    m_current->gl->glTexSubImage2D(target, level, xoffset, yoffset, width, height, format, type, pixels);
}

void QtGlTestProvider::glVertex2f(GLfloat x, GLfloat y)
{
    m_current->gl->glVertex2f(x, y);
}

void QtGlTestProvider::glTexCoord2f(GLfloat s, GLfloat t)
{
    m_current->gl->glTexCoord2f(s, t);
}

void QtGlTestProvider::glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    m_current->gl->glColor4f(red, green, blue, alpha);
}

void QtGlTestProvider::glGetIntegerv(GLenum pname, GLint* params)
{
    m_current->gl->glGetIntegerv(pname, params);
}

} // namespace Testing
} // namespace Ordane
