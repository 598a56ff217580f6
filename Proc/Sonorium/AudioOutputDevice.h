#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Sonorium/IAudioOutputDevice.h"
#include "Proc/Sonorium/Renderers/AudioRendererSimple.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// The audio output device: owns the one audio renderer and hands it out under its two interfaces. The renderer
// lives as long as the device or either interface is held. Any thread.
class AudioOutputDevice : public IAudioOutputDevice, public RefCounted {
public:
    // A device whose renderer takes its sound library from the factory (the SDL one by default); the renderer's
    // DeviceAudioError leaves here when the factory gives none.
    static boost::intrusive_ptr<IAudioOutputDevice> Create(
        AudioRendererSimple::SoundLibFactory createSoundLib = {});

    boost::intrusive_ptr<IAudioRendererControl> GetControl() override;
    boost::intrusive_ptr<IAudioRenderer> GetRenderer() override;

private:
    explicit AudioOutputDevice(AudioRendererSimple::SoundLibFactory createSoundLib);
    ~AudioOutputDevice() override = default;

    const boost::intrusive_ptr<AudioRendererSimple> m_renderer;
};

} // namespace Proc
} // namespace Ordane
