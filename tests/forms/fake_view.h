// A form view that keeps every control's state in maps, refuses text beyond
// a control's limit the way an edit control does, and records what the form
// asked of it.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "ui/form_view.h"

struct ShownMessage {
  std::string text;
  std::string caption;
  MsgIcon icon;
  MsgButtons buttons;
};

// Answers message boxes from a script (Ok when the script is empty) and
// records them.
class ScriptedMessages {
 public:
  std::vector<ShownMessage> shown;
  std::deque<MsgAnswer> answers;

  MsgAnswer Answer(const std::string& text, const std::string& caption, MsgIcon icon,
                   MsgButtons buttons) {
    shown.push_back({text, caption, icon, buttons});
    if (answers.empty()) return MsgAnswer::Ok;
    MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
};

class FakeFormView : public FormView {
 public:
  std::map<int, std::string> text;
  std::map<int, int> limit;
  std::map<int, int> check;
  std::map<int, std::vector<std::string>> items;
  std::map<int, int> sel;
  std::map<int, bool> enabled;
  int ended = -99;
  int helpContext = 0;
  int beeps = 0;
  ScriptedMessages messages;

  // What a user typing into the control ends up with.
  void Type(int id, const std::string& t) {
    auto it = limit.find(id);
    text[id] = it == limit.end() ? t : t.substr(0, static_cast<size_t>(it->second));
  }
  // What a user can click: a disabled box does not change.
  void Click(int id) {
    if (enabled.count(id) && !enabled[id]) return;
    check[id] = check[id] ? 0 : 1;
  }
  void Choose(int id, int index) {
    if (index < static_cast<int>(items[id].size())) sel[id] = index;
  }

  std::string GetText(int id) override { return text[id]; }
  void SetText(int id, const std::string& t) override { text[id] = t; }
  void SetTextLimit(int id, int chars) override { limit[id] = chars; }
  int GetCheck(int id) override { return check[id]; }
  void SetCheck(int id, int c) override { check[id] = c; }
  void ClearList(int id) override {
    items[id].clear();
    sel[id] = -1;
  }
  void AddListItem(int id, const std::string& t) override { items[id].push_back(t); }
  int GetListSel(int id) override { return sel.count(id) ? sel[id] : -1; }
  void SetListSel(int id, int index) override {
    sel[id] = index >= 0 && index < static_cast<int>(items[id].size()) ? index : -1;
  }
  void Enable(int id, bool on) override { enabled[id] = on; }
  void SetFocus(int) override {}
  void Beep() override { ++beeps; }
  void EndDialog(int result) override { ended = result; }
  void OpenHelp(int context) override { helpContext = context; }
  MsgAnswer ShowMessage(const std::string& t, const std::string& c, MsgIcon i,
                        MsgButtons b) override {
    return messages.Answer(t, c, i, b);
  }
};
