// Millisecond pauses for the clone link and the per-machine delay loop
// calibration.
#pragma once

#include <cstdint>

#include "clone/clock.h"

// Returns once clock has advanced by more than ms milliseconds (ms is raised
// to the clock's minimum period first).  A reading below the start reading
// (the counter wrapped) restarts the wait from it.  Sleeps for most of the
// wait and spins only on the last millisecond, so a transfer does not hold a
// processor core.
void DelayMilliSecs(MsClock& clock, unsigned long ms);
// The same on SystemClock().
void DelayMilliSecs(unsigned long ms);

// A coarse millisecond tick counter, the time base of the calibration.
class TickSource {
 public:
  virtual ~TickSource() = default;
  virtual std::uint32_t GetTickCount() = 0;
};
// steady_clock in milliseconds.
TickSource& SystemTicks();

// Iterations of the empty counting loop per millisecond: passes of 10000,
// 20000, 40000, ... iterations, each started on a fresh tick, until one lasts
// at least 55 ms; the result is that pass's count divided by its length.
unsigned long Calibrate(TickSource& ticks);
unsigned long Calibrate();

// Spins ms * cal iterations of the same empty loop.
void Delay(long ms, long cal);

// The empty counting loop itself (iterations of a counter the compiler must
// keep).
void SpinLoop(std::uint32_t iterations);
