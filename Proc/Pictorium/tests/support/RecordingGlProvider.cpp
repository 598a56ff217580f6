/*
 * Answers GL calls without any GL: a call is written to an in-memory log, and queries return
 * values set beforehand. A logged call takes m_mutex and hands a GlCall to Record, which appends
 * it, checks that the caller holds the context guard and decides whether the call is to fail.
 * Texture, program, binding and viewport calls also update a small model that the test can
 * inspect. The functions handed out by GetProcAddress reach the same state through s_current.
 * m_mutex is not recursive, so code holding it must not call another method that locks it.
 */
#include "Proc/Pictorium/tests/support/RecordingGlProvider.h"

#include <algorithm>

namespace Ordane {
namespace Testing {

// Head of a chain linked through m_previous; null while no provider exists, and the static entry
// points dereference it without a check.
RecordingGlProvider* RecordingGlProvider::s_current = nullptr;

// The initialiser reads s_current before the body replaces it, which links the new provider to the
// one before. With A made first and B second, entry points log to B until B is destroyed, then to
// A again.
RecordingGlProvider::RecordingGlProvider()
    : m_previous(s_current)
    , m_extensions("GL_ARB_multitexture GL_ARB_fragment_program GL_ARB_texture_non_power_of_two")
    , m_version("2.1 Recording")
    , m_integers{{GL_MAX_TEXTURE_UNITS_ARB, 4}, {GL_MAX_TEXTURE_SIZE, 16384}}
    , m_texLevelParameters{{GL_TEXTURE_LUMINANCE_SIZE, 16}}
{
    s_current = this;
}

RecordingGlProvider::~RecordingGlProvider()
{
    // Correct only when providers are destroyed in the reverse order of their creation, as nested
    // scopes do.
    s_current = m_previous;
}

void RecordingGlProvider::SetExtensions(const std::string& extensions)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Assigning may move the characters, so a pointer that glGetString returned earlier must not
    // be used after this.
    m_extensions = extensions;
}

void RecordingGlProvider::SetVersion(const std::string& version)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_version = version;
}

void RecordingGlProvider::SetRendererName(const std::string& name)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_rendererName = name;
}

void RecordingGlProvider::SetInteger(GLenum name, GLint value)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // A value set for GL_VIEWPORT is never returned, because glGetIntegerv handles that name
    // before it looks in this map.
    m_integers[name] = value;
}

void RecordingGlProvider::SetTexLevelParameter(GLenum name, GLint value)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // One answer per name serves all textures and levels; the sizes tracked in m_textures play no
    // part in it.
    m_texLevelParameters[name] = value;
}

void RecordingGlProvider::QueueError(GLenum error)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Shares the queue with the errors of failing calls, so glGetError returns both kinds in the
    // order they arose.
    m_errors.push_back(error);
}

void RecordingGlProvider::SetContextAvailable(bool available)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Read only when LockContext is called: a guard already handed out stays valid, and later
    // calls get an empty one.
    m_contextAvailable = available;
}

void RecordingGlProvider::RemoveEntryPoint(const std::string& name)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Affects later lookups only; a function pointer the renderer has already fetched keeps
    // working.
    m_removedEntryPoints.insert(name);
}

void RecordingGlProvider::FailCall(std::size_t index, GLenum error)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // The index is a position in the current log, so Log().size() names the next call. The entry
    // is not used up: after ClearLog the call that lands on the same index fails again.
    m_failingIndices[index] = error;
}

void RecordingGlProvider::FailCalls(const std::string& name, GLenum error)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // The name must match the logged one exactly: "glBindProgramARB" has its prefix, while
    // "GetVersion" and "SwapBuffers" have none. The failure stays in force for the provider's
    // lifetime, though another error can be set for the name.
    m_failingNames[name] = error;
}

std::vector<GlCall> RecordingGlProvider::Log() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy, so the test can walk through it while other threads go on logging.
    return m_log;
}

std::vector<GlCall> RecordingGlProvider::Calls(const std::string& name) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<GlCall> calls;
    for (const GlCall& call : m_log) {
        if (call.name == name)
            calls.push_back(call);
    }
    return calls;
}

