#pragma once

#include <GL/gl.h>

namespace Ordane {
namespace Proc {

// The GL the picture display calls on the platform's library rather than through the provider: the version query
// and the ARB fragment-program and multitexture entry points. They come from Qt's current context, unless the
// provider implements this interface beside IOpenglProvider (a test provider that has no GL of its own). Called
// while the provider's context guard is held.
class IOpenglPlatform {
public:
    // The GL_VERSION text of the current context; null without one.
    virtual const GLubyte* GetVersion() = 0;
    // The entry point of that name in the current context; null without a context or when it is missing.
    virtual void* GetProcAddress(const char* name) = 0;

protected:
    virtual ~IOpenglPlatform() = default;
};

} // namespace Proc
} // namespace Ordane
