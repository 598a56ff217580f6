/*
 * Passes a constant 0 to a wireless-display control and holds no state.
 */
#include "Proc/Pictorium/WirelessConfigurator.h"

namespace Ordane {
namespace Proc {

void WirelessConfigurator::Configure(IVideoRendererControlWiDi& control) const
{
    control.SetWirelessParams(0);
}

} // namespace Proc
} // namespace Ordane
