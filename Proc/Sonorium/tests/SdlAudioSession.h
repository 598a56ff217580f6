#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Proc/Screenbox/Core/SDLDeviceAudio.h"

namespace Ordane {
namespace Testing {

// SDL's audio for one test: the driver is chosen before SDL's audio subsystem comes up, and the session is one SDL
// audio user for its whole life, as the audio renderer is for the sound layer it uses.
class SdlAudioSession {
public:
    // The dummy driver: SDL takes the samples at the pace of real time and plays them nowhere.
    SdlAudioSession();
    // How fast the disk driver takes samples.
    enum class Pace {
        fast,      // as fast as it can
        realTime,  // a callback's worth in a callback's time, as a sound card would
    };

    // The disk driver: SDL writes every sample it takes into the file.
    explicit SdlAudioSession(const std::string& diskFile, Pace pace = Pace::fast);
    ~SdlAudioSession();

    // Whether SDL's audio subsystem is up; tests skip when it is not.
    bool IsUp() const;

private:
    class User : public Proc::SDLDeviceAudio {
    };
    std::unique_ptr<User> m_user;
};

// Polls the condition every millisecond until it holds (true) or a 30 s watchdog ends the wait (false). For
// states that give no signal: a play cursor, a file that SDL's thread writes.
bool WaitUntil(const std::function<bool()>& condition);

// The size of the file that SDL's disk driver writes; 0 while there is none.
std::uintmax_t FileSize(const std::string& path);
std::vector<unsigned char> ReadFile(const std::string& path);

} // namespace Testing
} // namespace Ordane
