// The program's dialogs on Win32: each DialogKind is a dialog template of
// the resources, found by its name, run modally over its owner with the
// form's behaviour behind it (or, for the "Printing" window, modelessly).
#pragma once

#include "hostwin/win32.h"

#include <functional>
#include <memory>

#include "clone/progress.h"
#include "hostwin/win_form_view.h"
#include "ui/form.h"

struct WinDialogServices {
  HINSTANCE instance = nullptr;
  // Help buttons open the help at their topic.
  std::function<void(int context)> help;
  // Whether the serial port has bytes for a transfer dialog that asked to
  // hear of them; polled on the dialog's own thread, so the notice reaches
  // the dialog between two of its messages.
  std::function<bool()> portHasBytes;
};

// The template of kind: its upper-case name ("DLGREADFT50").
const wchar_t* DialogTemplateName(DialogKind kind);

// The dialog's own keys (the channel list's Ctrl+C, ...), nullptr for a
// dialog without.
HACCEL DialogKeysOf(HINSTANCE instance, DialogKind kind);

// Runs form as the modal dialog of kind owned by owner; the form's result,
// or -1 when it never ended the dialog (or the template is missing).
int RunWinDialog(const WinDialogServices& services, HWND owner, Form& form, DialogKind kind);
// Shows a control's text in a fixed-pitch font of the dialog font's size.
void UseFixedPitchFont(HWND control);

// The port has news for the transfer dialog on screen (the newest one):
// it hears them now, unless one of its handlers is at work.
void TellTransferDialog();

// Draws the progress bar model bar into client (the whole control): a black
// outline, the white field with the percentage in blue and the filled strip
// in blue with the percentage in white.  Without a model, an empty bar.
void DrawPcBar(HDC dc, const RECT& client, const PcBar* bar);

// A dialog that runs beside the program's work instead of in a loop of its
// own (the "Printing" window): Open makes and shows it, Pump lets its
// messages through, Close destroys it.
class WinModelessDialog {
 public:
  WinModelessDialog(const WinDialogServices& services, HWND owner);
  ~WinModelessDialog();
  WinModelessDialog(const WinModelessDialog&) = delete;
  WinModelessDialog& operator=(const WinModelessDialog&) = delete;

  bool Open(Form& form, DialogKind kind);
  // The same from the template of that name in instance's resources.
  bool Open(Form& form, const wchar_t* templateName);
  WinFormView* View();
  void Pump();
  void Close();

  struct State;

 private:
  const WinDialogServices& services_;
  HWND owner_;
  std::unique_ptr<State> state_;
  HWND window_ = nullptr;
  // The dialog Open(form, kind) is making.
  DialogKind kind_ = DialogKind::About;
  bool known_ = false;
};
