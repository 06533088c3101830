/*
 * Fills the box's texts once at opening and turns OK or closing into its result; both handlers do
 * nothing until OnInit has stored the view.
 */
#include "forms/dlg_about.h"
#include "radio/catalog.h"
#include "forms/language.h"

bool DlgAbout::OnInit(FormView& view) {
  view_ = &view;
  view.SetText(IDC_ABOUT_NAME, kAboutName);
  std::string version = Tr(kAboutVersion);
  if (LanguageInUse() != "en") version += std::string("\n") + Tr(kAboutTranslation) + "\n" + Tr(kAboutHelpEnglish);
  view.SetText(IDC_ABOUT_VERSION, version);
  view.SetText(IDC_ABOUT_LICENSE, Tr(kAboutLicense));
  return false;
}

void DlgAbout::OnCommand(int id) {
  if (id == IDOK && view_) view_->EndDialog(0);
}

void DlgAbout::OnClose() {
  if (view_) view_->EndDialog(-1);
}
