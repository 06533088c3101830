/*
 * Carries out a form's requests on the Win32 controls of one dialog window. An operation finds its
 * control by id, asks for the control's kind, and sends the combo box, list box, edit or button
 * message that fits; a kind that does not fit is left alone or gives an empty answer. Changes to
 * text, checks, list lines, selection and focus hold a Quiet on quiet_ while their messages run,
 * the counter Busy() reads. Line descriptions are kept beside each list box, because they belong
 * to line numbers and have to be sent again when lines move.
 */
#include "hostwin/win_form_view.h"

#include "radio/catalog.h"

#include <algorithm>
#include <vector>

#include "hostwin/win_quiet.h"
#include "hostwin/win_text.h"

// ---------------------------------------------------------------- the view

WinFormView::WinFormView(HWND window, bool modal) : window_(window), modal_(modal) {}

// The result may be null, so callers test it or go by the kind found for it.
HWND WinFormView::Control(int id) const {
  HWND c = GetDlgItem(window_, id);
  if (!c) {
    // A form asking for a control its template lacks is a fault of the
    // template; the operation does nothing rather than end the program.
    wchar_t line[64];
    // The longest id, -2147483648, makes 43 characters, so the 64 of the buffer are enough.
    wsprintfW(line, L"quorlin: control %d has no window\n", id);
    OutputDebugStringW(line);
  }
  return c;
}

// Climbs from w to the direct child of the dialog, so the focus in the edit field inside a combo
// box counts as the combo box.
int WinFormView::ControlIdOf(HWND w) const {
  while (w && GetParent(w) != window_) {
    // The dialog itself is no control, and from a dialog GetParent would go on to its owner
    // window.
    if (w == window_) return 0;
    w = GetParent(w);
  }
  return w ? GetDlgCtrlID(w) : 0;
}

std::string WinFormView::GetText(int id) {
  HWND c = Control(id);
  // The text of a drop-down list or list box is its selected line; with none selected GetListSel
  // gives -1, for which GetListItem returns an empty string.
  if (ControlKindOf(c) == WinControlKind::DropList) return GetListItem(id, GetListSel(id));
  if (ControlKindOf(c) == WinControlKind::ListBox) return GetListItem(id, GetListSel(id));
  return c ? NarrowText(WindowText(c)) : std::string();
}

void WinFormView::SetText(int id, const std::string& text) {
  HWND c = Control(id);
  if (!c) return;
  // An edit control reports a change of its text to the dialog even when the program made it; the
  // counter marks it as the form's own while the message runs.
  Quiet q(quiet_);
  // The limit holds for typing only (EM_SETLIMITTEXT): the program's own
  // text is shown whole.
  SetWindowTextW(c, WidenText(text).c_str());
}

void WinFormView::SetTextLimit(int id, int chars) {
  HWND c = Control(id);
  if (!c) return;
  limits_[id] = chars;
  const WinControlKind k = ControlKindOf(c);
  // Zero, also used for a negative count, makes the control fall back to its own largest length,
  // so it means no limit of the form's.
  if (k == WinControlKind::Edit) SendMessageW(c, EM_SETLIMITTEXT, chars > 0 ? chars : 0, 0);
  if (k == WinControlKind::EditCombo) SendMessageW(c, CB_LIMITTEXT, chars > 0 ? chars : 0, 0);
}

void WinFormView::SelectAllText(int id) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  if (k == WinControlKind::Edit) SendMessageW(c, EM_SETSEL, 0, -1);
  // The combo box takes start and end packed in one value; -1 as the end reaches to the end of the
  // text.
  if (k == WinControlKind::EditCombo) SendMessageW(c, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

int WinFormView::GetCheck(int id) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  if (k != WinControlKind::Check && k != WinControlKind::Radio) return 0;
  const LRESULT state = SendMessageW(c, BM_GETCHECK, 0, 0);
  // Three answers are possible: kCheckUndecided, 1 or 0. A control that is neither check box nor
  // radio button has already given 0.
  return state == BST_INDETERMINATE ? kCheckUndecided : state == BST_CHECKED ? 1 : 0;
}

