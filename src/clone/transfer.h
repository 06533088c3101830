// A clone transfer as a plain state machine: fed the port's notices, the
// periods of its 500 ms timer and the user's start and cancel, it tells an
// observer what to show (the steps to take on the radio, the progress bar's
// count, its messages and its result).  The transfer dialogs are one such
// observer, the command line another.
#pragma once

#include <string>

#include "clone/clock.h"
#include "clone/port.h"
#include "clone/profile.h"
#include "clone/progress.h"
#include "clone/settings.h"
#include "radio/document.h"
#include "radio/host.h"

// The transfer timer's period.
constexpr unsigned CLONE_TIMER_MS = 500;

// What a transfer works with.
struct CloneEnv {
  CommPort& port;
  MsClock& clock;
  Settings& settings;
  Profile& profile;
  DocState& doc;
};

// Whoever shows a transfer.  Messages (the transfer's errors, with Retry
// where it can start again) go through MessageHost; the progress bar's
// client size and repaint requests through PcBarWindow.
class TransferObserver : public MessageHost, public PcBarWindow {
 public:
  // The heading and steps the user follows on the radio, when the transfer
  // opens.
  virtual void TransferSteps(const char* /*heading*/, const char* const* /*steps*/, int /*count*/) {}
  // The 500 ms timer starts (on) or stops; while it runs the observer calls
  // CloneTransfer::OnTimer once a period.
  virtual void TransferTimer(bool on) = 0;
  // Whether the user's start and cancel apply (false while blocks move).
  virtual void TransferIdle(bool /*idle*/) {}
  // The transfer is over: 0 success, -1 failure or cancel.
  virtual void TransferEnded(int result) = 0;
};

class CloneTransfer {
 public:
  virtual ~CloneTransfer() = default;
  // Starts listening on observer, which stays in use until the transfer
  // ends.  A port that refuses its notices ends the transfer at once.
  virtual void Open(TransferObserver& observer) = 0;
  // bits: CN_RECEIVE when bytes may have arrived, CN_EVENT for a line event.
  virtual void OnCommNotify(unsigned bits) = 0;
  // One period of the transfer timer.
  virtual void OnTimer() = 0;
  // The user's cancel (the Cancel button).
  virtual void Cancel() { Close(); }
  // The window closed, or the command line interrupted.
  virtual void Close() = 0;

  PcBar& Bar() { return bar_; }
  const PcBar& Bar() const { return bar_; }
  bool Ended() const { return ended_; }
  int Result() const { return result_; }

 protected:
  // Binds observer and clears the result.
  void Begin(TransferObserver& observer);
  // Ends once with result and tells the observer.
  void End(int result);
  TransferObserver* observer_ = nullptr;
  PcBar bar_;

 private:
  bool ended_ = false;
  int result_ = -1;
};
