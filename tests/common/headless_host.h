// The one host the tests run the transfer dialogs on: headless on a clock
// the test gives, pressing the dialogs' buttons by script, answering message
// boxes by script, and recording what the dialogs showed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clone/headless.h"
#include "common/scripted_messages.h"
#include "forms/clone_dialog.h"
#include "forms/dlg_create_template.h"
#include "forms/dlg_read_ft50.h"
#include "forms/dlg_write_done.h"
#include "forms/dlg_write_ft50.h"
#include "forms/transfers.h"

// Runs a transfer dialog to its end inside RunDialog, which hands the form to the runner for its
// kind. Each runner makes its own in-memory view, and the views share one message script. Reading
// and writing go through RunHeadless, with the test's hooks called after opening and on each pass;
// the other two dialogs are driven directly, without a loop. Set the hooks and answers before the
// dialog is run. Counters and recorded lists are not reset between runs.
class HeadlessHost : public CloneHost {
 public:
  explicit HeadlessHost(MsClock& c) : clock(c) {}
  // Held by reference, so the clock must outlive the host.
  MsClock& clock;
  ScriptedMessages msgs;
  // Safety net: with elapsedMs, a dialog still open after limitMs of it is
  // closed.
  std::function<double()> elapsedMs;
  // 1,800,000 ms, and without effect while elapsedMs is empty.
  double limitMs = 30 * 60 * 1000.0;
  // Tells a dialog closed by the limit from one that ended by script or by itself.
  bool hitLimit = false;

  // Unlike the write hooks, the read hooks have no default: without them this host presses nothing
  // in the read dialog.
  std::function<void(DlgReadFT50&, MemoryView&)> readAfterOpen;
  std::function<void(DlgReadFT50&, MemoryView&)> readEachPass;
  // Default: press OK once open; close with Cancel when the dialog is idle
  // again (after a failure).
  std::function<void(DlgWriteFT50&, MemoryView&)> writeAfterOpen = [](DlgWriteFT50& d, MemoryView&) {
    d.OnCommand(IDOK);
  };
  // A test that replaces this also takes over closing the dialog after a failure.
  std::function<void(DlgWriteFT50&, MemoryView&)> writeEachPass = [](DlgWriteFT50& d, MemoryView&) {
    if (d.State() == DlgWriteFT50::kIdle) d.OnCommand(IDCANCEL);
  };
  // Called while the dialog's view still exists; the view is gone once RunWrite returns.
  std::function<void(DlgWriteFT50&, MemoryView&)> writeAfterRun;
  std::string templateName = "Template";
  bool saveTemplate = true;
  // Empty means the user cancels. An answer is not used up, so later requests get the same one.
  std::optional<std::string> chooserAnswer;
  std::vector<FileChooserRequest> chooserRequests;
  std::vector<int> helpContexts;
  int readRuns = 0, writeRuns = 0, doneRuns = 0, tplRuns = 0;
  std::vector<long> repaintsDone;  // Done() at every repaint request
  // Filled together with repaintsDone, so the same index in both is the same repaint.
  std::vector<int> repaintPercents;
  std::string shownTemplateItem;
  std::vector<std::string> tplTexts;

  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override {
    return msgs.ShowMessage(text, caption, icon, buttons);
  }

  // The casts are unchecked, so kind must match the real type of the form. Another kind fails the
  // test but does not stop it: the caller gets -1 and goes on.
  int RunDialog(Form& form, DialogKind kind) override {
    switch (kind) {
      case DialogKind::ReadFT50: return RunRead(static_cast<DlgReadFT50&>(form));
      case DialogKind::WriteFT50: return RunWrite(static_cast<DlgWriteFT50&>(form));
      case DialogKind::WriteFT50Done: return RunWriteDone(static_cast<DlgWriteFT50Done&>(form));
      case DialogKind::CreateTemplate: return RunCreateTemplate(static_cast<DlgCreateTemplate&>(form));
      default:
        ADD_FAILURE() << "unexpected dialog";
        return -1;
    }
  }

  int RunRead(DlgReadFT50& dlg) {
    ++readRuns;
    MemoryView view(msgs);
    view.onRepaint = [&](int) {
      repaintsDone.push_back(dlg.Bar().Done());
      repaintPercents.push_back(dlg.Bar().Percent());
    };
    HeadlessOptions o;
    o.afterOpen = [&] {
      if (readAfterOpen) readAfterOpen(dlg, view);
    };
    o.eachPass = [&] {
      if (readEachPass) readEachPass(dlg, view);
      // The hook just above may have ended the dialog in this same pass, so Ended is asked first
      // and OnClose doesn't reach a finished dialog.
      if (!view.Ended() && elapsedMs && elapsedMs() > limitMs) {
        hitLimit = true;
        dlg.OnClose();
      }
    };
    return RunHeadless(dlg, view, clock, o);
  }

  int RunWrite(DlgWriteFT50& dlg) {
    ++writeRuns;
    MemoryView view(msgs);
    view.onRepaint = [&](int) {
      repaintsDone.push_back(dlg.Bar().Done());
      repaintPercents.push_back(dlg.Bar().Percent());
    };
    view.onHelp = [&](int c) { helpContexts.push_back(c); };
    HeadlessOptions o;
    o.afterOpen = [&] {
      // Read before the hook, which may change the field.
      shownTemplateItem = view.GetText(IDC_TEMPLATE_NAME);
      if (writeAfterOpen) writeAfterOpen(dlg, view);
    };
    o.eachPass = [&] {
      if (writeEachPass) writeEachPass(dlg, view);
      if (!view.Ended() && elapsedMs && elapsedMs() > limitMs) {
        hitLimit = true;
        dlg.OnClose();
      }
    };
    // The result is kept so that writeAfterRun can look at the dialog before it is returned.
    const int r = RunHeadless(dlg, view, clock, o);
    if (writeAfterRun) writeAfterRun(dlg, view);
    return r;
  }

  int RunWriteDone(DlgWriteFT50Done& dlg) {
    ++doneRuns;
    MemoryView view(msgs);
    // OnInit comes first, as it gives the dialog the view from which the result is read below.
    dlg.OnInit(view);
    dlg.OnCommand(IDOK);
    return view.Result();
  }

  int RunCreateTemplate(DlgCreateTemplate& dlg) {
    ++tplRuns;
    MemoryView view(msgs);
    dlg.OnInit(view);
    // Taken before templateName overwrites the field, so it records what the dialog itself
    // offered.
    tplTexts.push_back(view.GetText(IDC_TPL_NAME));
    if (saveTemplate) {
      view.SetText(IDC_TPL_NAME, templateName);
      dlg.OnCommand(IDC_TPL_SAVE);
    }
    // Covers both a test that doesn't save and a save that left the dialog open.
    if (!view.Ended()) dlg.OnCommand(IDCANCEL);
    return view.Result();
  }

  bool ChooseTemplateFile(const FileChooserRequest& request, std::string& path) override {
    // Recorded before the answer is looked at, so a cancelled request is listed too; path is then
    // left as it was.
    chooserRequests.push_back(request);
    if (!chooserAnswer) return false;
    path = *chooserAnswer;
    return true;
  }
};
