#include "clone/comm_notify.h"

int StartCommNotify(FormView& dialog, CommPort& port, PcBar& bar) {
  // Twice over: bytes still arriving while the first discard runs are
  // caught by the second.
  for (int pass = 0; pass < 2; ++pass) {
    port.TakeError();
    port.Flush(CommPort::Transmit);
    port.Flush(CommPort::Receive);
  }
  if (!port.EnableNotify(true)) {
    dialog.ShowMessage(kCannotAccessPort, DefaultCaption, MsgIcon::None, MsgButtons::Ok);
    return 0;
  }
  dialog.StartTimer(CLONE_TIMER_ID, CLONE_TIMER_MS);
  bar.PcBarNewDone(0);
  return 1;
}

int StopCommNotify(FormView& dialog, CommPort& port, const char* text, int retry) {
  dialog.StopTimer(CLONE_TIMER_ID);
  port.EnableNotify(false);
  if (!text) return 1;
  const MsgAnswer answer =
      dialog.ShowMessage(text, CommErrCaption, MsgIcon::Error, retry ? MsgButtons::RetryCancel : MsgButtons::Ok);
  return answer == MsgAnswer::Retry ? 1 : 0;
}
