#include "clone/headless.h"

#include "clone/wire.h"

int RunHeadless(CloneDialog& dlg, MemoryView& view, MsClock& clock, const HeadlessOptions& options) {
  dlg.OnInit(view);
  if (!view.Ended() && options.afterOpen) options.afterOpen();
  unsigned starts = view.TimerStarts();
  std::uint32_t lastTick = clock.NowMs();
  while (!view.Ended()) {
    if (options.stop && options.stop->load()) {
      dlg.OnClose();
      break;
    }
    if (view.TimerRunning(CLONE_TIMER_ID)) {
      if (view.TimerStarts() != starts) {
        // A restarted timer counts its period from now.
        starts = view.TimerStarts();
        lastTick = clock.NowMs();
      }
      dlg.OnCommNotify(CN_RECEIVE);
      if (view.Ended()) break;
      const std::uint32_t now = clock.NowMs();
      if (now - lastTick >= CLONE_TIMER_MS) {
        lastTick = now;
        dlg.OnTimer(CLONE_TIMER_ID);
        if (view.Ended()) break;
      }
    } else {
      starts = view.TimerStarts();
      lastTick = clock.NowMs();
    }
    if (options.eachPass) options.eachPass();
    if (view.Ended()) break;
    clock.SleepMs(options.pollMs);
  }
  return view.Result();
}
