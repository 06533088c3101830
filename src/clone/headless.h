// Running the clone dialogs without a toolkit: a view that keeps the
// controls' state in memory and passes messages to a MessageHost, and a loop
// that delivers notices and timer ticks until the dialog ends.  The command
// line and the tests use it.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "clone/clone_view.h"

class HeadlessView : public CloneView {
 public:
  explicit HeadlessView(MessageHost& messages) : messages_(messages) {}

  // Called on every repaint request (the id of the control).
  std::function<void(int id)> onRepaint;
  // Called when help is asked for (the context).
  std::function<void(int context)> onHelp;
  // Client size reported for every control.
  int clientWidth = 300;
  int clientHeight = 22;

  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override;
  std::string GetText(int id) override;
  void SetText(int id, const std::string& text) override;
  void SetTextLimit(int id, int chars) override;
  int GetCheck(int id) override;
  void SetCheck(int id, int checked) override;
  void ClearList(int id) override;
  void AddListItem(int id, const std::string& text) override;
  int GetListSel(int id) override;
  void SetListSel(int id, int index) override;
  void Enable(int id, bool on) override;
  void SetFocus(int id) override;
  void Beep() override;
  void EndDialog(int result) override;
  void OpenHelp(int context) override;
  void StartTimer(int id, unsigned periodMs) override;
  void StopTimer(int id) override;
  void GetClientSize(int id, int& width, int& height) override;
  void Repaint(int id) override;

  bool Ended() const { return ended_; }
  int Result() const { return result_; }
  bool IsEnabled(int id) const;
  bool TimerRunning(int id) const;
  // Counts StartTimer calls, so a loop sees a restarted timer.
  unsigned TimerStarts() const { return timerStarts_; }
  int Focus() const { return focus_; }

 private:
  MessageHost& messages_;
  std::map<int, std::string> texts_;
  std::map<int, int> checks_;
  std::map<int, std::vector<std::string>> lists_;
  std::map<int, int> sels_;
  std::map<int, bool> enabled_;
  std::map<int, unsigned> timers_;
  unsigned timerStarts_ = 0;
  int focus_ = 0;
  bool ended_ = false;
  int result_ = -1;
};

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
int RunHeadless(CloneDialog& dlg, HeadlessView& view, MsClock& clock, const HeadlessOptions& options = {});
