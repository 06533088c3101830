#include "clone/timing.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>

namespace {

class SteadyClock : public MsClock {
 public:
  std::uint32_t NowMs() override {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  }
  unsigned MinPeriodMs() override { return 1; }
  void SleepMs(unsigned ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

class SteadyTicks : public TickSource {
 public:
  std::uint32_t GetTickCount() override { return clock.NowMs(); }
  SteadyClock clock;
};

// A calibration pass never grows past this many iterations, so the doubling
// cannot wrap the 32-bit count on an improbably fast machine.
constexpr std::uint32_t kMaxPass = 0x80000000u;
constexpr std::uint32_t kPassThresholdMs = 55;
constexpr std::uint32_t kFirstPass = 10000;

}  // namespace

MsClock& SystemClock() {
  static SteadyClock clock;
  return clock;
}

TickSource& SystemTicks() {
  static SteadyTicks ticks;
  return ticks;
}

void DelayMilliSecs(MsClock& clock, unsigned long ms) {
  const unsigned minPeriod = clock.MinPeriodMs() ? clock.MinPeriodMs() : 1;
  if (ms < minPeriod) ms = minPeriod;
  std::uint32_t start = clock.NowMs();
  for (;;) {
    const std::uint32_t now = clock.NowMs();
    if (now < start) start = now;  // the counter wrapped: wait from here
    const std::uint32_t elapsed = now - start;
    if (elapsed > ms) return;
    // Sleep until the count reaches ms, then spin across the last
    // millisecond so the pause ends close to the tick that ends it.
    if (ms - elapsed >= 1) clock.SleepMs(static_cast<unsigned>(ms - elapsed));
  }
}

void DelayMilliSecs(unsigned long ms) { DelayMilliSecs(SystemClock(), ms); }

void SpinLoop(std::uint32_t iterations) {
  // A volatile counter: every increment is a load and a store the compiler
  // has to keep, so the loop is the work being measured.
  volatile std::uint32_t i = 0;
  while (i < iterations) i = i + 1;
}

unsigned long Calibrate(TickSource& ticks) {
  std::uint32_t count = 0;
  std::uint32_t last = ticks.GetTickCount();
  for (;;) {
    std::uint32_t start;
    do {
      start = ticks.GetTickCount();
    } while (start == last);
    count = count == 0 ? kFirstPass : count * 2;
    SpinLoop(count);
    last = ticks.GetTickCount();
    const std::uint32_t elapsed = last - start;
    if (elapsed >= kPassThresholdMs || count >= kMaxPass) return elapsed ? count / elapsed : count;
  }
}

unsigned long Calibrate() { return Calibrate(SystemTicks()); }

void Delay(long ms, long cal) {
  long long limit = static_cast<long long>(ms) * cal;
  if (limit <= 0) return;
  while (limit > 0) {
    const std::uint32_t chunk = limit > 0x7FFFFFFF ? 0x7FFFFFFFu : static_cast<std::uint32_t>(limit);
    SpinLoop(chunk);
    limit -= chunk;
  }
}
