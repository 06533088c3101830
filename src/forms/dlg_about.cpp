#include "forms/dlg_about.h"

bool DlgAbout::OnInit(FormView& view) {
  view_ = &view;
  view.SetText(IDC_ABOUT_NAME, kAboutName);
  view.SetText(IDC_ABOUT_VERSION, kAboutVersion);
  view.SetText(IDC_ABOUT_LICENSE, kAboutLicense);
  return false;
}

void DlgAbout::OnCommand(int id) {
  if (id == IDOK && view_) view_->EndDialog(0);
}

void DlgAbout::OnClose() {
  if (view_) view_->EndDialog(-1);
}
