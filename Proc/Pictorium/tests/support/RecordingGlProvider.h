#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <GL/gl.h>
#include <GL/glext.h>

#include "Proc/Pictorium/IOpenglProvider.h"
#include "Proc/Pictorium/Renderers/OpenGL/IOpenglPlatform.h"

namespace Ordane {
namespace Testing {

// One call that reached the provider.
struct GlCall {
    GlCall(std::string name, std::vector<double> args, std::string text = std::string())
        : name(std::move(name))
        , args(std::move(args))
        , text(std::move(text))
    {
    }

    std::string name;
    // The numeric arguments in order, the names that gen and delete calls hand over included; no pointers.
    std::vector<double> args;
    std::string text;  // the program of glProgramStringARB
    const void* data = nullptr;  // the pixels of an upload
};

// A provider without GL that logs every call with its arguments, the platform entry points (version, ARB program
// and multitexture) included, and answers what the test set up. It keeps track of the texture and program names it
// handed out, of each texture's storage and of uploads that GL would not have taken. The platform entry points are
// plain functions: they reach the newest provider that still exists.
class RecordingGlProvider : public Proc::IOpenglProvider, public Proc::IOpenglPlatform {
public:
    // A GL 2.1 with fragment programs, multitexture (4 units), non-power-of-two textures, textures up to 16384
    // and 16-bit luminance.
    RecordingGlProvider();
    ~RecordingGlProvider() override;
    RecordingGlProvider(const RecordingGlProvider&) = delete;
    RecordingGlProvider& operator=(const RecordingGlProvider&) = delete;

    // Blank-separated, as glGetString(GL_EXTENSIONS) answers.
    void SetExtensions(const std::string& extensions);
    // glGetString(GL_VERSION) and the platform's version query.
    void SetVersion(const std::string& version);
    // glGetString(GL_RENDERER); "Recording" unless set.
    void SetRendererName(const std::string& name);
    // What glGetIntegerv answers for the name; GL_VIEWPORT answers the last glViewport.
    void SetInteger(GLenum name, GLint value);
    // What glGetTexLevelParameteriv answers for the name.
    void SetTexLevelParameter(GLenum name, GLint value);
    // glGetError answers the queued errors in order, then GL_NO_ERROR.
    void QueueError(GLenum error);
    // Without a context LockContext answers an empty guard.
    void SetContextAvailable(bool available);
    // The platform answers null for the entry point.
    void RemoveEntryPoint(const std::string& name);
    // The call of that index in the log (from 0), or every call of that name, fails: it queues the error, a query
    // leaves its answer unwritten or null, a texture allocation leaves the texture without storage.
    void FailCall(std::size_t index, GLenum error);
    void FailCalls(const std::string& name, GLenum error);

    std::vector<GlCall> Log() const;
    std::vector<GlCall> Calls(const std::string& name) const;
    void ClearLog();
    // Names handed out and not deleted yet.
    std::set<GLuint> LiveTextures() const;
    std::set<GLuint> LivePrograms() const;
    // The size a texture was given storage at; (0, 0) without storage.
    std::pair<GLsizei, GLsizei> TextureSize(GLuint texture) const;
    // The last glTexParameteri value of the texture for the name; 0 when none was set.
    GLint TextureParameter(GLuint texture, GLenum name) const;
    // Uploads GL would not have taken: into no texture, a texture without storage, or beyond its size.
    int BadUploads() const;
    // GL calls made while the calling thread held no guard.
    int CallsOutsideGuard() const;
    Proc::IOpenglUser* OpenglUser() const;

    void SetOpenglUser(Proc::IOpenglUser* user) override;
    void SwapBuffers() override;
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

    const GLubyte* GetVersion() override;
    void* GetProcAddress(const char* name) override;

private:
    struct Texture {
        GLsizei width = 0;
        GLsizei height = 0;
        bool storage = false;
        std::map<GLenum, GLint> parameters;
    };

    // Logs the call; true when it is to fail (its error then queued). The caller holds m_mutex.
    bool Record(GlCall call, bool gl = true);
    GLuint NewName();

    static void APIENTRY GenProgramsARB(GLsizei n, GLuint* programs);
    static void APIENTRY BindProgramARB(GLenum target, GLuint program);
    static void APIENTRY ProgramStringARB(GLenum target, GLenum format, GLsizei length, const void* text);
    static void APIENTRY DeleteProgramsARB(GLsizei n, const GLuint* programs);
    static void APIENTRY ProgramLocalParameter4fvARB(GLenum target, GLuint index, const GLfloat* params);
    static void APIENTRY ActiveTextureARB(GLenum texture);
    static void APIENTRY MultiTexCoord2fARB(GLenum target, GLfloat s, GLfloat t);

    static RecordingGlProvider* s_current;
    RecordingGlProvider* const m_previous;

    // The context guard, and who holds it how deeply.
    std::recursive_mutex m_guard;
    std::atomic<int> m_depth{0};
    std::atomic<std::thread::id> m_owner{};

    // Everything below, taken by every call.
    mutable std::mutex m_mutex;
    std::vector<GlCall> m_log;
    std::string m_extensions;
    std::string m_version;
    std::string m_rendererName = "Recording";
    std::map<GLenum, GLint> m_integers;
    std::map<GLenum, GLint> m_texLevelParameters;
    std::vector<GLenum> m_errors;
    bool m_contextAvailable = true;
    std::set<std::string> m_removedEntryPoints;
    std::map<std::size_t, GLenum> m_failingIndices;
    std::map<std::string, GLenum> m_failingNames;
    GLuint m_lastName = 0;
    std::map<GLuint, Texture> m_textures;
    std::set<GLuint> m_programs;
    GLenum m_activeUnit = GL_TEXTURE0_ARB;
    std::map<GLenum, GLuint> m_bound;  // by unit
    GLint m_viewport[4] = {0, 0, 0, 0};
    int m_badUploads = 0;
    int m_callsOutsideGuard = 0;
    Proc::IOpenglUser* m_user = nullptr;
};

} // namespace Testing
} // namespace Ordane
