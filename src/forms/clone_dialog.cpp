/*
 * Joins a clone transfer to the dialog that shows it. Line notices and timer ticks go from the
 * view to transfer_, while its messages, bar repaints, timer requests and end come back through
 * the view. OnInit has to run first, as it stores the view before opening the transfer.
 * RunTransferDialog uses a host's dialog for this, and RunHeadless drives the same handlers from a
 * loop.
 */
#include "forms/clone_dialog.h"

#include "clone/headless.h"
#include "clone/templates.h"

void TransferForm::OnCommand(int id) {
  // Buttons pressed before OnInit or once the transfer is over are dropped.
  if (!view_ || Over()) return;
  switch (id) {
    case IDCANCEL:
      Cancel();
      break;
    case IDHELP:
      view_->OpenHelp(helpContext_);
      break;
    default:
      OnButton(id);
      break;
  }
}

void TransferForm::OnClose() {
  if (!view_ || Over()) return;
  Close();
}

bool CloneDialog::OnInit(FormView& view) {
  view_ = &view;
  transfer_.Open(*this);
  return false;
}

void CloneDialog::OnCommNotify(unsigned bits) {
  if (view_) transfer_.OnCommNotify(bits);
}

void CloneDialog::OnTimer(int id) {
  if (view_ && id == CLONE_TIMER_ID) transfer_.OnTimer();
}

MsgAnswer CloneDialog::ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                                   MsgButtons buttons) {
  return view_->ShowMessage(text, caption, icon, buttons);
}

void CloneDialog::PcBarClientSize(int& width, int& height) {
  // Without a view the bar is told 0 by 0, so both outputs are always set.
  width = height = 0;
  if (view_) view_->GetClientSize(IDC_PCBAR, width, height);
}

void CloneDialog::PcBarRepaint() {
  if (view_) view_->Repaint(IDC_PCBAR);
}

void CloneDialog::TransferTimer(bool on) {
  // Needs the view that OnInit sets before transfer_.Open.
  if (on) {
    view_->StartTimer(CLONE_TIMER_ID, CLONE_TIMER_MS);
  } else {
    view_->StopTimer(CLONE_TIMER_ID);
  }
}

void CloneDialog::TransferEnded(int result) { view_->EndDialog(result); }

int RunTransferDialog(DialogRunner& host, CloneDialog& dlg, DialogKind kind) {
  const int result = host.RunDialog(dlg, kind);
  dlg.Bar().PcBarClose();
  // Turns the dialogs' 0 for success into the 1 that RadioLink promises. Both results must be 0: a
  // dialog ending with 0 while Result() is 2 still gives 0.
  return result == 0 && dlg.Result() == 0 ? 1 : 0;
}

int RunHeadless(CloneDialog& dlg, MemoryView& view, MsClock& clock, const HeadlessOptions& options) {
  dlg.OnInit(view);
  HeadlessTarget target;
  // The callbacks hold references to dlg and view, which outlive the loop below.
  target.ended = [&] { return view.Ended(); };
  target.timerRunning = [&] { return view.TimerRunning(CLONE_TIMER_ID); };
  target.timerStarts = [&] { return view.TimerStarts(); };
  target.notify = [&](unsigned bits) { dlg.OnCommNotify(bits); };
  target.tick = [&] { dlg.OnTimer(CLONE_TIMER_ID); };
  target.close = [&] { dlg.OnClose(); };
  RunHeadlessLoop(target, clock, options);
  // The view's own result, not converted to 1 or 0 as in RunTransferDialog.
  return view.Result();
}

int BrowseTemplate(CloneHost& host, Settings& settings) {
  FileChooserRequest req;
  req.title = kTplDialogTitle;
  req.filterName = kTplFilterName;
  req.pattern = kTplPattern;
  // The same start folder as every other chooser (Documents::FileRequest).
  req.startDir = settings.EffectiveDataDir();
  req.defaultExt = kTplDefaultExt;
  req.mustExist = true;
  std::string path;
  // A cancelled chooser or an empty path keeps the template chosen before.
  if (!host.ChooseTemplateFile(req, path) || path.empty()) return 0;
  settings.pszTemplateFile = path;
  return 1;
}

void SetTemplateItem(FormView& dialog, const Settings& settings) {
  dialog.SetText(IDC_TEMPLATE_NAME, TemplateItemText(settings.pszTemplateFile));
}
