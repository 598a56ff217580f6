#pragma once

#include <boost/thread/recursive_mutex.hpp>

namespace Ordane {
namespace Proc {

// A recursive mutex: the thread that holds it may lock it again, and each lock needs its unlock.
class PlayerMutex {
public:
    PlayerMutex() = default;
    PlayerMutex(const PlayerMutex&) = delete;
    PlayerMutex& operator=(const PlayerMutex&) = delete;

    // The argument is not used.
    void lock_mutex(int);
    void unlock_mutex();

private:
    boost::recursive_mutex m_mutex;
};

} // namespace Proc
} // namespace Ordane
