// The toolkit-free face of a dialog.  Each form class implements one
// dialog's behaviour against this interface, addressing controls by their
// ids; the Qt dialog maps ids to widgets, and the tests use a fake.
#pragma once

#include <string>

#include "radio/host.h"

class FormView : public MessageHost {
 public:
  // Text of an edit field or label.
  virtual std::string GetText(int id) = 0;
  virtual void SetText(int id, const std::string& text) = 0;
  virtual void SetTextLimit(int id, int chars) = 0;
  // Check boxes: 1 checked, 0 not.
  virtual int GetCheck(int id) = 0;
  virtual void SetCheck(int id, int checked) = 0;
  // Drop-down lists: entries in order, selection -1 = none.
  virtual void ClearList(int id) = 0;
  virtual void AddListItem(int id, const std::string& text) = 0;
  virtual int GetListSel(int id) = 0;
  virtual void SetListSel(int id, int index) = 0;
  virtual void Enable(int id, bool on) = 0;
  virtual void SetFocus(int id) = 0;
  virtual void Beep() = 0;
  // Ends a modal dialog with its result (0 OK/success, -1 cancel/failure).
  virtual void EndDialog(int result) = 0;
  virtual void OpenHelp(int context) = 0;
};

// Control ids shared by every dialog.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDHELP = 998;
