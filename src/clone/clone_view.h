// What the clone dialogs need around them: a form view (with its timer and
// the progress bar control), the environment of a transfer (port, clock,
// settings, profile, document), and a host that runs the modal dialogs and
// the file chooser.  The Qt program and the command line each provide one.
#pragma once

#include <string>

#include "clone/clock.h"
#include "clone/port.h"
#include "clone/progress.h"
#include "clone/profile.h"
#include "clone/settings.h"
#include "radio/document.h"
#include "radio/host.h"
#include "ui/form_view.h"

// Control ids of the transfer dialogs.
constexpr int IDC_PCBAR = 101;          // the progress bar
constexpr int IDC_USE_TEMPLATE = 102;   // write: "Use template file"
constexpr int IDC_BROWSE_TEMPLATE = 103;
constexpr int IDC_TEMPLATE_NAME = 104;
constexpr int IDC_LAST_STEP = 105;      // the last step line
constexpr int IDC_READ_HEADING = 125;
constexpr int IDC_TPL_SAVE = 101;       // create template: "Save"
constexpr int IDC_TPL_NAME = 102;       // create template: the name field

// The transfer timer: one id, 500 ms.
constexpr int CLONE_TIMER_ID = 1;
constexpr unsigned CLONE_TIMER_MS = 500;

// Help contexts.
constexpr int HELP_CLONE_READ = 102;
constexpr int HELP_CLONE_WRITE = 103;
constexpr int HELP_WRITE_DONE = 104;
constexpr int HELP_CREATE_TEMPLATE = 114;

// Where a transfer dialog's progress bar is shown: control IDC_PCBAR of its
// view (none until the dialog has opened).
class CloneBarWindow : public PcBarWindow {
 public:
  FormView* view = nullptr;
  void PcBarClientSize(int& width, int& height) override {
    width = height = 0;
    if (view) view->GetClientSize(IDC_PCBAR, width, height);
  }
  void PcBarRepaint() override {
    if (view) view->Repaint(IDC_PCBAR);
  }
};

// A transfer dialog: a form that also hears the port's notices and shows a
// progress bar.  The host opens it, then forwards the notices, timer
// periods, buttons and closing until the view's EndDialog was called.
class CloneDialog : public Form {
 public:
  // bits: CN_RECEIVE when bytes may have arrived, CN_EVENT for a line event.
  virtual void OnCommNotify(unsigned bits) = 0;
  // The progress bar's model, drawn by control IDC_PCBAR.
  virtual PcBar& Bar() = 0;
};

// What a transfer works with.
struct CloneEnv {
  CommPort& port;
  MsClock& clock;
  Settings& settings;
  Profile& profile;
  DocState& doc;
};

// A request for the file chooser.
struct FileChooserRequest {
  std::string title;       // "Select Radio Template File"
  std::string filterName;  // "Radio Files (*.tpl)"
  std::string pattern;     // "*.tpl"
  std::string startDir;
  std::string defaultExt;  // "tpl"
  bool mustExist = true;   // the path and the file must exist
};

// Runs the modal dialogs (RunDialog returns the dialog's result: 0 OK or
// success, -1 cancel or failure) and shows messages owned by the main
// window.
class CloneHost : public MessageHost, public DialogRunner {
 public:
  // Shows a file-open dialog; true and the full path when the user chose.
  virtual bool ChooseTemplateFile(const FileChooserRequest& request, std::string& path) = 0;
};