void RecordingGlProvider::ClearLog()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Empties the log alone: textures, programs, bindings, queued errors and both counters keep
    // their values. Call indices start from 0 again.
    m_log.clear();
}

std::set<GLuint> RecordingGlProvider::LiveTextures() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::set<GLuint> names;
    for (const auto& texture : m_textures)
        names.insert(texture.first);
    return names;
}

std::set<GLuint> RecordingGlProvider::LivePrograms() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_programs;
}

GLint RecordingGlProvider::TextureParameter(GLuint texture, GLenum name) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_textures.find(texture);
    if (found == m_textures.end())
        return 0;
    const auto parameter = found->second.parameters.find(name);
    // Only glTexParameteri fills this map; values passed to glTexParameterf appear in the log but
    // not here.
    return parameter != found->second.parameters.end() ? parameter->second : 0;
}

std::pair<GLsizei, GLsizei> RecordingGlProvider::TextureSize(GLuint texture) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_textures.find(texture);
    if (found == m_textures.end() || !found->second.storage)
        return {0, 0};
    return {found->second.width, found->second.height};
}

int RecordingGlProvider::BadUploads() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_badUploads;
}

int RecordingGlProvider::CallsOutsideGuard() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_callsOutsideGuard;
}

Proc::IOpenglUser* RecordingGlProvider::OpenglUser() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_user;
}

// Each logged call passes through here once, so the log order is the order in which the calls took
// m_mutex. A caller that ignores the result still gets its error queued, but carries on with its
// own state change.
bool RecordingGlProvider::Record(GlCall call, bool gl)
{
    // Holding the guard on another thread does not count: the owner must be the calling thread.
    // SetOpenglUser passes gl as false, since it needs no context.
    if (gl && (m_depth == 0 || m_owner.load() != std::this_thread::get_id()))
        ++m_callsOutsideGuard;
    GLenum error = GL_NO_ERROR;
    // Looked up before the call is appended, so the size is the index this call is about to get:
    // with three calls logged, it is index 3.
    const auto byIndex = m_failingIndices.find(m_log.size());
    const auto byName = m_failingNames.find(call.name);
    // The index wins over the name. An index registered with GL_NO_ERROR therefore lets that one
    // call succeed although its name is set to fail.
    if (byIndex != m_failingIndices.end())
        error = byIndex->second;
    else if (byName != m_failingNames.end())
        error = byName->second;
    m_log.push_back(std::move(call));
    if (error == GL_NO_ERROR)
        return false;
    m_errors.push_back(error);
    return true;
}

GLuint RecordingGlProvider::NewName()
{
    // Increments first, so names start at 1 and 0 stays free to mean no texture. Textures and
    // programs share the counter and names are not reused: two textures get 1 and 2, a program
    // made next gets 3.
    return ++m_lastName;
}

void RecordingGlProvider::SetOpenglUser(Proc::IOpenglUser* user)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"SetOpenglUser", {}}, false);
    m_user = user;
}

void RecordingGlProvider::SwapBuffers()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"SwapBuffers", {}});
}

// Not logged, so taking a guard does not shift the indices that FailCall refers to.
boost::shared_ptr<void> RecordingGlProvider::LockContext()
{
    {
        // m_mutex is let go before waiting for m_guard. Kept, it would block the guard's holder in
        // its next GL call, and neither thread could go on.
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_contextAvailable)
            return {};
    }
    m_guard.lock();
    // m_depth and m_owner change only while m_guard is held; they are atomic because Record reads
    // them from threads that may not hold it. A nested lock raises the depth from 1 to 2 and
    // leaves the owner alone.
    if (m_depth++ == 0)
        m_owner = std::this_thread::get_id();
    // Each call returns its own pointer whose deleter undoes one level. The last copy must be
    // dropped on the thread that locked, as a recursive mutex demands, and while the provider
    // still exists.
    return boost::shared_ptr<void>(static_cast<void*>(this), [this](void*) {
        // The owner is cleared before the unlock; afterwards it could wipe out the id that the
        // next holder has just stored.
        if (--m_depth == 0)
            m_owner = std::thread::id();
        m_guard.unlock();
    });
}

