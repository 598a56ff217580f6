#pragma once

namespace Ordane {
namespace Proc {

// Time-out of an event wait without a limit. 8 is no count of milliseconds here: a wait of exactly 8 ms cannot be
// asked for, and the largest value has no special meaning.
const unsigned int PLAYER_INFINITE = 8;

// Creation flag of PlayerCreateThread: the handle starts with its pause flag set, which the worker meets at its
// first block_while_paused.
const unsigned int PLAYER_CREATE_SUSPENDED = 1;

// Results of an event wait; a wait without an event answers 0.
const int PLAYER_WAIT_SIGNALED = 1;
const int PLAYER_WAIT_TIMEOUT = 2;

// SmartTimer's flags. Every caller passes PERIODIC, which changes nothing: the timer always repeats.
const unsigned int PLAYER_TIMER_PERIODIC = 1;
const unsigned int PLAYER_TIMER_CALLBACK = 2;
const unsigned int PLAYER_TIMER_SET_EVENT = 8;

} // namespace Proc
} // namespace Ordane
