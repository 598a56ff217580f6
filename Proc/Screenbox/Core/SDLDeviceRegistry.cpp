/*
 * Funnels audio and video calls into AddUser and RemoveUser, which change a count and start or
 * stop its subsystem under one lock.
 */
#include "Proc/Screenbox/Core/SDLDeviceRegistry.h"

#include <SDL.h>

#include <boost/thread/lock_guard.hpp>

namespace Ordane {
namespace Proc {

SDLDeviceRegistry& SDLDeviceRegistry::Get()
{
    static SDLDeviceRegistry registry;
    return registry;
}

SDLDeviceRegistry::SDLDeviceRegistry() : m_audio(SDL_INIT_AUDIO), m_video(SDL_INIT_VIDEO)
{
}

void SDLDeviceRegistry::OnCreateAudioDevice()
{
    AddUser(m_audio);
}

void SDLDeviceRegistry::OnDestroyAudioDevice()
{
    RemoveUser(m_audio);
}

void SDLDeviceRegistry::OnCreateVideoDevice()
{
    AddUser(m_video);
}

void SDLDeviceRegistry::OnDestroyVideoDevice()
{
    RemoveUser(m_video);
}

int SDLDeviceRegistry::GetAudioUserCount() const
{
    const boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_audio.users;
}

int SDLDeviceRegistry::GetVideoUserCount() const
{
    const boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_video.users;
}

void SDLDeviceRegistry::AddUser(Subsystem& subsystem)
{
    const boost::lock_guard<boost::mutex> lock(m_mutex);
    // Tests the flag, not the count: if the first user's start failed, the second tries again, and
    // both stay counted.
    if (!subsystem.up)
        subsystem.up = SDL_InitSubSystem(subsystem.flag) == 0;
    ++subsystem.users;
}

void SDLDeviceRegistry::RemoveUser(Subsystem& subsystem)
{
    const boost::lock_guard<boost::mutex> lock(m_mutex);
    // An unmatched removal must not take the count to -1.
    if (subsystem.users == 0)
        return;
    // From 2 users, the first removal leaves SDL alone; the second quits the subsystem, unless no
    // start had succeeded.
    if (--subsystem.users == 0 && subsystem.up) {
        SDL_QuitSubSystem(subsystem.flag);
        subsystem.up = false;
    }
}

} // namespace Proc
} // namespace Ordane
