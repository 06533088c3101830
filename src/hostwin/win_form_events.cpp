// The user's actions on a form's controls, as the dialog's window gets
// them (commands, focus, Escape, the close box, timers), delivered to the
// form as its notices.
#include "hostwin/win_form_view.h"

#include "hostwin/win_quiet.h"

// ---------------------------------------------------------------- the user

void WinFormView::UserCommand(int id) {
  if (quiet_ || ended_ || !command) return;
  Quiet q(quiet_);
  command(id);
}

void WinFormView::UserNotice(int id, Notice notice) {
  if (quiet_ || ended_ || !notify) return;
  Quiet q(quiet_);
  notify(id, notice);
}

void WinFormView::UserClose() {
  if (quiet_ || ended_ || !close) return;
  Quiet q(quiet_);
  close();
}

void WinFormView::HandleEscape() {
  if (ended_) return;
  // Escape is the Cancel button, and does nothing while that is disabled
  // (a transfer is running); a dialog without one closes.
  if (HWND cancel = GetDlgItem(window_, IDCANCEL)) {
    if (IsWindowEnabled(cancel)) UserCommand(IDCANCEL);
    return;
  }
  UserClose();
}

bool WinFormView::HandleCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  HWND from = reinterpret_cast<HWND>(lParam);
  // Escape through the dialog manager (which names the Cancel button, if
  // any, as the sender) and a click of the Cancel button.
  if (id == IDCANCEL && (!from || from == GetDlgItem(window_, IDCANCEL))) {
    HandleEscape();
    return true;
  }
  if (!from) {
    // Enter through the dialog manager, without a default button.
    HWND c = GetDlgItem(window_, id);
    if (c && IsWindowEnabled(c) && ControlKindOf(c) == WinControlKind::PushButton) UserCommand(id);
    return true;
  }
  switch (ControlKindOf(from)) {
    case WinControlKind::PushButton:
      if (code == BN_CLICKED && IsWindowEnabled(from)) UserCommand(id);
      return true;
    case WinControlKind::Check:
    case WinControlKind::Radio: {
      if (code != BN_CLICKED || quiet_ || ended_) return true;
      // A plain (not automatic) check box is checked by its click, as the
      // automatic ones are; a three-state one goes from undecided to
      // checked, to unchecked and to undecided again.
      const LONG style = static_cast<LONG>(GetWindowLongPtrW(from, GWL_STYLE)) & BS_TYPEMASK;
      const LRESULT state = SendMessageW(from, BM_GETCHECK, 0, 0);
      if (style == BS_3STATE) {
        SendMessageW(from, BM_SETCHECK,
                     state == BST_INDETERMINATE ? BST_CHECKED
                     : state == BST_CHECKED     ? BST_UNCHECKED
                                                : BST_INDETERMINATE,
                     0);
      } else if (style == BS_CHECKBOX) {
        SendMessageW(from, BM_SETCHECK, state == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
      } else if (style == BS_RADIOBUTTON) {
        SendMessageW(from, BM_SETCHECK, BST_CHECKED, 0);
      }
      UserNotice(id, Notice::Clicked);
      return true;
    }
    case WinControlKind::Edit:
      if (code == EN_CHANGE) UserNotice(id, Notice::EditChanged);
      if (code == EN_SETFOCUS) PostFocus(WM_APP_FOCUSIN, id);
      if (code == EN_KILLFOCUS) PostFocus(WM_APP_FOCUSOUT, id);
      return true;
    case WinControlKind::DropList:
    case WinControlKind::EditCombo:
      if (code == CBN_SELCHANGE) UserNotice(id, Notice::SelChanged);
      if (code == CBN_EDITCHANGE) UserNotice(id, Notice::EditChanged);
      if (code == CBN_SETFOCUS) PostFocus(WM_APP_FOCUSIN, id);
      if (code == CBN_KILLFOCUS) PostFocus(WM_APP_FOCUSOUT, id);
      return true;
    case WinControlKind::ListBox:
      if (code == LBN_SELCHANGE) UserNotice(id, Notice::SelChanged);
      if (code == LBN_DBLCLK) UserNotice(id, Notice::DoubleClicked);
      if (code == LBN_SETFOCUS) PostFocus(WM_APP_FOCUSIN, id);
      if (code == LBN_KILLFOCUS) PostFocus(WM_APP_FOCUSOUT, id);
      return true;
    default:
      return false;
  }
}

void WinFormView::PostFocus(UINT message, int id) {
  // A move the form made itself (or one while a handler of the form runs,
  // such as a box it opened) is marked, and not told.
  PostMessageW(window_, message, static_cast<WPARAM>(id), quiet_ ? 1 : 0);
}

void WinFormView::HandleFocusMessage(UINT message, WPARAM wid, LPARAM quiet) {
  if (quiet) return;
  // Focus moves are told once the move is over, in the order they happened:
  // a control lost the focus only when another control of this dialog has
  // it now (not a box the program opened), and gained it only when it still
  // holds it (a check of the control left may have sent the focus back).
  const int id = static_cast<int>(wid);
  const int now = GetFocus();
  if (message == WM_APP_FOCUSOUT && now != 0 && now != id) UserNotice(id, Notice::FocusOut);
  if (message == WM_APP_FOCUSIN && now == id) UserNotice(id, Notice::FocusIn);
}

void WinFormView::HandleTimer(UINT_PTR id) {
  if (ended_ || !timer) return;
  timer(static_cast<int>(id));
}
