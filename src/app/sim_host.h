// "--sim" as wrappers around the program's port and dialog host, so command
// dispatch and the dialogs know nothing of it: before a transfer looks for
// the port, the simulated radio is started on a pseudo-terminal chosen as
// the port; as a transfer dialog opens, the radio is put in the mode that
// transfer needs (sending for a read, receiving for a write), as a user
// puts a real radio in its clone mode.
#pragma once

#include "forms/clone_dialog.h"
#include "clone/serial.h"
#include "forms/app.h"

class SimLauncher;

class SimulatedRadio {
 public:
  SimulatedRadio(SimLauncher& sim, MessageHost& owner) : sim_(sim), owner_(owner) {}
  // The port state the radio's device is opened in (set once the program
  // exists).
  void Attach(PortState& ps) { ps_ = &ps; }
  // Starts the radio in the mode and opens the port on it; a radio that
  // does not start is said through owner.
  void Start(bool radioSends);

 private:
  SimLauncher& sim_;
  MessageHost& owner_;
  PortState* ps_ = nullptr;
};

// The port: a closed port is the simulated radio's, started afresh.
class SimulatedPortControl : public PortControl {
 public:
  SimulatedPortControl(PortControl& inner, SimulatedRadio& radio) : inner_(inner), radio_(radio) {}
  bool IsPortOpen() override;
  int OpenPort() override { return inner_.OpenPort(); }
  int SetupPort() override { return inner_.SetupPort(); }
  void ClosePort() override { inner_.ClosePort(); }

 private:
  PortControl& inner_;
  SimulatedRadio& radio_;
};

// The dialogs: a transfer puts the radio in its mode as its dialog opens,
// whatever came between the command and the dialog.
class SimulatedCloneHost : public CloneHost {
 public:
  SimulatedCloneHost(CloneHost& inner, SimulatedRadio& radio) : inner_(inner), radio_(radio) {}
  int RunDialog(Form& form, DialogKind kind) override;
  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override {
    return inner_.ShowMessage(text, caption, icon, buttons);
  }
  bool ChooseTemplateFile(const FileChooserRequest& request, std::string& path) override {
    return inner_.ChooseTemplateFile(request, path);
  }

 private:
  CloneHost& inner_;
  SimulatedRadio& radio_;
};
