/*
 * Passes the stored widget on to an OpenGL control; for other control kinds the base class's
 * overloads apply.
 */
#include "Proc/Pictorium/OpenGLConfigurator.h"

namespace Ordane {
namespace Proc {

OpenGLConfigurator::OpenGLConfigurator(IOpenglProvider* provider) : m_provider(provider)
{
}

void OpenGLConfigurator::Configure(IVideoRendererControlOpenGL& control) const
{
    control.SetOpenglProvider(m_provider);
}

} // namespace Proc
} // namespace Ordane
