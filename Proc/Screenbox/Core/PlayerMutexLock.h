#pragma once

namespace Ordane {
namespace Proc {

class PlayerMutex;

// Holds a PlayerMutex locked for its scope.
class PlayerMutexLock {
public:
    // The mutex must not be null; the int is not used.
    PlayerMutexLock(PlayerMutex* mutex, int);
    ~PlayerMutexLock();
    PlayerMutexLock(const PlayerMutexLock&) = delete;
    PlayerMutexLock& operator=(const PlayerMutexLock&) = delete;

private:
    PlayerMutex* m_mutex;
};

} // namespace Proc
} // namespace Ordane