void RecordingGlProvider::glClear(GLbitfield mask)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // The casts are needed because a braced list refuses narrowing from integer variables to
    // double. A double holds any 32-bit value exactly, so tests can compare arguments for
    // equality.
    Record({"glClear", {double(mask)}});
}

void RecordingGlProvider::glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glClearColor", {red, green, blue, alpha}});
}

void RecordingGlProvider::glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                                       GLsizei height, GLint border, GLenum format, GLenum type,
                                       const GLvoid* pixels)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    GlCall call{"glTexImage2D", {double(target), double(level), double(internalFormat), double(width),
                                 double(height), double(border), double(format), double(type)}};
    // Only the address is kept, not the pixels, so the log entry is of use for reading them only
    // while the caller's buffer lives.
    call.data = pixels;
    const bool fails = Record(std::move(call));
    // A unit that never had a binding yields 0 here, which is never a key of m_textures, so the
    // call is logged and changes nothing else. Target and level are not considered: an upload to
    // any level sets the size.
    const auto bound = m_textures.find(m_bound[m_activeUnit]);
    if (bound == m_textures.end())
        return;
    // The storage changes; the parameters stay, as GL keeps them.
    bound->second.width = fails ? 0 : width;
    bound->second.height = fails ? 0 : height;
    bound->second.storage = !fails;
}

void RecordingGlProvider::glGenTextures(GLsizei n, GLuint* textures)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    GlCall call{"glGenTextures", {double(n)}};
    for (GLsizei i = 0; i < n; ++i) {
        textures[i] = NewName();
        // Names and entries are made before Record so that the log can include them:
        // glGenTextures(2) on a new provider logs the arguments 2, 1, 2. A failure set for this
        // call thus queues its error but still hands out names.
        m_textures[textures[i]] = Texture{};
        call.args.push_back(textures[i]);
    }
    Record(std::move(call));
}

void RecordingGlProvider::glBindTexture(GLenum target, GLuint texture)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glBindTexture", {double(target), double(texture)}});
    // Takes effect even when the call is set to fail. A name that was not handed out can be bound
    // but gets no entry in m_textures, so uploads to it count as bad.
    m_bound[m_activeUnit] = texture;
}

void RecordingGlProvider::glTexParameteri(GLenum target, GLenum pname, GLint param)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (Record({"glTexParameteri", {double(target), double(pname), double(param)}}))
        return;
    const auto found = m_textures.find(m_bound[m_activeUnit]);
    if (found != m_textures.end())
        found->second.parameters[pname] = param;
}

void RecordingGlProvider::glDeleteTextures(GLsizei n, const GLuint* textures)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    GlCall call{"glDeleteTextures", {double(n)}};
    for (GLsizei i = 0; i < n; ++i) {
        call.args.push_back(textures[i]);
        m_textures.erase(textures[i]);
        // A deleted texture is unbound from every unit, as GL does: if name 1 is bound on two
        // units, both go back to 0, and a later upload there counts as bad.
        for (auto& bound : m_bound) {
            if (bound.second == textures[i])
                bound.second = 0;
        }
    }
    Record(std::move(call));
}

void RecordingGlProvider::glEnable(GLenum cap)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Capabilities are only logged; no enabled state is kept that glDisable would reset or a query
    // could return.
    Record({"glEnable", {double(cap)}});
}

void RecordingGlProvider::glBegin(GLenum mode)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glBegin", {double(mode)}});
}

void RecordingGlProvider::glEnd()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glEnd", {}});
}

void RecordingGlProvider::glFlush()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glFlush", {}});
}

void RecordingGlProvider::glBlendFunc(GLenum sfactor, GLenum dfactor)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glBlendFunc", {double(sfactor), double(dfactor)}});
}

void RecordingGlProvider::glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (Record({"glViewport", {double(x), double(y), double(width), double(height)}}))
        return;
    const GLint viewport[4] = {x, y, width, height};
    // Kept for glGetIntegerv; a failing call leaves the previous rectangle in place.
    std::copy(viewport, viewport + 4, m_viewport);
}

