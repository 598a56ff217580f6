#pragma once

#include <cstdint>

#include <boost/shared_ptr.hpp>
#include <boost/thread/thread.hpp>

#include "Proc/Screenbox/Core/CountedThread.h"
#include "Proc/Screenbox/Core/PlayerConstants.h"
#include "Proc/Screenbox/Core/PlayerEvent.h"
#include "Proc/Screenbox/Core/PlayerMutex.h"
#include "Proc/Screenbox/Core/PlayerMutexLock.h"
#include "Proc/Screenbox/Core/PlayerThread.h"
#include "Proc/Screenbox/Core/SmartTimer.h"

// The threading and timing layer that the player engine and both output libraries are written against, in the
// shape of a classic desktop multimedia interface. Null events and empty thread handles are accepted everywhere and
// give the neutral answer; failures of the thread library surface as its own exceptions.
namespace Ordane {
namespace Proc {

// Starts a thread that calls the function with its new handle at once. The stack size is not used; with
// PLAYER_CREATE_SUSPENDED the handle starts paused, which only takes effect where the function calls
// block_while_paused. The new thread's id is written to threadId unless it is null. An exception that leaves the
// function is dropped and ends the thread.
boost::shared_ptr<PlayerThread> PlayerCreateThread(unsigned int stackSize, PlayerThreadFunction function,
                                                   void* userData, unsigned int flags, boost::thread::id* threadId);
// Sets the pause flag without waiting for the worker to reach block_while_paused: 0, or -1 for an empty handle.
int PlayerSuspendThread(boost::shared_ptr<PlayerThread> thread);
// Clears the pause flag and wakes the worker: 1, or -1 for an empty handle.
int PlayerResumeThread(boost::shared_ptr<PlayerThread> thread);
// Accepted; changes nothing.
void PlayerSetThreadPriority(boost::shared_ptr<PlayerThread> thread, int priority);
// Joins the thread, however long it takes (the time-out is not used); 0. Joining the calling thread itself throws
// boost::thread_resource_error: compare PlayerGetCurrentThreadId with the thread's id first.
int PlayerWaitForSingleObject(const boost::shared_ptr<PlayerThread>& thread, unsigned int timeout);
// Empties the caller's pointer; a thread that still runs goes on detached once its last outside holder is gone.
void PlayerCloseHandle(boost::shared_ptr<PlayerThread>& thread);
boost::thread::id PlayerGetCurrentThreadId();

// A new event, owned by the caller and freed with PlayerCloseHandle.
PlayerEvent* PlayerCreateEvent(bool manualReset, bool initiallySignalled);
// Signals the event: 1, or 0 without an event.
int PlayerSetEvent(PlayerEvent* event);
void PlayerResetEvent(PlayerEvent* event);
// PLAYER_WAIT_SIGNALED or PLAYER_WAIT_TIMEOUT; 0 at once without an event. The time-out is in milliseconds,
// PLAYER_INFINITE for none.
int PlayerWaitForSingleObject(PlayerEvent* event, unsigned int timeout);
// Frees the event; null is accepted.
void PlayerCloseHandle(PlayerEvent* event);

// Microseconds (not milliseconds) since the first call in the process, wrapping at 2^32 (after about 71.6
// minutes). Readings must not be subtracted across a wrap: the engine's clock is IPlayerTimeSource.
std::uint32_t timeGetTime();
// What timeGetTime answers after that many microseconds: the elapsed time modulo 2^32.
std::uint32_t TimeGetTimeAfter(std::int64_t elapsedMicroseconds);

} // namespace Proc
} // namespace Ordane
