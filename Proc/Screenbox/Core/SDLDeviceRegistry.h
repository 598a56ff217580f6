#pragma once

#include <boost/thread/mutex.hpp>

namespace Ordane {
namespace Proc {

// Counts the users of SDL's audio and video subsystems in the whole process, both output libraries together, and
// brings each subsystem up with its first user and down with its last. It never calls SDL_Quit: a subsystem going
// down leaves the other one and SDL's other users alone (SDL counts its subsystems itself). A subsystem that fails
// to come up is tried again with the next user; its users find out when they open their window or device.
//
// Threads: users come and go on any thread. m_mutex guards the counts and is held across the SDL call that goes
// with a change, so SDL sees the calls in the order of the counts; no SDL call made under it calls back here.
class SDLDeviceRegistry {
public:
    // The registry of the process, made on first use.
    static SDLDeviceRegistry& Get();

    SDLDeviceRegistry(const SDLDeviceRegistry&) = delete;
    SDLDeviceRegistry& operator=(const SDLDeviceRegistry&) = delete;

    void OnCreateAudioDevice();
    void OnDestroyAudioDevice();
    void OnCreateVideoDevice();
    void OnDestroyVideoDevice();

    int GetAudioUserCount() const;
    int GetVideoUserCount() const;

private:
    // One SDL subsystem and its users.
    struct Subsystem {
        explicit Subsystem(unsigned int flag) : flag(flag) {}
        const unsigned int flag;
        int users = 0;
        bool up = false;  // SDL_InitSubSystem succeeded and was not yet undone
    };

    SDLDeviceRegistry();

    void AddUser(Subsystem& subsystem);
    void RemoveUser(Subsystem& subsystem);

    mutable boost::mutex m_mutex;
    Subsystem m_audio;  // guarded by m_mutex
    Subsystem m_video;  // guarded by m_mutex
};

} // namespace Proc
} // namespace Ordane
