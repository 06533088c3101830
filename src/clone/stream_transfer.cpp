/*
 * Opens a clone transfer in a fixed order: StartCommNotify comes last because it takes the bar
 * PcBarInit has sized.
 */
#include "clone/stream_transfer.h"

#include "clone/comm_notify.h"

void CloneStreamTransfer::OpenStream(TransferObserver& observer, const char* heading, const char* const* steps,
                                     int count) {
  Begin(observer);
  observer.TransferSteps(heading, steps, count);
  bar_.PcBarInit(&observer, CLONE_STREAM_SIZE);
  if (!StartCommNotify(observer, port_, bar_)) End(-1);
}
