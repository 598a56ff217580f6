#pragma once

#include <GL/gl.h>

#include <boost/shared_ptr.hpp>

namespace Ordane {
namespace Proc {

class IOpenglUser;

// A GL widget that lends its context to the OpenGL renderer and performs the renderer's GL calls. Each gl*
// operation takes the arguments of the GL function of its name, performs it in the widget's context and answers
// what it answers; the caller holds LockContext's guard around them. Called on the GUI thread and on the player's
// video thread; the guard serialises them. Not reference counted: the widget owns itself.
class IOpenglProvider {
public:
    // The renderer the widget calls back; null withdraws it.
    virtual void SetOpenglUser(IOpenglUser* user) = 0;
    // Presents what was drawn.
    virtual void SwapBuffers() = 0;
    // While the guard lives the widget's context is current on the calling thread; empty when no context is
    // available. A thread that holds a guard may take another.
    virtual boost::shared_ptr<void> LockContext() = 0;

    virtual void glClear(GLbitfield mask) = 0;
    virtual void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) = 0;
    virtual void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                              GLint border, GLenum format, GLenum type, const GLvoid* pixels) = 0;
    virtual void glGenTextures(GLsizei n, GLuint* textures) = 0;
    virtual void glBindTexture(GLenum target, GLuint texture) = 0;
    virtual void glTexParameteri(GLenum target, GLenum pname, GLint param) = 0;
    virtual void glDeleteTextures(GLsizei n, const GLuint* textures) = 0;
    virtual void glEnable(GLenum cap) = 0;
    virtual void glBegin(GLenum mode) = 0;
    virtual void glEnd() = 0;
    virtual void glFlush() = 0;
    virtual void glBlendFunc(GLenum sfactor, GLenum dfactor) = 0;
    virtual void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) = 0;
    virtual GLenum glGetError() = 0;
    virtual void glGetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint* params) = 0;
    virtual const GLubyte* glGetString(GLenum name) = 0;
    virtual void glDisable(GLenum cap) = 0;
    virtual void glDepthMask(GLboolean flag) = 0;
    virtual void glFinish() = 0;
    virtual void glTexParameterf(GLenum target, GLenum pname, GLfloat param) = 0;
    virtual void glTexEnvf(GLenum target, GLenum pname, GLfloat param) = 0;
    virtual void glPixelStorei(GLenum pname, GLint param) = 0;
    virtual void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width,
                                 GLsizei height, GLenum format, GLenum type, const GLvoid* pixels) = 0;
    virtual void glVertex2f(GLfloat x, GLfloat y) = 0;
    virtual void glTexCoord2f(GLfloat s, GLfloat t) = 0;
    virtual void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) = 0;
    virtual void glGetIntegerv(GLenum pname, GLint* params) = 0;

protected:
    virtual ~IOpenglProvider() = default;
};

} // namespace Proc
} // namespace Ordane
