// The behaviour of one dialog, free of any toolkit.  A form reads and
// changes its controls through the FormView it is opened on, and hears what
// the user does through the calls below; the host delivers them only for the
// user's own actions, never for the form's own Set... calls.
#pragma once

#include "ui/dialog_kind.h"

class FormView;

// What happened to a control other than a push button.
enum class Notice {
  Clicked,        // a check box or radio button was clicked
  DoubleClicked,  // a line of a list box was double-clicked
  SelChanged,     // the user chose another entry or line
  EditChanged,    // the user changed the text of an edit field
  FocusIn,        // the control gained the keyboard focus
  FocusOut,       // the control lost the keyboard focus to another control
};

class Form {
 public:
  virtual ~Form() = default;
  // The dialog opens on view, which stays in use until the dialog ends.  The
  // controls exist but the dialog is not shown yet.  Returns true when the
  // form set the focus itself; otherwise the first control takes it.
  virtual bool OnInit(FormView& view) = 0;
  // A push button (IDOK, IDCANCEL, IDHELP and the dialog's own).  Enter
  // reaches the default button, Escape the Cancel button while it is enabled.
  virtual void OnCommand(int id) = 0;
  // The close box, and Escape in a dialog without an enabled Cancel button.
  virtual void OnClose() = 0;
  // Any other control's notice.
  virtual void OnNotify(int /*id*/, Notice /*notice*/) {}
  // A period of a timer the form started with FormView::StartTimer.
  virtual void OnTimer(int /*id*/) {}
};

// Runs a form as a modal dialog of the given kind and returns its result:
// what the form passed to EndDialog, or -1 when it never did.
class DialogRunner {
 public:
  virtual ~DialogRunner() = default;
  virtual int RunDialog(Form& form, DialogKind kind) = 0;
};
