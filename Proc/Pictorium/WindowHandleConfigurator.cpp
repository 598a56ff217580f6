/*
 * Stores a native window pointer and passes it unchanged to a window control; other control kinds
 * meet the base's no-ops.
 */
#include "Proc/Pictorium/WindowHandleConfigurator.h"

namespace Ordane {
namespace Proc {

WindowHandleConfigurator::WindowHandleConfigurator(void* nativeWindow) : m_nativeWindow(nativeWindow)
{
}

void WindowHandleConfigurator::Configure(IVideoRendererControlWindow& control) const
{
    control.SetOutputWindow(m_nativeWindow);
}

} // namespace Proc
} // namespace Ordane
