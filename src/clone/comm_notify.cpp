/*
 * Brackets a transfer's listening: the start clears the line before enabling notices and the
 * timer, and the stop silences both before any message is shown, so a waiting message is not
 * overtaken by ticks.
 */
#include "clone/comm_notify.h"

int StartCommNotify(TransferObserver& observer, CommPort& port, PcBar& bar) {
  // Twice over: bytes still arriving while the first discard runs are
  // caught by the second.
  for (int pass = 0; pass < 2; ++pass) {
    port.TakeError();
    port.Flush(CommPort::Transmit);
    port.Flush(CommPort::Receive);
  }
  // On refusal the timer stays off and the bar is left as it was.
  if (!port.EnableNotify(true)) {
    observer.ShowMessage(kCannotAccessPort, DefaultCaption, MsgIcon::None, MsgButtons::Ok);
    return 0;
  }
  observer.TransferTimer(true);
  bar.PcBarNewDone(0);
  return 1;
}

int StopCommNotify(TransferObserver& observer, CommPort& port, const char* text, int retry) {
  observer.TransferTimer(false);
  port.EnableNotify(false);
  if (!text) return 1;
  const MsgAnswer answer =
      observer.ShowMessage(text, CommErrCaption, MsgIcon::Error, retry ? MsgButtons::RetryCancel : MsgButtons::Ok);
  return answer == MsgAnswer::Retry ? 1 : 0;
}
