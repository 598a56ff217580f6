#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <GL/gl.h>

#include <QImage>
#include <QRgb>

#include "Proc/Pictorium/IOpenglProvider.h"

class QOpenGLContext;
class QOpenGLFunctions_2_1;
class QWindow;

namespace Ordane {
namespace Testing {

// A provider over a shown QWindow of OpenGL surface type (xcb: run under Xvfb) of the given size, with one
// compatibility-profile Qt context per thread that locks it, all in one share group: a Qt context is current only
// on its own thread, and the renderer paints from the player's video thread as well as the GUI thread. The GL calls
// go to the calling thread's context, which is current while the thread holds the guard. Made and destroyed on the
// GUI thread, after every other thread let its guard go.
class QtGlTestProvider : public Proc::IOpenglProvider {
public:
    // Beyond the screen, the window shows only its top-left pixel, in the screen's bottom-right corner: a window as
    // large as the screen then covers no other test's window. What it draws is read all the same.
    // Keeping off, nothing is read back at a swap: what a benchmark draws costs what it costs the program.
    enum class Presented { kept, notKept };

    QtGlTestProvider(int width, int height, bool beyondTheScreen = false, Presented presented = Presented::kept);
    ~QtGlTestProvider() override;
    QtGlTestProvider(const QtGlTestProvider&) = delete;
    QtGlTestProvider& operator=(const QtGlTestProvider&) = delete;

    QWindow& Window();
    Proc::IOpenglUser* OpenglUser() const;

    // What the last SwapBuffers presented (GL_FRONT: its back buffer, read just before the swap, for the window's
    // pixels on the X server may be covered by other tests' windows) or what was drawn since (GL_BACK), read under
    // the guard; x and y from the window's top left. Nothing before the first swap.
    QRgb ReadPixel(int x, int y, GLenum buffer = GL_FRONT);
    QImage ReadImage(GLenum buffer = GL_FRONT);

    void SetOpenglUser(Proc::IOpenglUser* user) override;
    // Keeps what is presented, then swaps the window's buffers, under the guard.
    void SwapBuffers() override;
    // Takes the recursive guard; the first level makes the thread's context current (created on its first use),
    // the last one releases it. Empty when the window could not be shown or the thread's context cannot be made.
    boost::shared_ptr<void> LockContext() override;

    void glClear(GLbitfield mask) override;
    void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) override;
    void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                      GLenum format, GLenum type, const GLvoid* pixels) override;
    void glGenTextures(GLsizei n, GLuint* textures) override;
    void glBindTexture(GLenum target, GLuint texture) override;
    void glTexParameteri(GLenum target, GLenum pname, GLint param) override;
    void glDeleteTextures(GLsizei n, const GLuint* textures) override;
    void glEnable(GLenum cap) override;
    void glBegin(GLenum mode) override;
    void glEnd() override;
    void glFlush() override;
    void glBlendFunc(GLenum sfactor, GLenum dfactor) override;
    void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) override;
    GLenum glGetError() override;
    void glGetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint* params) override;
    const GLubyte* glGetString(GLenum name) override;
    void glDisable(GLenum cap) override;
    void glDepthMask(GLboolean flag) override;
    void glFinish() override;
    void glTexParameterf(GLenum target, GLenum pname, GLfloat param) override;
    void glTexEnvf(GLenum target, GLenum pname, GLfloat param) override;
    void glPixelStorei(GLenum pname, GLint param) override;
    void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
                         GLenum format, GLenum type, const GLvoid* pixels) override;
    void glVertex2f(GLfloat x, GLfloat y) override;
    void glTexCoord2f(GLfloat s, GLfloat t) override;
    void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) override;
    void glGetIntegerv(GLenum pname, GLint* params) override;

private:
    struct Context {
        std::unique_ptr<QOpenGLContext> context;
        QOpenGLFunctions_2_1* gl = nullptr;
    };

    // The calling thread's context, made on its first use; null when it cannot be made. Under m_guard.
    Context* ThreadContext();
    // Under the guard.
    QImage ReadBackBuffer();

    std::unique_ptr<QWindow> m_window;
    bool m_exposed = false;
    std::recursive_mutex m_guard;
    // Under m_guard: the contexts by thread, how deeply the holder holds the guard, and the holder's context.
    std::map<std::thread::id, Context> m_contexts;
    int m_depth = 0;
    Context* m_current = nullptr;
    const Presented m_presented;
    QImage m_shown;
    Proc::IOpenglUser* m_user = nullptr;
};

} // namespace Testing
} // namespace Ordane
