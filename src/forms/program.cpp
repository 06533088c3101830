#include "forms/program.h"

#include "clone/line_trace.h"
#include "forms/dlg_setup_port.h"
#include "forms/transfers.h"

bool SerialPortControl::IsPortOpen() { return ::IsPortOpen(ps_) != 0; }
int SerialPortControl::OpenPort() { return ::OpenPort(ps_, owner_, kPortSettings); }
int SerialPortControl::SetupPort() { return ::SetupPort(ps_, owner_, runDialog_, kPortSettings); }
void SerialPortControl::ClosePort() { ::ClosePort(ps_); }

// Each transfer is traced to the file the profile's "TraceFile" names, if any.
std::string CloneRadioLink::TracePath() { return env_.profile.Get(pszIniTraceFile).value_or(std::string()); }
int CloneRadioLink::ReadFT50(FT50DATA* image) {
  return RunTraced(env_, TracePath(), host_, [&](CloneEnv& e) { return ::ReadFT50(host_, e, image); });
}
int CloneRadioLink::WriteFT50(FT50DATA* image) {
  return RunTraced(env_, TracePath(), host_, [&](CloneEnv& e) { return ::WriteFT50(host_, e, image); });
}
int CloneRadioLink::CreateTemplate(FT50DATA* image) {
  return RunTraced(env_, TracePath(), host_, [&](CloneEnv& e) { return ::CreateTemplate(host_, e, image); });
}

namespace {

// The port the application uses: the program's own, or the layer put
// around it.  Only the reference is taken; the port is made after the
// application object.
PortControl& PortFor(QuorlinProgram& program, const PortWrapper& wrapPort) {
  return wrapPort ? wrapPort(program.portControl) : program.portControl;
}

}  // namespace

QuorlinProgram::QuorlinProgram(AppHost& host, Profile& profile, PortDriver& driver,
                               CloneHost& cloneHost, MsClock& clock, const PortWrapper& wrapPort)
    : app(host, profile, PortFor(*this, wrapPort), link),
      portState(app.settings(), profile, driver),
      portControl(portState, host, PortDialogThrough(host)),
      env{driver.Port(), clock, app.settings(), profile, app.doc()},
      link(cloneHost, env) {}