void WinFormView::SetCheck(int id, int checked) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  if (k != WinControlKind::Check && k != WinControlKind::Radio) return;
  Quiet q(quiet_);
  if (checked == kCheckUndecided && k == WinControlKind::Check) {
    // The third state needs a three-state box: a check box of the template
    // becomes one from now on.  It is not an automatic one, whose click
    // turns undecided into unchecked: the click below goes on as Qt's box
    // does, undecided to checked.
    const LONG style = static_cast<LONG>(GetWindowLongPtrW(c, GWL_STYLE));
    if ((style & BS_TYPEMASK) != BS_3STATE) {
      // BM_SETSTYLE replaces the button's low style word, so its other bits are carried over and
      // only the type changes, for example from BS_AUTOCHECKBOX (3) to BS_3STATE (5). It has to
      // come before BM_SETCHECK, which sets the third state only on such a box.
      SendMessageW(c, BM_SETSTYLE, static_cast<WPARAM>((style & 0xFFFF & ~BS_TYPEMASK) | BS_3STATE), TRUE);
    }
    SendMessageW(c, BM_SETCHECK, BST_INDETERMINATE, 0);
    return;
  }
  SendMessageW(c, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void WinFormView::ClearList(int id) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  Quiet q(quiet_);
  if (IsCombo(k)) SendMessageW(c, CB_RESETCONTENT, 0, 0);
  if (k == WinControlKind::ListBox) SendMessageW(c, LB_RESETCONTENT, 0, 0);
  if (auto it = descriptions_.find(id); it != descriptions_.end()) {
    // Emptying the control does not touch the annotations, which go by line number: left in place,
    // they would describe whatever lines are added next.
    for (std::size_t n = 0; n < it->second.size(); ++n) annotations_.Clear(c, static_cast<long>(n + 1));
    descriptions_.erase(it);
  }
}

void WinFormView::AddListItem(int id, const std::string& text) { InsertAt(id, -1, text); }

void WinFormView::InsertListItem(int id, int index, const std::string& text) { InsertAt(id, index, text); }

// Shared by adding and inserting: an index below 0 or past the end appends, so with 3 lines both
// -1 and 7 become 3. The INSERTSTRING messages put the line exactly there even in a sorted list,
// which keeps the descriptions' indexes in step.
void WinFormView::InsertAt(int id, int index, const std::string& text) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  if (!IsList(k)) return;
  Quiet q(quiet_);
  const int count = GetListCount(id);
  if (index < 0 || index > count) index = count;
  // The controls move a selection with its line as lines go in and out.
  const std::wstring w = WidenText(text);
  const LPARAM p = reinterpret_cast<LPARAM>(w.c_str());
  SendMessageW(c, IsCombo(k) ? CB_INSERTSTRING : LB_INSERTSTRING, static_cast<WPARAM>(index), p);
  // The descriptions may be fewer than the lines, and a line beyond them needs no slot. With 5
  // lines and 2 descriptions, inserting at 1 makes 3 slots and renews children 2 and 3; inserting
  // at 4 changes none.
  if (auto it = descriptions_.find(id); it != descriptions_.end() && static_cast<std::size_t>(index) < it->second.size()) {
    it->second.insert(it->second.begin() + index, std::wstring());
    Redescribe(id, static_cast<std::size_t>(index), 0);
  }
}

void WinFormView::DeleteListItem(int id, int index) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  if (!IsList(k) || index < 0 || index >= GetListCount(id)) return;
  Quiet q(quiet_);
  SendMessageW(c, IsCombo(k) ? CB_DELETESTRING : LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  if (auto it = descriptions_.find(id); it != descriptions_.end() && static_cast<std::size_t>(index) < it->second.size()) {
    it->second.erase(it->second.begin() + index);
    // The slots after the deleted one moved down by one, so the last child number used before has
    // to lose its description too.
    Redescribe(id, static_cast<std::size_t>(index), 1);
  }
}

void WinFormView::SetListItemDescription(int id, int index, const std::string& text) {
  HWND c = Control(id);
  if (ControlKindOf(c) != WinControlKind::ListBox || index < 0 || index >= GetListCount(id)) return;
  std::vector<std::wstring>& lines = descriptions_[id];
  // Grows the slots to the line count, so index, checked above, is in range; the new slots are
  // empty and mean no description.
  if (lines.size() < static_cast<std::size_t>(GetListCount(id))) lines.resize(static_cast<std::size_t>(GetListCount(id)));
  std::wstring& line = lines[static_cast<std::size_t>(index)];
  line = WidenText(text);
  if (line.empty()) {
    annotations_.Clear(c, index + 1);
  } else {
    annotations_.SetText(c, index + 1, WinAccProp::Description, line);
  }
}

