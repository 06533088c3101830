// The toolkit-free face of a dialog.  Each form class implements one
// dialog's behaviour against this interface, addressing controls by their
// ids; the Qt dialog maps ids to widgets, the command line and the tests use
// the in-memory view.
//
// Every text crossing this interface is 8-bit bytes, one character each, as
// the radio's files hold them (the Latin-1 set).  The Qt edge converts in
// one place, so a byte such as 0xB1 in a channel line arrives on screen as
// the character it stands for, and typed text comes back as the same bytes.
#pragma once

#include <string>
#include <vector>

#include "radio/host.h"
#include "ui/form.h"

class FormView : public MessageHost, public DialogRunner {
 public:
  // --- text: edit fields, labels, buttons, group captions, and the edit
  // field of an editable combo box ---
  virtual std::string GetText(int id) = 0;
  virtual void SetText(int id, const std::string& text) = 0;
  // Longest text the user can type, in characters; 0 means no limit.  The
  // limit holds for what the user types, pastes or drops only: a text the
  // program sets with SetText is shown whole, even when it is longer.
  virtual void SetTextLimit(int id, int chars) = 0;
  // Selects the whole text of an edit field, so typing replaces it.
  virtual void SelectAllText(int id) = 0;

  // --- check boxes and radio buttons: 1 checked, 0 not ---
  virtual int GetCheck(int id) = 0;
  virtual void SetCheck(int id, int checked) = 0;

  // --- lists: drop-down lists, combo boxes and list boxes ---
  // Entries in order; selection -1 means none.  A selection outside the
  // entries selects nothing.  A list's text (GetText) is its chosen line,
  // or what is typed into a combo box's edit field.
  virtual void ClearList(int id) = 0;
  virtual void AddListItem(int id, const std::string& text) = 0;
  // Inserts before index; an index outside 0..count appends.
  virtual void InsertListItem(int id, int index, const std::string& text) = 0;
  // Removes the entry at index (nothing when outside); a selection after it
  // moves up with its entry, a selection of it is cleared.
  virtual void DeleteListItem(int id, int index) = 0;
  // What a screen reader says for the entry at index of a list box, in
  // place of reading its text as it stands (a channel line's columns by
  // name); nothing happens outside the entries.  The entry keeps it until it
  // is deleted; a control with no use for it ignores it.
  virtual void SetListItemDescription(int id, int index, const std::string& text) = 0;
  virtual int GetListCount(int id) = 0;
  // The entry's text, empty outside the entries.
  virtual std::string GetListItem(int id, int index) = 0;
  virtual int GetListSel(int id) = 0;
  virtual void SetListSel(int id, int index) = 0;
  // --- list boxes whose lines the user can select several of (Shift and
  // Ctrl with the arrow keys and the mouse; whether a list box allows it is
  // part of the dialog's layout, its builder or template).  On any list
  // GetListSel gives the lowest selected line and SetListSel(i) selects line
  // i alone; inserting and deleting lines moves and drops selected lines as
  // it does the single selection. ---
  // The selected lines, lowest first; empty when none.
  virtual std::vector<int> GetListSelection(int id) = 0;
  // Selects exactly these lines, in any order; lines outside the entries
  // are left out, so an empty or all-outside set selects nothing.  The
  // lowest becomes the current line (where the keyboard goes on from) and
  // is scrolled into view.
  virtual void SetListSelection(int id, const std::vector<int>& lines) = 0;
  // A list box's first visible line; setting it scrolls as far as the
  // lines allow.
  virtual int GetListTop(int id) = 0;
  virtual void SetListTop(int id, int index) = 0;
  // Turns drawing of a list off while many lines change, and on again.
  virtual void SetRedraw(int id, bool on) = 0;
  // Tab stops of a list box's lines, in dialog units (quarters of the
  // average character width) from the left edge, as a list box's tab stops
  // are given: a tab in a line moves to the next stop.
  virtual void SetTabStops(int id, const std::vector<int>& stops) = 0;

  // --- every control ---
  virtual void Enable(int id, bool on) = 0;
  virtual bool IsEnabled(int id) = 0;
  virtual void SetFocus(int id) = 0;
  // The control that has the focus now, 0 when none of the dialog's.
  virtual int GetFocus() = 0;

  // --- the dialog ---
  virtual void Beep() = 0;
  // Ends a modal dialog with its result (0 OK/success, -1 cancel/failure).
  virtual void EndDialog(int result) = 0;
  virtual void OpenHelp(int context) = 0;
  // A periodic timer: each period the form's OnTimer(id) runs, until it is
  // stopped or the dialog ends.
  virtual void StartTimer(int id, unsigned periodMs) = 0;
  virtual void StopTimer(int id) = 0;
  // Client size of a control (a progress bar) and a repaint request for it.
  virtual void GetClientSize(int id, int& width, int& height) = 0;
  virtual void Repaint(int id) = 0;
  // MessageHost::ShowMessage: a box owned by this dialog.
  // DialogRunner::RunDialog: a nested dialog owned by this dialog.
};

// Control ids shared by every dialog.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDHELP = 998;