GLenum RecordingGlProvider::glGetError()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // The query is itself logged and takes an index. If it is set to fail, its error joins the end
    // of the queue before the front is taken, so with an empty queue it returns that very error.
    Record({"glGetError", {}});
    if (m_errors.empty())
        return GL_NO_ERROR;
    const GLenum error = m_errors.front();
    m_errors.erase(m_errors.begin());
    return error;
}

void RecordingGlProvider::glGetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint* params)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (Record({"glGetTexLevelParameteriv", {double(target), double(level), double(pname)}}))
        return;
    const auto found = m_texLevelParameters.find(pname);
    // For a name without a set value the caller's variable stays as it was, so callers should
    // initialise it.
    if (found != m_texLevelParameters.end())
        *params = found->second;
}

const GLubyte* RecordingGlProvider::glGetString(GLenum name)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (Record({"glGetString", {double(name)}}))
        return nullptr;
    static const char other[] = "Recording";
    // The pointer leads into the member string and outlives the lock, but only until that string
    // is set again or the provider is destroyed.
    const char* text = name == GL_EXTENSIONS ? m_extensions.c_str()
                       : name == GL_VERSION  ? m_version.c_str()
                       : name == GL_RENDERER ? m_rendererName.c_str()
                                             : other;
    return reinterpret_cast<const GLubyte*>(text);
}

void RecordingGlProvider::glDisable(GLenum cap)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glDisable", {double(cap)}});
}

void RecordingGlProvider::glDepthMask(GLboolean flag)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glDepthMask", {double(flag)}});
}

void RecordingGlProvider::glFinish()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glFinish", {}});
}

void RecordingGlProvider::glTexParameterf(GLenum target, GLenum pname, GLfloat param)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glTexParameterf", {double(target), double(pname), param}});
}

void RecordingGlProvider::glTexEnvf(GLenum target, GLenum pname, GLfloat param)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glTexEnvf", {double(target), double(pname), param}});
}

void RecordingGlProvider::glPixelStorei(GLenum pname, GLint param)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glPixelStorei", {double(pname), double(param)}});
}

void RecordingGlProvider::glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width,
                                          GLsizei height, GLenum format, GLenum type, const GLvoid* pixels)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    GlCall call{"glTexSubImage2D", {double(target), double(level), double(xoffset), double(yoffset), double(width),
                                    double(height), double(format), double(type)}};
    call.data = pixels;
    Record(std::move(call));
    // The size check runs whether or not the call was set to fail, and a bad upload is counted
    // without queuing an error. In a 64 by 32 texture, xoffset 32 with width 32 ends at 64 and
    // fits; width 33 ends at 65 and is counted.
    const auto bound = m_textures.find(m_bound[m_activeUnit]);
    if (bound == m_textures.end() || !bound->second.storage || xoffset + width > bound->second.width ||
        yoffset + height > bound->second.height)
        ++m_badUploads;
}

void RecordingGlProvider::glVertex2f(GLfloat x, GLfloat y)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glVertex2f", {x, y}});
}

void RecordingGlProvider::glTexCoord2f(GLfloat s, GLfloat t)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glTexCoord2f", {s, t}});
}

void RecordingGlProvider::glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Record({"glColor4f", {red, green, blue, alpha}});
}

void RecordingGlProvider::glGetIntegerv(GLenum pname, GLint* params)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (Record({"glGetIntegerv", {double(pname)}}))
        return;
    if (pname == GL_VIEWPORT) {
        // Writes four values, so params must have room for four; the other names write one.
        std::copy(m_viewport, m_viewport + 4, params);
        return;
    }
    const auto found = m_integers.find(pname);
    if (found != m_integers.end())
        *params = found->second;
}

const GLubyte* RecordingGlProvider::GetVersion()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (Record({"GetVersion", {}}))
        return nullptr;
    return reinterpret_cast<const GLubyte*>(m_version.c_str());
}

