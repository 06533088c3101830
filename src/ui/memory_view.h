// A form view that keeps every control's state in memory: the command line
// runs its dialogs on it, and the tests drive forms through it.  It behaves
// as the Qt view does (the contract test runs both through the same table):
// a typed text is cut at its limit, a selection outside the entries selects
// nothing, a deleted line takes its selection with it.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/form_view.h"

class MemoryView : public FormView {
 public:
  // Messages go to messages; nested dialogs to runDialog (-1 without one).
  explicit MemoryView(MessageHost& messages) : messages_(&messages) {}
  MemoryView() = default;
  void SetMessageHost(MessageHost& messages) { messages_ = &messages; }

  std::function<int(Form&, DialogKind)> runDialog;
  // Called on every repaint request (the id of the control).
  std::function<void(int id)> onRepaint;
  // Called when help is asked for (the context).
  std::function<void(int context)> onHelp;
  // Client size reported for every control.
  int clientWidth = 300;
  int clientHeight = 22;

  // FormView
  std::string GetText(int id) override;
  void SetText(int id, const std::string& text) override;
  void SetTextLimit(int id, int chars) override;
  void SelectAllText(int id) override;
  int GetCheck(int id) override;
  void SetCheck(int id, int checked) override;
  void ClearList(int id) override;
  void AddListItem(int id, const std::string& text) override;
  void InsertListItem(int id, int index, const std::string& text) override;
  void DeleteListItem(int id, int index) override;
  void SetListItemDescription(int id, int index, const std::string& text) override;
  // The description of an entry, empty when none was given.
  std::string ListItemDescription(int id, int index) const;
  int GetListCount(int id) override;
  std::string GetListItem(int id, int index) override;
  int GetListSel(int id) override;
  void SetListSel(int id, int index) override;
  std::vector<int> GetListSelection(int id) override;
  void SetListSelection(int id, const std::vector<int>& lines) override;
  int GetListTop(int id) override;
  void SetListTop(int id, int index) override;
  void SetRedraw(int id, bool on) override;
  void SetTabStops(int id, const std::vector<int>& stops) override;
  void Enable(int id, bool on) override;
  bool IsEnabled(int id) override;
  void SetFocus(int id) override;
  int GetFocus() override { return focus_; }
  void Beep() override { ++beeps_; }
  void EndDialog(int result) override;
  void OpenHelp(int context) override;
  void StartTimer(int id, unsigned periodMs) override;
  void StopTimer(int id) override;
  void GetClientSize(int id, int& width, int& height) override;
  void Repaint(int id) override;
  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override;
  int RunDialog(Form& form, DialogKind kind) override;

  // What the form left behind.
  bool Ended() const { return ended_; }
  int Result() const { return result_; }
  int Beeps() const { return beeps_; }
  int Limit(int id) const;
  bool RedrawOn(int id) const;
  std::vector<int> TabStops(int id) const;
  // The selection range of an edit field after SelectAllText (start, end).
  bool AllSelected(int id) const;
  bool TimerRunning(int id) const { return timers_.count(id) != 0; }
  // Counts StartTimer calls, so a loop sees a restarted timer.
  unsigned TimerStarts() const { return timerStarts_; }
  std::vector<std::string> Items(int id) const;

 protected:
  // Sets a control's text as the user's typing would leave it: cut at the
  // limit.
  void StoreTyped(int id, const std::string& text);
  void MoveFocus(int id) { focus_ = id; }
  void ClearSelectAll(int id) { allSelected_.erase(id); }

 private:
  struct List {
    std::vector<std::string> items;
    std::vector<std::string> descriptions;  // beside items, one each
    std::set<int> sel;  // the selected lines
    int top = 0;
    bool redraw = true;
    std::vector<int> tabStops;
  };

  MessageHost* messages_ = nullptr;
  std::map<int, std::string> texts_;
  std::map<int, int> limits_;
  std::map<int, bool> allSelected_;
  std::map<int, int> checks_;
  std::map<int, List> lists_;
  std::map<int, bool> enabled_;
  std::map<int, unsigned> timers_;
  unsigned timerStarts_ = 0;
  int focus_ = 0;
  int beeps_ = 0;
  bool ended_ = false;
  int result_ = -1;
};
