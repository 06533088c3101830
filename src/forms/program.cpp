#include "forms/program.h"

#include "clone/clone_read.h"
#include "forms/dlg_setup_port.h"
#include "forms/transfers.h"

bool SerialPortControl::IsPortOpen() { return ::IsPortOpen(ps_) != 0; }
int SerialPortControl::OpenPort() { return ::OpenPort(ps_, owner_, kPortSettings); }
int SerialPortControl::SetupPort() { return ::SetupPort(ps_, owner_, runDialog_, kPortSettings); }
void SerialPortControl::ClosePort() { ::ClosePort(ps_); }

int CloneRadioLink::ReadFT50(FT50DATA* image) { return ::ReadFT50(host_, env_, image); }
int CloneRadioLink::WriteFT50(FT50DATA* image) { return ::WriteFT50(host_, env_, image); }
int CloneRadioLink::CreateTemplate(FT50DATA* image) { return ::CreateTemplate(host_, env_, image); }

QuorlinProgram::QuorlinProgram(AppHost& host, Profile& profile, PortDriver& driver,
                               CloneHost& cloneHost, MsClock& clock, const PortWrapper& wrapPort)
    : app(host, profile, wrapPort ? wrapPort(portControl) : portControl, link),
      portState(app.settings(), profile, driver),
      portControl(portState, host, PortDialogThrough(host)),
      env{driver.Port(), clock, app.settings(), profile, app.doc()},
      link(cloneHost, env) {}
