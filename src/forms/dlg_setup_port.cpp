#include "forms/dlg_setup_port.h"

DlgSetupPort::DlgSetupPort(short& comPort, const std::array<std::string, PORT_ITEMS>& labels)
    : comPort_(comPort), labels_(labels) {}

bool DlgSetupPort::OnInit(FormView& view) {
  view_ = &view;
  if (comPort_ < 0 || comPort_ > 9) comPort_ = 0;
  view.ClearList(IDC_PORTLIST);
  for (const std::string& label : labels_) view.AddListItem(IDC_PORTLIST, label);
  view.SetListSel(IDC_PORTLIST, comPort_);
  view.SetFocus(IDC_PORTLIST);
  return true;
}

void DlgSetupPort::OnCommand(int id) {
  if (!view_) return;
  if (id == IDOK) {
    const int sel = view_->GetListSel(IDC_PORTLIST);
    if (sel < 0 || sel > 9) {
      view_->ShowMessage(kInvalidPort, DefaultCaption, MsgIcon::None, MsgButtons::Ok);
      return;
    }
    view_->EndDialog(sel);
  } else if (id == IDCANCEL) {
    view_->EndDialog(-1);
  }
}

void DlgSetupPort::OnClose() {
  if (view_) view_->EndDialog(-1);
}

PortDialogRunner PortDialogThrough(DialogRunner& runner) {
  return [&runner](short& comPort, const std::array<std::string, PORT_ITEMS>& labels) {
    DlgSetupPort dlg(comPort, labels);
    return runner.RunDialog(dlg, DialogKind::SetupPort);
  };
}
