// The millisecond clock the clone link times its pauses with.  Tests inject a
// fake so no real time is spent.
#pragma once

#include <cstdint>

class MsClock {
 public:
  virtual ~MsClock() = default;
  // Monotonic milliseconds (wraps at 2^32).
  virtual std::uint32_t NowMs() = 0;
  // Smallest period the clock resolves, in milliseconds (at least 1).
  virtual unsigned MinPeriodMs() = 0;
  // Gives up the processor for about ms milliseconds (may return early).
  virtual void SleepMs(unsigned ms) = 0;
};

// steady_clock based clock used by the programs.
MsClock& SystemClock();
