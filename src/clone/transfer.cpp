/*
 * Latches the first result passed to End; repeats are ignored until Begin rearms it.
 */
#include "clone/transfer.h"

void CloneTransfer::Begin(TransferObserver& observer) {
  observer_ = &observer;
  ended_ = false;
  result_ = -1;
}

void CloneTransfer::End(int result) {
  if (ended_) return;
  ended_ = true;
  result_ = result;
  if (observer_) observer_->TransferEnded(result);
}
