#pragma once

namespace Ordane {
namespace Proc {

// The video thread's tick (µs): it shows at most one new picture per tick.
const long long kVideoTickMicroseconds = 20000;

// How long (µs) to postpone the video tick timer after a picture that was shown the lateness after its time and lasts
// the duration, so that the tick which shows the next picture comes just after that picture's time instead of
// anywhere up to a tick later. 0 when that tick already falls there or cannot be moved there (ticks only move later),
// when the next picture is due already, and for pictures shorter than two ticks: those are shown on nearly every
// tick, and moving the ticks would only leave some out.
long long TickPostponementAfter(long long lateness, long long duration);

} // namespace Proc
} // namespace Ordane
