/*
 * Queries go to whichever Qt context is current on the calling thread. Both answer null when there
 * is none, so the caller makes its context current first.
 */
#include "Proc/Pictorium/Renderers/OpenGL/QtOpenglPlatform.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace Ordane {
namespace Proc {

const GLubyte* QtOpenglPlatform::GetVersion()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context != nullptr ? context->functions()->glGetString(GL_VERSION) : nullptr;
}

void* QtOpenglPlatform::GetProcAddress(const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context != nullptr ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

} // namespace Proc
} // namespace Ordane
