/*
 * Gives both Configure overloads an empty body, so a derived configurator overrides only the one
 * it needs.
 */
#include "Proc/Sonorium/AudioRendererConfiguratorBase.h"

namespace Ordane {
namespace Proc {

void AudioRendererConfiguratorBase::Configure(IAudioRendererControl&) const
{
}

void AudioRendererConfiguratorBase::Configure(IAudioRendererControlSurround&) const
{
}

} // namespace Proc
} // namespace Ordane
