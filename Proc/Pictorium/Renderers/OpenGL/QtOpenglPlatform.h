#pragma once

#include "Proc/Pictorium/Renderers/OpenGL/IOpenglPlatform.h"

namespace Ordane {
namespace Proc {

// The platform GL of the calling thread's current Qt context (QOpenGLContext::currentContext()).
class QtOpenglPlatform : public IOpenglPlatform {
public:
    const GLubyte* GetVersion() override;
    void* GetProcAddress(const char* name) override;
};

} // namespace Proc
} // namespace Ordane