// Sends the stored descriptions from line from onwards again, clearing the children whose slot is
// empty. It changes only the annotations: the caller has already updated the stored lines.
void WinFormView::Redescribe(int id, std::size_t from, std::size_t gone) {
  HWND c = Control(id);
  auto it = descriptions_.find(id);
  if (it == descriptions_.end()) return;
  const std::vector<std::wstring>& lines = it->second;
  // Child n is line n - 1.
  for (std::size_t n = from; n < lines.size(); ++n) {
    const long child = static_cast<long>(n + 1);
    if (lines[n].empty()) {
      annotations_.Clear(c, child);
    } else {
      annotations_.SetText(c, child, WinAccProp::Description, lines[n]);
    }
  }
  // After a deletion shrank 3 slots to 2, gone is 1 and child 3 is cleared.
  for (std::size_t n = 0; n < gone; ++n) annotations_.Clear(c, static_cast<long>(lines.size() + n + 1));
}

// An index of -1 takes the selection away in both kinds. It is for single-selection lists, and the
// caller holds the Quiet.
void WinFormView::SelectLine(HWND c, WinControlKind k, int index) {
  SendMessageW(c, IsCombo(k) ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int WinFormView::GetListCount(int id) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  if (!IsList(k)) return 0;
  const LRESULT n = SendMessageW(c, IsCombo(k) ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
  // The controls answer errors with negative numbers, which count as no lines.
  return n < 0 ? 0 : static_cast<int>(n);
}

std::string WinFormView::GetListItem(int id, int index) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  if (!IsList(k) || index < 0 || index >= GetListCount(id)) return {};
  const bool combo = IsCombo(k);
  const LRESULT n = SendMessageW(c, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (n <= 0) return {};
  // The length leaves out the terminating null that the control writes as well: a line of 5
  // characters needs 6. The string is then cut to what was really copied, since the reported
  // length may be larger.
  std::wstring w(static_cast<size_t>(n) + 1, L'\0');
  const LRESULT got = SendMessageW(c, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(index),
                                   reinterpret_cast<LPARAM>(w.data()));
  w.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return NarrowText(w);
}

// For a list with multiple selection this is the lowest selected line, for the others the selected
// one; -1 means none.
int WinFormView::GetListSel(int id) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  if (!IsList(k)) return -1;
  // LB_GETCURSEL gives the caret of such a list, selected or not.
  if (IsMultiList(c, k)) {
    const std::vector<int> lines = GetListSelection(id);
    return lines.empty() ? -1 : lines.front();
  }
  const LRESULT s = SendMessageW(c, IsCombo(k) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
  return s < 0 ? -1 : static_cast<int>(s);
}

void WinFormView::SetListSel(int id, int index) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  if (!IsList(k)) return;
  if (IsMultiList(c, k)) {
    // Exactly this line ends up selected; an index out of range is skipped there and so clears the
    // selection.
    SetListSelection(id, {index});
    return;
  }
  Quiet q(quiet_);
  SelectLine(c, k, index >= 0 && index < GetListCount(id) ? index : -1);
}

std::vector<int> WinFormView::GetListSelection(int id) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  // This method and GetListSel call each other, but each passes on only the kind of list the other
  // handles itself, so the calls end. The same holds for the two setters.
  if (!IsMultiList(c, k)) {
    const int sel = GetListSel(id);
    return sel < 0 ? std::vector<int>() : std::vector<int>{sel};
  }
  const LRESULT n = SendMessageW(c, LB_GETSELCOUNT, 0, 0);
  if (n <= 0) return {};
  std::vector<int> lines(static_cast<size_t>(n));
  const LRESULT got = SendMessageW(c, LB_GETSELITEMS, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(lines.data()));
  lines.resize(got > 0 ? static_cast<size_t>(got) : 0);
  // GetListSel takes the first entry as the lowest line, so the order matters.
  std::sort(lines.begin(), lines.end());
  return lines;
}

void WinFormView::SetListSelection(int id, const std::vector<int>& wanted) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  if (!IsMultiList(c, k)) {
    // A list with one selection can show only one of the wanted lines: the lowest valid one. Of
    // {7, 2, 4} in a list of 5 lines that is 2; with none valid, -1 clears the selection.
    int lowest = -1;
    for (int i : wanted) {
      if (i >= 0 && i < GetListCount(id) && (lowest < 0 || i < lowest)) lowest = i;
    }
    SetListSel(id, lowest);
    return;
  }
  Quiet q(quiet_);
  const int count = GetListCount(id);
  // With -1 LB_SETSEL means all lines, so the old selection goes first and does not mix with the
  // wanted one.
  SendMessageW(c, LB_SETSEL, FALSE, static_cast<LPARAM>(-1));
  int lowest = -1;
  for (int i : wanted) {
    // This check also keeps a wanted -1 from selecting the whole list.
    if (i < 0 || i >= count) continue;
    SendMessageW(c, LB_SETSEL, TRUE, static_cast<LPARAM>(i));
    if (lowest < 0 || i < lowest) lowest = i;
  }
  // The keyboard goes on from the lowest line, which is scrolled into view.
  if (lowest >= 0) SendMessageW(c, LB_SETCARETINDEX, static_cast<WPARAM>(lowest), FALSE);
}

