/*
 * Fills the factory's slots with the real libraries' creators, in member order; nothing is created
 * until a slot is called.
 */
#include "Applications/Reelforge/Player/PlayerEngineFactory.h"

#include "Proc/Pictorium/CreateVideoOutputDevice.h"
#include "Proc/Screenbox/PlayerSystem.h"
#include "Proc/Sonorium/CreateAudioOutputDevice.h"

PlayerEngineFactory PlayerEngineFactory::Real()
{
    return {&Ordane::Proc::PlayerSystem::Create, &Ordane::Proc::CreateAudioOutputDevice,
            &Ordane::Proc::CreateVideoOutputDevice};
}
