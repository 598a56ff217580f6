#pragma once

#include <functional>

#include <boost/intrusive_ptr.hpp>

#include "Proc/Pictorium/DeviceTypes.h"
#include "Proc/Pictorium/IVideoOutputDevice.h"
#include "Proc/Screenbox/IPlayerSystem.h"
#include "Proc/Sonorium/IAudioOutputDevice.h"

// What the player controller makes its engine and output devices with: the real libraries' creators, or a test's
// recording fakes. Called on the GUI thread while the controller is built and initialised.
struct PlayerEngineFactory {
    std::function<boost::intrusive_ptr<Ordane::Proc::IPlayerSystem>()> createPlayerSystem;
    // May throw Ordane::Proc::DeviceAudioError: the player then plays without sound.
    std::function<boost::intrusive_ptr<Ordane::Proc::IAudioOutputDevice>()> createAudioDevice;
    std::function<boost::intrusive_ptr<Ordane::Proc::IVideoOutputDevice>(Ordane::Proc::DeviceTypes)>
        createVideoDevice;

    // PlayerSystem::Create, CreateAudioOutputDevice and CreateVideoOutputDevice.
    static PlayerEngineFactory Real();
};
