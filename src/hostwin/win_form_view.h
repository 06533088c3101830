// The Win32 face of a form: the controls of a dialog window, addressed by
// their ids as the form addresses them.  The dialog comes from a template
// (or, in the tests, from controls made one by one); the view finds each
// control's kind from its window class and style, so every operation means
// the same on every kind as it does in the Qt view and the in-memory view.
//
// Text crosses as the forms' 8-bit bytes, widened to UTF-16 and back in
// win_text.h only, and only the wide functions are called.
#pragma once

#include "hostwin/win32.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hostwin/win_accessible.h"
#include "hostwin/win_control_kind.h"
#include "hostwin/win_message_box.h"
#include "ui/form_view.h"

// Private messages of the views.
constexpr UINT WM_APP_FOCUSIN = WM_APP + 0x21;
constexpr UINT WM_APP_FOCUSOUT = WM_APP + 0x22;

class WinFormView : public FormView {
 public:
  using Runner = std::function<int(HWND owner, Form& form, DialogKind kind)>;

  // window: the dialog; modal: EndDialog ends it with ::EndDialog.
  WinFormView(HWND window, bool modal);
  ~WinFormView() override = default;
  WinFormView(const WinFormView&) = delete;
  WinFormView& operator=(const WinFormView&) = delete;

  HWND Window() const { return window_; }
  HWND Control(int id) const;

  // Where the user's actions go: push buttons to command, everything else
  // to notify, timer periods to timer.  Notices come only for what the user
  // does, never for the form's own Set... calls, and not while another
  // notice is being handled.
  std::function<void(int id)> command;
  std::function<void(int id, Notice notice)> notify;
  std::function<void(int id)> timer;
  // Help buttons, nested dialogs.
  std::function<void(int context)> help;
  Runner runner;

  bool Ended() const { return ended_; }
  int Result() const { return result_; }
  // Whether a form's handler runs now (the view is quiet).
  bool Busy() const { return quiet_ != 0; }

  // The dialog procedure hands its messages here: WM_COMMAND, WM_TIMER and
  // the private focus messages.  True when the message was the view's.
  bool HandleCommand(WPARAM wParam, LPARAM lParam);
  void HandleTimer(UINT_PTR id);
  void HandleFocusMessage(UINT message, WPARAM id, LPARAM quiet);
  // Escape, and the Cancel button's id from the keyboard: the Cancel
  // button while it is enabled; without one, the close.
  void HandleEscape();
  // The close box.
  void UserClose();
  std::function<void()> close;

  // Called for a user's action.
  void UserCommand(int id);
  void UserNotice(int id, Notice notice);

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
  // Given to screen readers as the line's accessible description (list
  // boxes only); it moves with its line as lines go in and out.
  void SetListItemDescription(int id, int index, const std::string& text) override;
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
  int GetFocus() override;
  void Beep() override;
  void EndDialog(int result) override;
  void OpenHelp(int context) override;
  void StartTimer(int id, unsigned periodMs) override;
  void StopTimer(int id) override;
  void GetClientSize(int id, int& width, int& height) override;
  void Repaint(int id) override;
  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override;
  int RunDialog(Form& form, DialogKind kind) override;

  // What screen readers are told beyond the controls' own texts; the
  // dialog takes it all back before its window goes.
  WinAnnotations& Annotations() { return annotations_; }

 private:
  // The id of the dialog's control that holds window (or a child of it), 0
  // when none does.
  int ControlIdOf(HWND window) const;
  void InsertAt(int id, int index, const std::string& text);
  void PostFocus(UINT message, int id);
  void SelectLine(HWND c, WinControlKind kind, int index);
  // Gives lines from..end of list id their descriptions again after lines
  // went in or out; gone: how many children past the end lost theirs.
  void Redescribe(int id, std::size_t from, std::size_t gone);

  HWND window_;
  bool modal_;
  std::map<int, int> limits_;
  int quiet_ = 0;
  bool ended_ = false;
  int result_ = -1;
  WinAnnotations annotations_;
  // Per list box: each line's description (empty: none).
  std::map<int, std::vector<std::wstring>> descriptions_;
};
