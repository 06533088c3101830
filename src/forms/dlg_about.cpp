#include "forms/dlg_about.h"

void DlgAbout::OnInit() {
  view_.SetText(IDC_ABOUT_NAME, kAboutName);
  view_.SetText(IDC_ABOUT_VERSION, kAboutVersion);
}

int DlgAbout::OnCommand(int id) {
  if (id != IDOK) return 0;
  view_.EndDialog(0);
  return 1;
}

void DlgAbout::OnClose() { view_.EndDialog(-1); }
