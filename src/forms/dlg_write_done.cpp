/*
 * Ends with 0 on OK and -1 on closing, while Help leaves the dialog open; before OnInit has stored
 * the view, commands do nothing.
 */
#include "forms/dlg_write_done.h"

#include "forms/clone_dialog.h"

bool DlgWriteFT50Done::OnInit(FormView& view) {
  view_ = &view;
  return false;
}

void DlgWriteFT50Done::OnCommand(int id) {
  if (!view_) return;
  if (id == IDOK) view_->EndDialog(0);
  if (id == IDHELP) view_->OpenHelp(HELP_WRITE_DONE);
}

void DlgWriteFT50Done::OnClose() {
  if (view_) view_->EndDialog(-1);
}