int WinFormView::GetListTop(int id) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  if (!IsList(k)) return 0;
  const LRESULT t = SendMessageW(c, IsCombo(k) ? CB_GETTOPINDEX : LB_GETTOPINDEX, 0, 0);
  return t < 0 ? 0 : static_cast<int>(t);
}

void WinFormView::SetListTop(int id, int index) {
  HWND c = Control(id);
  const WinControlKind k = ControlKindOf(c);
  if (!IsList(k)) return;
  Quiet q(quiet_);
  const int count = GetListCount(id);
  // std::clamp needs a lower bound no greater than the upper one, which an empty list would break.
  // With 4 lines, index 9 becomes 3.
  if (count == 0) return;
  index = std::clamp(index, 0, count - 1);
  SendMessageW(c, IsCombo(k) ? CB_SETTOPINDEX : LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
}

void WinFormView::SetRedraw(int id, bool on) {
  HWND c = Control(id);
  if (!c) return;
  SendMessageW(c, WM_SETREDRAW, on ? TRUE : FALSE, 0);
  // What changed while drawing was off was not painted, so the whole control is drawn again.
  if (on) InvalidateRect(c, nullptr, TRUE);
}

void WinFormView::SetTabStops(int id, const std::vector<int>& stops) {
  HWND c = Control(id);
  if (ControlKindOf(c) != WinControlKind::ListBox) return;
  std::vector<INT> units(stops.begin(), stops.end());
  // A count of 0 with a null pointer gives the list box its default tab stops back.
  SendMessageW(c, LB_SETTABSTOPS, units.size(), reinterpret_cast<LPARAM>(units.empty() ? nullptr : units.data()));
  InvalidateRect(c, nullptr, TRUE);
}

void WinFormView::Enable(int id, bool on) {
  HWND c = Control(id);
  if (!c) return;
  // Asked before the control is disabled, as the focus may have left it afterwards.
  const bool hadFocus = !on && ControlIdOf(::GetFocus()) == id;
  EnableWindow(c, on ? TRUE : FALSE);
  // A disabled control cannot keep the focus: it goes to the next control
  // that can take it.
  if (hadFocus) {
    // The search comes back to c when no other control can take the focus; the dialog window then
    // gets it.
    HWND next = GetNextDlgTabItem(window_, c, FALSE);
    ::SetFocus(next && next != c ? next : window_);
  }
}

bool WinFormView::IsEnabled(int id) {
  HWND c = Control(id);
  return c && IsWindowEnabled(c);
}

void WinFormView::SetFocus(int id) {
  HWND c = Control(id);
  if (!c) return;
  // The focus notifications arrive inside ::SetFocus, so they fall within the Quiet.
  Quiet q(quiet_);
  ::SetFocus(c);
}

int WinFormView::GetFocus() { return ControlIdOf(::GetFocus()); }

void WinFormView::Beep() { MessageBeep(MB_OK); }

void WinFormView::EndDialog(int result) {
  // Only the first result counts: after EndDialog(1), EndDialog(2) changes nothing. A modeless
  // view just records the end, to be read through Ended() and Result().
  if (ended_) return;
  ended_ = true;
  result_ = result;
  if (modal_) ::EndDialog(window_, result);
}

void WinFormView::OpenHelp(int context) {
  if (help) help(context);
}

// Without a callback the periods arrive as WM_TIMER messages carrying id. Starting an id that is
// already running replaces that timer.
void WinFormView::StartTimer(int id, unsigned periodMs) { SetTimer(window_, static_cast<UINT_PTR>(id), periodMs, nullptr); }

void WinFormView::StopTimer(int id) { KillTimer(window_, static_cast<UINT_PTR>(id)); }

void WinFormView::GetClientSize(int id, int& width, int& height) {
  // A missing control or a failed call leaves both sizes at 0.
  width = height = 0;
  RECT r{};
  if (HWND c = Control(id); c && GetClientRect(c, &r)) {
    width = r.right - r.left;
    height = r.bottom - r.top;
  }
}

void WinFormView::Repaint(int id) {
  if (HWND c = Control(id)) InvalidateRect(c, nullptr, FALSE);
}

MsgAnswer WinFormView::ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                                   MsgButtons buttons) {
  return ShowWinMessage(window_, text, caption, icon, buttons);
}

// Without a runner the answer is -1, the same as Result() before a dialog has ended.
int WinFormView::RunDialog(Form& form, DialogKind kind) { return runner ? runner(window_, form, kind) : -1; }
