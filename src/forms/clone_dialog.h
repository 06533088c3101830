// The transfer dialogs' common part: their control ids, the host that runs
// them, and CloneDialog, the form that shows one clone transfer (its timer,
// progress bar, messages and end) and hands it the port's notices, the
// timer's periods and the user's buttons.  "DlgReadFT50" and "DlgWriteFT50"
// are its two cases; "DlgCreateTemplate" shares its button handling.
#pragma once

#include "radio/catalog.h"

#include <string>

#include "clone/transfer.h"
#include "ui/form_view.h"
#include "ui/memory_view.h"

struct HeadlessOptions;

// Control ids of the transfer dialogs.
constexpr int IDC_PCBAR = 101;          // the progress bar
constexpr int IDC_USE_TEMPLATE = 102;   // write: "Use template file"
constexpr int IDC_BROWSE_TEMPLATE = 103;
constexpr int IDC_TEMPLATE_NAME = 104;
constexpr int IDC_LAST_STEP = 105;      // the last step line
constexpr int IDC_READ_HEADING = 125;
constexpr int IDC_TPL_SAVE = 101;       // create template: "Save"
constexpr int IDC_TPL_NAME = 102;       // create template: the name field

// The transfer timer's id (its period is CLONE_TIMER_MS).
constexpr int CLONE_TIMER_ID = 1;

// Help contexts.
constexpr int HELP_CLONE_READ = 102;
constexpr int HELP_CLONE_WRITE = 103;
constexpr int HELP_WRITE_DONE = 104;
constexpr int HELP_CREATE_TEMPLATE = 114;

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

// The buttons every transfer dialog shares: Cancel and the close box end
// it, Help opens its topic; the dialog's own buttons go to OnButton.
// Nothing reaches a dialog before it opened or after it ended.
class TransferForm : public Form {
 public:
  explicit TransferForm(int helpContext) : helpContext_(helpContext) {}
  void OnCommand(int id) final;
  void OnClose() final;

 protected:
  virtual bool Over() const = 0;
  virtual void Cancel() { Close(); }
  virtual void Close() = 0;
  virtual void OnButton(int /*id*/) {}
  FormView* view_ = nullptr;

 private:
  int helpContext_;
};

// A transfer dialog: the form over one clone transfer.  The host opens it,
// then forwards the port's notices (OnCommNotify), timer periods, buttons
// and closing until the view's EndDialog was called.
class CloneDialog : public TransferForm, private TransferObserver {
 public:
  CloneDialog(CloneTransfer& transfer, int helpContext) : TransferForm(helpContext), transfer_(transfer) {}
  // Opens the transfer on view.
  bool OnInit(FormView& view) override;
  // bits: CN_RECEIVE when bytes may have arrived, CN_EVENT for a line event.
  void OnCommNotify(unsigned bits);
  void OnTimer(int id) override;

  // The progress bar's model, drawn by control IDC_PCBAR.
  PcBar& Bar() { return transfer_.Bar(); }
  bool Ended() const { return transfer_.Ended(); }
  int Result() const { return transfer_.Result(); }

 protected:
  bool Over() const override { return transfer_.Ended(); }
  void Cancel() override { transfer_.Cancel(); }
  void Close() override { transfer_.Close(); }
  // The write enables and disables its controls.
  virtual void OnIdle(bool /*idle*/) {}

 private:
  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override;
  void PcBarClientSize(int& width, int& height) override;
  void PcBarRepaint() override;
  void TransferTimer(bool on) override;
  void TransferIdle(bool idle) override { OnIdle(idle); }
  void TransferEnded(int result) override;

  CloneTransfer& transfer_;
};

// The run sequence of a transfer dialog: runs dlg through host as a modal
// dialog of kind, then lets go of its progress bar.  1 when it ended in
// success, else 0.
int RunTransferDialog(DialogRunner& host, CloneDialog& dlg, DialogKind kind);

// Runs dlg on the in-memory view with the headless loop (the tests do).
int RunHeadless(CloneDialog& dlg, MemoryView& view, MsClock& clock, const HeadlessOptions& options);

// The template chooser of "Browse Template": 1 and pszTemplateFile set to
// the chosen full path, or 0 when the user cancelled (nothing changes).
inline constexpr const char* kTplDialogTitle = N_("Select Radio Template File");
inline constexpr const char* kTplFilterName = N_("Radio Files (*.tpl)");
inline constexpr const char* kTplPattern = "*.tpl";
inline constexpr const char* kTplDefaultExt = "tpl";
int BrowseTemplate(CloneHost& host, Settings& settings);
// Shows the chosen template's name in control 104 of dialog.
void SetTemplateItem(FormView& dialog, const Settings& settings);
