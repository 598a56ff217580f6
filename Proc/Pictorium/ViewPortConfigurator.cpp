/*
 * Passes the caller's rectangle pointer on to a window control; other control kinds meet the
 * base's no-ops.
 */
#include "Proc/Pictorium/ViewPortConfigurator.h"

namespace Ordane {
namespace Proc {

ViewPortConfigurator::ViewPortConfigurator(const Rect* rect) : m_rect(rect)
{
}

void ViewPortConfigurator::Configure(IVideoRendererControlWindow& control) const
{
    control.SetViewPort(m_rect);
}

} // namespace Proc
} // namespace Ordane