void* RecordingGlProvider::GetProcAddress(const char* name)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Record comes first in the condition, so a lookup of a removed entry point is logged too,
    // with the name as the call's text. The name must not be null, as it is turned into a
    // std::string.
    if (Record({"GetProcAddress", {}, name}) || m_removedEntryPoints.count(name) != 0)
        return nullptr;
    // Static members are used because a renderer calls these through plain function pointers,
    // which carry no object. A name outside this table gives null, like an extension function the
    // driver lacks.
    const std::map<std::string, void*> entryPoints = {
        {"glGenProgramsARB", reinterpret_cast<void*>(&GenProgramsARB)},
        {"glBindProgramARB", reinterpret_cast<void*>(&BindProgramARB)},
        {"glProgramStringARB", reinterpret_cast<void*>(&ProgramStringARB)},
        {"glDeleteProgramsARB", reinterpret_cast<void*>(&DeleteProgramsARB)},
        {"glProgramLocalParameter4fvARB", reinterpret_cast<void*>(&ProgramLocalParameter4fvARB)},
        {"glActiveTextureARB", reinterpret_cast<void*>(&ActiveTextureARB)},
        {"glMultiTexCoord2fARB", reinterpret_cast<void*>(&MultiTexCoord2fARB)},
    };
    const auto found = entryPoints.find(name);
    return found != entryPoints.end() ? found->second : nullptr;
}

// The entry points lock the mutex of the provider that is current at the time of the call, not of
// the one that returned the pointer.
void APIENTRY RecordingGlProvider::GenProgramsARB(GLsizei n, GLuint* programs)
{
    const std::lock_guard<std::mutex> lock(s_current->m_mutex);
    GlCall call{"glGenProgramsARB", {double(n)}};
    for (GLsizei i = 0; i < n; ++i) {
        programs[i] = s_current->NewName();
        s_current->m_programs.insert(programs[i]);
        call.args.push_back(programs[i]);
    }
    s_current->Record(std::move(call));
}

void APIENTRY RecordingGlProvider::BindProgramARB(GLenum target, GLuint program)
{
    const std::lock_guard<std::mutex> lock(s_current->m_mutex);
    s_current->Record({"glBindProgramARB", {double(target), double(program)}});
}

void APIENTRY RecordingGlProvider::ProgramStringARB(GLenum target, GLenum format, GLsizei length, const void* text)
{
    const std::lock_guard<std::mutex> lock(s_current->m_mutex);
    // The text is copied by its length, so it needs no terminating zero and stays readable in the
    // log after the caller frees it.
    s_current->Record({"glProgramStringARB", {double(target), double(format), double(length)},
                       std::string(static_cast<const char*>(text), static_cast<std::size_t>(length))});
}

void APIENTRY RecordingGlProvider::DeleteProgramsARB(GLsizei n, const GLuint* programs)
{
    const std::lock_guard<std::mutex> lock(s_current->m_mutex);
    GlCall call{"glDeleteProgramsARB", {double(n)}};
    for (GLsizei i = 0; i < n; ++i) {
        call.args.push_back(programs[i]);
        // Erasing an unknown name does nothing, and the call is still logged with it.
        s_current->m_programs.erase(programs[i]);
    }
    s_current->Record(std::move(call));
}

void APIENTRY RecordingGlProvider::ProgramLocalParameter4fvARB(GLenum target, GLuint index, const GLfloat* params)
{
    const std::lock_guard<std::mutex> lock(s_current->m_mutex);
    // The four floats are read out at once, so the log keeps their values even if the caller
    // reuses the array; params must point to at least four.
    s_current->Record({"glProgramLocalParameter4fvARB",
                       {double(target), double(index), params[0], params[1], params[2], params[3]}});
}

void APIENTRY RecordingGlProvider::ActiveTextureARB(GLenum texture)
{
    const std::lock_guard<std::mutex> lock(s_current->m_mutex);
    s_current->Record({"glActiveTextureARB", {double(texture)}});
    // Holds the enum itself, such as GL_TEXTURE0_ARB, not a number counted from 0, and serves as
    // the key into m_bound. It selects the binding that later bind, upload and glTexParameteri
    // calls work on.
    s_current->m_activeUnit = texture;
}

void APIENTRY RecordingGlProvider::MultiTexCoord2fARB(GLenum target, GLfloat s, GLfloat t)
{
    const std::lock_guard<std::mutex> lock(s_current->m_mutex);
    s_current->Record({"glMultiTexCoord2fARB", {double(target), s, t}});
}

} // namespace Testing
} // namespace Ordane
