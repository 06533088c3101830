/*
 * Lets the user choose a port from a list, or find it by listening on the listed devices until one
 * hears the radio. The dialog's result is the list position, or -1 for Cancel. listener_ doubles
 * as the state: while it is set, a timer polls it and the Find button acts as Stop. Every way out
 * goes through End, which stops listening first. The two runner functions at the end build the
 * dialog without and with port finding.
 */
#include "forms/dlg_setup_port.h"
#include "radio/catalog.h"

DlgSetupPort::DlgSetupPort(short& comPort, const std::array<std::string, PORT_ITEMS>& labels,
                           const std::array<std::string, PORT_ITEMS>& devices, PortFinding finding)
    : comPort_(comPort), labels_(labels), devices_(devices), finding_(std::move(finding)) {}

bool DlgSetupPort::OnInit(FormView& view) {
  view_ = &view;
  // A stored port outside 0 to 9 falls back to the first entry: 12 becomes 0.
  if (comPort_ < 0 || comPort_ > 9) comPort_ = 0;
  view.ClearList(IDC_PORTLIST);
  for (const std::string& label : labels_) view.AddListItem(IDC_PORTLIST, Tr(label));
  view.SetListSel(IDC_PORTLIST, comPort_);
  view.SetText(IDC_FIND, Tr(kFindText));
  view.SetText(IDC_FIND_STATUS, "");
  view.Enable(IDC_FIND, static_cast<bool>(finding_));
  view.SetFocus(IDC_PORTLIST);
  return true;
}

void DlgSetupPort::End(int result) {
  // Listening stops before the dialog ends, so the ports are closed again by the time the caller
  // acts on the result.
  StopFinding();
  view_->EndDialog(result);
}

void DlgSetupPort::OnCommand(int id) {
  if (!view_) return;
  if (id == IDOK) {
    const int sel = view_->GetListSel(IDC_PORTLIST);
    if (sel < 0 || sel > 9) {
      view_->ShowMessage(kInvalidPort, DefaultCaption, MsgIcon::None, MsgButtons::Ok);
      return;
    }
    End(sel);
  } else if (id == IDCANCEL) {
    End(-1);
  } else if (id == IDC_FIND) {
    if (listener_) {
      StopFinding();
      view_->SetText(IDC_FIND_STATUS, "");
    } else {
      StartFinding();
    }
  }
}

void DlgSetupPort::StartFinding() {
  if (!finding_) return;
  if (finding_.beforeListening) finding_.beforeListening();
  std::vector<std::string> devices;
  std::vector<PortDriver*> drivers;
  // Entry 0 is never listened on, and entries without a device are skipped. devices, drivers and
  // items_ grow together, so one index means the same port in all three: with devices only at
  // entries 2 and 3, items_ is {2, 3} and index 0 stands for entry 2.
  for (int item = 1; item < PORT_ITEMS; ++item) {
    if (devices_[static_cast<std::size_t>(item)].empty()) continue;
    devices.push_back(devices_[static_cast<std::size_t>(item)]);
    items_.push_back(item);
    // drivers_ owns the drivers; the listener gets plain pointers, so drivers_ must keep them
    // alive as long as the listener exists.
    drivers_.push_back(finding_.makeDriver());
    drivers.push_back(drivers_.back().get());
  }
  std::string skipped;
  ListenObserver observer;
  observer.onSkipped = [&](const std::string&, const std::string& reason) { skipped += Fill(Tr("\nSkipped: %s"), {reason}); };
  listener_ = std::make_unique<PortListener>();
  const std::vector<std::string> listening = listener_->Start(drivers, devices, observer);
  if (listening.empty()) {
    // listener_ is already set here, so it is taken down again; this also empties items_ and
    // drivers_ for the next attempt.
    StopFinding();
    view_->SetText(IDC_FIND_STATUS, Tr(kNothingToListenOn) + skipped);
    return;
  }
  std::string list;
  for (const std::string& d : listening) list += (list.empty() ? "" : ", ") + d;
  // TRANSLATORS: %s lists the ports, as "/dev/ttyUSB0, /dev/ttyUSB1".
  view_->SetText(IDC_FIND_STATUS, Fill(Tr("Listening on %s.\nStart SEND on the FT-50."), {list}) + skipped);
  view_->SetText(IDC_FIND, Tr(kStopText));
  view_->StartTimer(kFindTimer, kFindPeriodMs);
}

void DlgSetupPort::StopFinding() {
  if (!listener_) return;
  view_->StopTimer(kFindTimer);
  // The listener goes before the drivers it points to.
  listener_.reset();  // closes every port it opened
  drivers_.clear();
  items_.clear();
  view_->SetText(IDC_FIND, Tr(kFindText));
}

void DlgSetupPort::OnTimer(int id) {
  if (id != kFindTimer || !listener_) return;
  const int found = listener_->Poll(finding_.clock->NowMs());
  if (found < 0) return;
  // The entry is looked up before StopFinding, which clears items_. Stopping ahead of the message
  // also keeps the timer from polling while the message is up.
  const int item = items_[static_cast<std::size_t>(found)];
  StopFinding();
  view_->SetListSel(IDC_PORTLIST, item);
  // Good news, not an error: the program's own caption.
  // TRANSLATORS: %s is the port's entry in the list, as "COM3  /dev/ttyUSB0".
  view_->ShowMessage(Fill(Tr("Found the radio on %s.\nThis port is now the one used.  The radio waits for the read: "
                             "start SEND on it again when you choose Get data from... in the Radio menu."),
                          {labels_[static_cast<std::size_t>(item)]}),
                     MsgBoxCaption, MsgIcon::Information, MsgButtons::Ok);
  End(item);
}

void DlgSetupPort::OnClose() {
  if (view_) End(-1);
}

PortDialogRunner PortDialogThrough(DialogRunner& runner) {
  return [&runner](short& comPort, const std::array<std::string, PORT_ITEMS>& labels) {
    DlgSetupPort dlg(comPort, labels);
    return runner.RunDialog(dlg, DialogKind::SetupPort);
  };
}

// runner and ps are captured by reference and must outlive the returned function; finding is
// copied into it.
PortDialogRunner PortDialogThrough(DialogRunner& runner, PortState& ps, PortFinding finding) {
  return [&runner, &ps, finding](short& comPort, const std::array<std::string, PORT_ITEMS>& labels) {
    // The items as SetupPort built them, with the device behind each.  The
    // program's own port is closed before listening, so its device can be
    // listened on too; the choice the dialog ends with opens it again.
    const PortList list = SetupPortList(ps);
    // Each run works on its own copy, whose beforeListening replaces whatever the caller had set
    // there.
    PortFinding listen = finding;
    listen.beforeListening = [&ps] {
      if (ps.bPortOpen) ClosePort(ps);
    };
    DlgSetupPort dlg(comPort, labels, list.device, listen);
    return runner.RunDialog(dlg, DialogKind::SetupPort);
  };
}
