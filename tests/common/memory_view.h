// The in-memory view every form test drives: the controls' state, the
// focus, message boxes answered from a script, and the user's actions
// (typing, clicking, choosing, moving the focus) delivered to the form as the
// Qt dialog delivers them.
#pragma once

#include <string>

#include "common/scripted_messages.h"
#include "ui/memory_view.h"

class MemoryFormView : public MemoryView {
 public:
  MemoryFormView() { SetMessageHost(messages); }

  ScriptedMessages messages;
  // Help contexts asked for, in order.
  std::vector<int> help;
  // Nested dialogs run, in order.
  std::vector<DialogKind> dialogs;

  // Opens form on this view (its OnInit); later actions go to it.
  bool Open(Form& form) {
    form_ = &form;
    onHelp = [this](int context) { help.push_back(context); };
    return form.OnInit(*this);
  }
  Form* OpenForm() const { return form_; }
  // The settings form of the main window is open from the start: its
  // notices and timers go to events.
  void Listen(Form& events) { form_ = &events; }
  // A period of a running timer passes.
  void Tick(int id) {
    if (form_ && TimerRunning(id)) form_->OnTimer(id);
  }

  // What the user does.  Nothing happens on a disabled control, and nothing
  // reaches a dialog that has ended.  Without an open form only the
  // controls change.
  void Type(int id, const std::string& text) {
    if (!Live(id)) return;
    StoreTyped(id, text);
    Tell(id, Notice::EditChanged);
  }
  // A three-state box goes on as Qt's does: not checked, undecided,
  // checked, not checked again.
  void Click(int id) {
    if (!Live(id)) return;
    const int state = GetCheck(id);
    if (ThreeState(id)) SetCheck(id, state == 0 ? kCheckUndecided : state == kCheckUndecided ? 1 : 0);
    else SetCheck(id, state ? 0 : 1);
    Tell(id, Notice::Clicked);
  }
  void Choose(int id, int index) {
    if (!Live(id) || index < 0 || index >= GetListCount(id)) return;
    SetListSel(id, index);
    Tell(id, Notice::SelChanged);
  }
  // Several lines of a list box selected with Shift or Ctrl.
  void ChooseLines(int id, const std::vector<int>& lines) {
    if (!Live(id)) return;
    SetListSelection(id, lines);
    Tell(id, Notice::SelChanged);
  }
  void DoubleClick(int id, int index) {
    if (!Live(id) || index < 0 || index >= GetListCount(id)) return;
    SetListSel(id, index);
    Tell(id, Notice::DoubleClicked);
  }
  // Moves the focus as Tab or a click would: the old control hears that it
  // lost it first, then the new one that it gained it.
  void Focus(int id) {
    if (!Live(id)) return;
    const int old = GetFocus();
    if (old == id) return;
    MoveFocus(id);
    if (old != 0) Tell(old, Notice::FocusOut);
    if (!Ended() && GetFocus() == id) Tell(id, Notice::FocusIn);
  }
  // A push button clicked: the focus moves to it first, as a click moves
  // it, and a box opened by the focus-lost check swallows the click.
  void Press(int id) {
    if (!Live(id)) return;
    Focus(id);
    if (form_ && !Ended() && GetFocus() == id) form_->OnCommand(id);
  }
  // A push button reached from the keyboard (Enter for the default button,
  // Escape for Cancel, a mnemonic): the focus stays where it is.
  void Key(int id) {
    if (form_ && Live(id)) form_->OnCommand(id);
  }
  void Close() {
    if (form_ && !Ended()) form_->OnClose();
  }

  int RunDialog(Form& form, DialogKind kind) override {
    dialogs.push_back(kind);
    if (runDialog) return runDialog(form, kind);
    ADD_FAILURE() << "An unscripted dialog was run (kind " << static_cast<int>(kind) << ")";
    return -1;
  }

 private:
  bool Live(int id) { return !Ended() && IsEnabled(id); }
  void Tell(int id, Notice notice) {
    if (form_) form_->OnNotify(id, notice);
  }
  Form* form_ = nullptr;
};
