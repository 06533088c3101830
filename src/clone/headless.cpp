/*
 * Runs a transfer without a window by polling: each pass offers a receive notice, ticks when a
 * timer period has passed, then sleeps. RunHeadless opens the transfer, wraps it in callbacks for
 * the loop and returns its result. If opening already ended the transfer, the loop body is
 * skipped.
 */
#include "clone/headless.h"

#include "clone/wire.h"

void RunHeadlessLoop(const HeadlessTarget& target, MsClock& clock, const HeadlessOptions& options) {
  if (!target.ended() && options.afterOpen) options.afterOpen();
  unsigned starts = target.timerStarts();
  std::uint32_t lastTick = clock.NowMs();
  while (!target.ended()) {
    if (options.stop && options.stop->load()) {
      target.close();
      break;
    }
    if (target.timerRunning()) {
      if (target.timerStarts() != starts) {
        // A restarted timer counts its period from now.
        starts = target.timerStarts();
        lastTick = clock.NowMs();
      }
      // Sent on each pass without checking for bytes, so the target must accept a notice with
      // nothing to read.
      target.notify(CN_RECEIVE);
      if (target.ended()) break;
      const std::uint32_t now = clock.NowMs();
      // Unsigned subtraction survives the clock's wrap: from 0xFFFFFF00 to 0x100 is 512 ms, which
      // is due.
      if (now - lastTick >= CLONE_TIMER_MS) {
        lastTick = now;
        target.tick();
        if (target.ended()) break;
      }
    } else {
      starts = target.timerStarts();
      lastTick = clock.NowMs();
    }
    if (options.eachPass) options.eachPass();
    if (target.ended()) break;
    clock.SleepMs(options.pollMs);
  }
}

int RunHeadless(CloneTransfer& transfer, HeadlessObserver& observer, MsClock& clock,
                const HeadlessOptions& options) {
  transfer.Open(observer);
  HeadlessTarget target;
  target.ended = [&] { return transfer.Ended(); };
  target.timerRunning = [&] { return observer.TimerRunning(); };
  target.timerStarts = [&] { return observer.TimerStarts(); };
  target.notify = [&](unsigned bits) { transfer.OnCommNotify(bits); };
  target.tick = [&] { transfer.OnTimer(); };
  target.close = [&] { transfer.Close(); };
  RunHeadlessLoop(target, clock, options);
  return transfer.Result();
}
