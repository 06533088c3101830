/*
 * Moves the focus to Cancel once the base set-up has run, unless that already ended the dialog.
 */
#include "forms/dlg_read_ft50.h"

bool DlgReadFT50::OnInit(FormView& view) {
  CloneDialog::OnInit(view);
  if (!Ended()) view.SetFocus(IDCANCEL);
  return true;
}
