/*
 * Takes the template choice and hands it to the clone writer, which starts only from its idle
 * state; OnIdle locks the controls while a transfer runs.
 */
#include "forms/dlg_write_ft50.h"

// The base class is built before writer_, so its constructor must not call into the writer it is
// given.
DlgWriteFT50::DlgWriteFT50(CloneEnv& env, CloneHost& host, FT50DATA* image)
    : CloneDialog(writer_, HELP_CLONE_WRITE), env_(env), host_(host), writer_(env.port, env.clock, image) {}

bool DlgWriteFT50::OnInit(FormView& view) {
  view_ = &view;
  SetTemplateItem(view, env_.settings);
  useTemplateAtOpen_ = env_.settings.bUseTemplate ? 1 : 0;
  view.SetCheck(IDC_USE_TEMPLATE, useTemplateAtOpen_);
  return CloneDialog::OnInit(view);
}

void DlgWriteFT50::OnButton(int id) {
  switch (id) {
    case IDOK:
      if (writer_.State() == kIdle) Ok();
      break;
    case IDC_BROWSE_TEMPLATE:
      if (BrowseTemplate(host_, env_.settings)) env_.profile.Set(pszIniTemplateFile, env_.settings.pszTemplateFile);
      SetTemplateItem(*view_, env_.settings);
      break;
    default:
      break;
  }
}

void DlgWriteFT50::Ok() {
  Settings& s = env_.settings;
  // The settings take the box first, because Start below reads both the choice and the template
  // path from them.
  s.bUseTemplate = view_->GetCheck(IDC_USE_TEMPLATE) ? 1 : 0;
  if (s.bUseTemplate != useTemplateAtOpen_) env_.profile.Set(pszIniUseTemplate, s.bUseTemplate ? "1" : "0");
  writer_.Start(s.bUseTemplate != 0, s.pszTemplateFile);
}

void DlgWriteFT50::OnIdle(bool idle) {
  view_->Enable(IDC_USE_TEMPLATE, idle);
  view_->Enable(IDC_BROWSE_TEMPLATE, idle);
  view_->Enable(IDOK, idle);
  view_->Enable(IDCANCEL, idle);
}
