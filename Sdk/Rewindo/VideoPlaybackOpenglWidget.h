#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "Proc/Pictorium/IOpenglProvider.h"
#include "Sdk/Rewindo/VideoSurfaceBase.h"

class QOpenGLContext;
class QOpenGLFunctions_2_1;
class QWindow;

namespace Ordane {
namespace Gui {

// The surface of the OpenGL renderer: a native window of OpenGL surface type inside the widget, with one
// compatibility-profile context that it lends to its GL user (the renderer) and whose GL calls it performs.
//
// Threads: the renderer paints from the player's video thread and from the GUI thread, so the one context passes
// between them: the guard of LockContext is a recursive lock; its first level pulls the context to the calling
// thread and makes it current, its last one releases it to no thread. The guard serialises all GL work, and the
// widget calls its user only while holding it, so a user withdrawn from any thread is never called again. The
// widget itself lives on the GUI thread.
class VideoPlaybackOpenglWidget : public VideoSurfaceBase, public Proc::IOpenglProvider {
    Q_OBJECT

public:
    explicit VideoPlaybackOpenglWidget(QWidget* parent = nullptr);
    // The user's GL objects go first, while the window and the context are still there.
    ~VideoPlaybackOpenglWidget() override;

    // The GL window under xcb; 0 on other platforms.
    unsigned long GetNativeViewId() override;

    // A user set while the window is already shown gets its objects made, its size and a paint from a queued
    // call; null withdraws the user, from any thread.
    void SetOpenglUser(Proc::IOpenglUser* user) override;
    void SwapBuffers() override;
    // Empty before the window was first exposed and when no context could be made.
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

protected:
    // What was drawn, just before it is shown, under the guard with the context current: where a test reads the
    // back buffer, which Mesa's software GL under Xvfb does not show in the window.
    virtual void BeforeSwapBuffers() {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Notice { paint, resize, all };

    // On the GUI thread: makes the context on the first exposure.
    void OnExposed();
    // Calls the user, if there is one, under the guard.
    void NotifyUser(Notice notice);
    void OnUserSetAfterExposure(unsigned serial);
    void MakeContext();

    QWindow* m_window;  // owned by its container
    std::unique_ptr<QOpenGLContext> m_context;
    QOpenGLFunctions_2_1* m_gl = nullptr;  // the context's
    // Set once the window was exposed and has a context; cleared while the widget goes.
    std::atomic<bool> m_ready{false};
    bool m_exposedOnce = false;

    std::recursive_mutex m_guard;
    // Under m_guard: how deeply its holder holds the context, the user and the count of its changes.
    int m_depth = 0;
    Proc::IOpenglUser* m_user = nullptr;
    unsigned m_userSerial = 0;
};

} // namespace Gui
} // namespace Ordane
