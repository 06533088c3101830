// Running the clone dialogs without a toolkit: on the in-memory view, a loop
// that delivers notices and timer ticks until the dialog ends.  The command
// line and the tests use it.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "clone/clone_view.h"
#include "ui/memory_view.h"

struct HeadlessOptions {
  // Pause between two looks at the port.
  unsigned pollMs = 1;
  // Runs once after the dialog opened (e.g. to press OK).
  std::function<void()> afterOpen;
  // Runs after every pass of the loop.
  std::function<void()> eachPass;
  // When it becomes true the dialog is closed (OnClose).
  const std::atomic<bool>* stop = nullptr;
};

// Opens dlg on view, then until the dialog ends: while the transfer timer
// runs, a receive notice on every pass and a tick every 500 ms of clock; a
// sleep of pollMs between passes.  Returns the dialog's result.
int RunHeadless(CloneDialog& dlg, MemoryView& view, MsClock& clock, const HeadlessOptions& options = {});
