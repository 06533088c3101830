/*
 * Asks for a template name and saves under it. A save that fails keeps the dialog open with the
 * notices still on; both ways out turn them off before ending the dialog.
 */
#include "forms/dlg_create_template.h"

DlgCreateTemplate::DlgCreateTemplate(CloneEnv& env, MessageHost& owner)
    : TransferForm(HELP_CREATE_TEMPLATE), env_(env), owner_(owner) {}

bool DlgCreateTemplate::OnInit(FormView& view) {
  view_ = &view;
  view.SetText(IDC_TPL_NAME, kDefaultName);
  view.SetFocus(IDC_TPL_NAME);
  return true;
}

void DlgCreateTemplate::OnButton(int id) {
  if (id != IDC_TPL_SAVE) return;
  if (!SaveTemplateFile(env_, owner_, view_->GetText(IDC_TPL_NAME))) return;
  env_.port.EnableNotify(false);  // the notices the read left on
  view_->EndDialog(0);
}

void DlgCreateTemplate::Close() {
  env_.port.EnableNotify(false);  // the notices the read left on
  view_->EndDialog(-1);
}
