// Running a transfer without a toolkit: a loop that delivers the port's
// notices and the timer's periods until the transfer ends.  The command line
// runs the transfers with it, the tests and fuzz targets too.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "clone/transfer.h"

struct HeadlessOptions {
  // Pause between two looks at the port.
  unsigned pollMs = 1;
  // Runs once after the transfer opened (e.g. to press OK).
  std::function<void()> afterOpen;
  // Runs after every pass of the loop.
  std::function<void()> eachPass;
  // When it becomes true the transfer is closed.
  const std::atomic<bool>* stop = nullptr;
};

// What the loop drives: a transfer, or a transfer dialog on an in-memory
// view.
struct HeadlessTarget {
  std::function<bool()> ended;
  std::function<bool()> timerRunning;
  // Counts the timer's starts, so a restarted timer counts its period from
  // the restart.
  std::function<unsigned()> timerStarts;
  std::function<void(unsigned bits)> notify;
  std::function<void()> tick;
  std::function<void()> close;
};

// Until target has ended: while its timer runs, a receive notice on every
// pass and a tick every 500 ms of clock; a sleep of pollMs between passes.
// afterOpen runs first (when the target has not ended yet).
void RunHeadlessLoop(const HeadlessTarget& target, MsClock& clock, const HeadlessOptions& options);

// An observer that keeps the timer's state for the loop, passes messages to
// messages and tells repaints of the progress bar to onRepaint.
class HeadlessObserver : public TransferObserver {
 public:
  explicit HeadlessObserver(MessageHost& messages) : messages_(messages) {}

  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override {
    return messages_.ShowMessage(text, caption, icon, buttons);
  }
  void PcBarClientSize(int& width, int& height) override { width = height = 0; }
  void PcBarRepaint() override {
    if (onRepaint) onRepaint();
  }
  void TransferTimer(bool on) override {
    if (on) ++timerStarts_;
    timerOn_ = on;
  }
  void TransferEnded(int) override { timerOn_ = false; }

  bool TimerRunning() const { return timerOn_; }
  unsigned TimerStarts() const { return timerStarts_; }
  std::function<void()> onRepaint;

 private:
  MessageHost& messages_;
  bool timerOn_ = false;
  unsigned timerStarts_ = 0;
};

// Opens transfer on observer and runs the loop; returns its result.
int RunHeadless(CloneTransfer& transfer, HeadlessObserver& observer, MsClock& clock,
                const HeadlessOptions& options = {});
