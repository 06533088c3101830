// The desktop program's parts wired together: the application object, the
// serial port module behind PortControl and the clone transfers behind
// RadioLink.  The Qt program makes one QuorlinProgram and supplies the
// toolkit services (AppHost, the port driver, the clone dialogs' host and
// the port dialog runner).
#pragma once

#include <functional>
#include <string>

#include "forms/clone_dialog.h"
#include "clone/serial.h"
#include "forms/app.h"

// PortControl over the serial port module.
class SerialPortControl : public PortControl {
 public:
  SerialPortControl(PortState& ps, MessageHost& owner, PortDialogRunner runDialog)
      : ps_(ps), owner_(owner), runDialog_(std::move(runDialog)) {}
  bool IsPortOpen() override;
  int OpenPort() override;
  int SetupPort() override;
  void ClosePort() override;

 private:
  PortState& ps_;
  MessageHost& owner_;
  PortDialogRunner runDialog_;
};

// RadioLink over the clone read, write and template dialogs.
class CloneRadioLink : public RadioLink {
 public:
  CloneRadioLink(CloneHost& host, CloneEnv& env) : host_(host), env_(env) {}
  int ReadFT50(FT50DATA* image) override;
  int WriteFT50(FT50DATA* image) override;
  int CreateTemplate(FT50DATA* image) override;

 private:
  std::string TracePath();
  CloneHost& host_;
  CloneEnv& env_;
};

// Lets a program put its own layer around the port the application uses
// (the simulated radio does): given the port control, returns the one the
// application is to use, which may only keep the reference until later.
using PortWrapper = std::function<PortControl&(PortControl& port)>;

struct QuorlinProgram {
  // The port dialog runs through host.
  QuorlinProgram(AppHost& host, Profile& profile, PortDriver& driver, CloneHost& cloneHost,
                 MsClock& clock, const PortWrapper& wrapPort = {});

  // app is made first; it keeps references to portControl and link, which
  // it uses only once WinMain runs.
  QuorlinApp app;
  PortState portState;
  SerialPortControl portControl;
  CloneEnv env;
  CloneRadioLink link;
};
