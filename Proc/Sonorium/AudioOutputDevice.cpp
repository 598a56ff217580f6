/*
 * Creates one AudioRendererSimple on construction and returns that same object from both getters,
 * so a volume set through the control acts on the sound that the renderer interface starts.
 */
#include "Proc/Sonorium/AudioOutputDevice.h"

#include <utility>

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<IAudioOutputDevice> AudioOutputDevice::Create(AudioRendererSimple::SoundLibFactory createSoundLib)
{
    return new AudioOutputDevice(std::move(createSoundLib));
}

AudioOutputDevice::AudioOutputDevice(AudioRendererSimple::SoundLibFactory createSoundLib)
    : m_renderer(new AudioRendererSimple(std::move(createSoundLib)))
{
}

boost::intrusive_ptr<IAudioRendererControl> AudioOutputDevice::GetControl()
{
    return m_renderer;
}

boost::intrusive_ptr<IAudioRenderer> AudioOutputDevice::GetRenderer()
{
    return m_renderer;
}

} // namespace Proc
} // namespace Ordane
