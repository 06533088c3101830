/*
 * Shows the summary and the changes, then ends with 0 to continue or -1 to cancel. The "Don't show
 * again" box is read only on continuing, so cancelling with it checked leaves the flag false.
 */
#include "forms/dlg_review_write.h"

#include "forms/clone_dialog.h"

bool DlgReviewWrite::OnInit(FormView& view) {
  view_ = &view;
  dontShow_ = false;
  view.SetText(IDC_SUMMARY, summary_);
  view.ClearList(IDC_CHANGES);
  for (const std::string& line : changes_) view.AddListItem(IDC_CHANGES, line);
  view.SetCheck(IDC_DONT_SHOW, 0);
  // The changes are what a reader wants first; with none, Continue.
  if (changes_.empty()) {
    view.Enable(IDC_CHANGES, false);
    view.SetFocus(IDOK);
  } else {
    view.SetListSel(IDC_CHANGES, 0);
    view.SetFocus(IDC_CHANGES);
  }
  return true;
}

void DlgReviewWrite::OnCommand(int id) {
  // The view is known only from OnInit on; a command before that is ignored.
  if (!view_) return;
  switch (id) {
    case IDOK:
      dontShow_ = view_->GetCheck(IDC_DONT_SHOW) != 0;
      view_->EndDialog(0);
      break;
    case IDCANCEL: view_->EndDialog(-1); break;
    case IDHELP: view_->OpenHelp(HELP_CLONE_WRITE); break;
    default: break;
  }
}

void DlgReviewWrite::OnClose() {
  if (view_) view_->EndDialog(-1);
}
