#include "clone/serial.h"
#include "radio/catalog.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "clone/timing.h"
#include "radio/text.h"

namespace {

// The pause after every byte of xxWriteComm.
constexpr unsigned long kByteGapMs = 3;

std::string PortNumberName(int n) { return "COM" + std::to_string(n); }

// A port that is not open: every call fails harmlessly.
class ClosedPort : public CommPort {
 public:
  bool IsOpen() const override { return false; }
  void Flush(Queue) override {}
  int Read(unsigned char*, int) override { return -1; }
  int Write(const unsigned char*, int) override { return 0; }
  bool TakeError() override { return false; }
  void Drain() override {}
  bool EnableNotify(bool) override { return false; }
};

ClosedPort& TheClosedPort() {
  static ClosedPort port;
  return port;
}

std::string Trim(const std::string& s) { return std::string(TrimBlanks(s)); }

}  // namespace

LineSettings ParseLineSettings(const std::string& text) {
  LineSettings line;
  std::vector<std::string> fields;
  std::stringstream in(text);
  std::string field;
  while (std::getline(in, field, ',')) fields.push_back(Trim(field));
  auto number = [](const std::string& f, int lo, int hi, int& out) {
    if (f.empty() || f.find_first_not_of("0123456789") != std::string::npos || f.size() > 7) return;
    const int v = std::stoi(f);
    if (v >= lo && v <= hi) out = v;
  };
  if (fields.size() > 0) number(fields[0], 50, 4000000, line.baud);
  if (fields.size() > 1 && fields[1].size() == 1) {
    const char p = UpperAscii(fields[1][0]);
    if (std::string("NEOMS").find(p) != std::string::npos) line.parity = p;
  }
  if (fields.size() > 2) number(fields[2], 5, 8, line.dataBits);
  if (fields.size() > 3) number(fields[3], 1, 2, line.stopBits);
  return line;
}

PortList BuildPortList(const std::vector<PortInfo>& present, int chosenPort, const std::string& chosenDevice) {
  PortList list;
  list.label[0] = "None";
#ifdef _WIN32
  // Item n is COMn, there or not; the ports there say what they are.
  (void)chosenDevice;
  (void)chosenPort;
  for (int n = 1; n < PORT_ITEMS; ++n) {
    list.device[n] = PortNumberName(n);
    list.label[n] = PortNumberName(n);
    const auto it = std::find_if(present.begin(), present.end(),
                                 [&](const PortInfo& p) { return p.device == list.device[n]; });
    if (it != present.end()) list.label[n] += "  " + (it->description.empty() ? Tr("(present)") : it->description);
  }
#else
  const bool keepChosen = chosenPort >= 1 && chosenPort < PORT_ITEMS && !chosenDevice.empty();
  if (keepChosen) list.device[chosenPort] = chosenDevice;
  std::size_t next = 0;
  for (int n = 1; n < PORT_ITEMS; ++n) {
    if (!list.device[n].empty()) continue;
    while (next < present.size() && (present[next].device.empty() ||
                                     (keepChosen && present[next].device == chosenDevice)))
      ++next;
    if (next == present.size()) break;
    list.device[n] = present[next++].device;
  }
  for (int n = 1; n < PORT_ITEMS; ++n) {
    std::string label = PortNumberName(n);
    if (!list.device[n].empty()) {
      label += "  " + list.device[n];
      const auto it = std::find_if(present.begin(), present.end(),
                                   [&](const PortInfo& p) { return p.device == list.device[n]; });
      if (it != present.end() && !it->description.empty()) label += "  " + it->description;
    }
    list.label[n] = label;
  }
#endif
  return list;
}

std::string PortDevice(PortState& ps) {
  if (!ps.portOverride.empty()) return ps.portOverride;
  const int n = ps.settings.ComPort;
  if (n <= 0) return "";
#ifdef _WIN32
  return PortNumberName(n);
#else
  if (n < PORT_ITEMS && !ps.settings.ComDevice.empty()) return ps.settings.ComDevice;
  // Without a remembered device the number picks the n-th port present.
  const std::vector<PortInfo> present = ps.driver.ListPorts();
  if (n < PORT_ITEMS) return BuildPortList(present, 0, "").device[n];
  std::vector<std::string> devices;
  for (const PortInfo& p : present)
    if (!p.device.empty()) devices.push_back(p.device);
  return static_cast<std::size_t>(n) <= devices.size() ? devices[n - 1] : "";
#endif
}

std::string PortOpenFailureText(const std::string& prefix, PortOpenResult r) {
  std::string text = prefix + ": ";
  switch (r) {
    case PortOpenResult::InUse: text += Tr("Device in use."); break;
    case PortOpenResult::AlreadyOpen: text += Tr("Device already open."); break;
    case PortOpenResult::NoSuchDevice: text += Tr("Unsupported device."); break;
    case PortOpenResult::Ok:
    case PortOpenResult::Other: text += Tr("Cannot open port."); break;
    case PortOpenResult::NoPermission:
      text += Tr("Cannot open port.");
#ifndef _WIN32
      text +=
          Tr("\nYou have no permission to use this device: add your user to the group that owns it "
          "(usually \"dialout\"), then log out and in again.");
#endif
      break;
  }
  return text;
}

std::string MissingPortText(const std::string& device, const std::vector<PortInfo>& present) {
  std::string text = Fill(Tr("No such port: %s"), {device});
  text += present.empty() ? Tr("\nNo serial port is present.") : Tr("\nThe serial ports present:");
  for (const PortInfo& p : present) text += "\n  " + p.device + (p.description.empty() ? "" : "  " + p.description);
  return text;
}

int OpenPort(PortState& ps, MessageHost& owner, const std::string& settings) {
  if (ps.bPortOpen) ClosePort(ps);
  if (ps.portOverride.empty() && ps.settings.ComPort == 0) return 0;
  const std::string device = PortDevice(ps);
  const LineSettings line = ParseLineSettings(settings);
  const PortOpenResult r = device.empty() ? PortOpenResult::NoSuchDevice : ps.driver.Open(device, line);
  if (r != PortOpenResult::Ok) {
    const std::string prefix = ps.portOverride.empty() ? PortNumberName(ps.settings.ComPort) : ps.portOverride;
    std::string text = PortOpenFailureText(prefix, r);
#ifndef _WIN32
    // A device that is not there (a remembered adapter unplugged, say) is
    // named as the system names it, with the ports the system has.
    if (r == PortOpenResult::NoSuchDevice && !device.empty()) text = MissingPortText(device, ps.driver.ListPorts());
#endif
    const std::string why = r == PortOpenResult::Other ? ps.driver.OpenErrorText() : std::string();
    if (!why.empty()) text += "\n" + why;
    owner.ShowMessage(text, DefaultCaption, MsgIcon::None, MsgButtons::Ok);
    return 0;
  }
  ps.bPortOpen = 1;
  ps.openDevice = device;
  ps.openLine = line;
  return 1;
}

void ClosePort(PortState& ps) {
  if (!ps.bPortOpen) return;
  ps.bPortOpen = 0;
  ps.openDevice.clear();
  ps.driver.Close();
}

// A port whose device has gone away (an adapter unplugged) no longer counts
// as open, so the next clone command asks for a port again.
int IsPortOpen(const PortState& ps) { return ps.bPortOpen && ps.driver.Port().IsOpen() ? 1 : 0; }

int GetPortNum(const PortState& ps) { return ps.settings.ComPort; }

CommPort& GetOpenPort(PortState& ps) { return ps.bPortOpen ? ps.driver.Port() : TheClosedPort(); }

// ---------------------------------------------------------------- SetupPort

namespace {

// A device named on the command line is offered in the list as well: at the
// item that already shows it, else at the first item with no port behind it,
// else at ComPort's item.  So the dialog shows the port in use, and OK on it
// keeps it.  Returns the item.
int PlaceOverride(PortList& list, const std::string& device, int comPort) {
  for (int n = 1; n < PORT_ITEMS; ++n) {
    if (list.device[n] == device) return n;
  }
  int n = 0;
  for (int k = 1; k < PORT_ITEMS && n == 0; ++k) {
    if (list.device[k].empty()) n = k;
  }
  if (n == 0) n = comPort >= 1 && comPort < PORT_ITEMS ? comPort : PORT_ITEMS - 1;
  list.device[n] = device;
  list.label[n] = PortNumberName(n) + "  " + device + Tr("  (command line)");
  return n;
}

}  // namespace

PortList SetupPortList(PortState& ps, int* overrideItem) {
  PortList list = BuildPortList(ps.driver.ListPorts(), ps.settings.ComPort, ps.settings.ComDevice);
  const int item = ps.portOverride.empty() ? -1 : PlaceOverride(list, ps.portOverride, ps.settings.ComPort);
  if (overrideItem != nullptr) *overrideItem = item;
  return list;
}

int SetupPort(PortState& ps, MessageHost& owner, const PortDialogRunner& runDialog, const std::string& settings) {
  for (;;) {
    int overrideItem = -1;
    const PortList list = SetupPortList(ps, &overrideItem);
    // The dialog selects the port in use: the command line's device when
    // there is one, else ComPort (which it resets when out of range).
    short overrideSel = static_cast<short>(overrideItem);
    const int chosen = runDialog(overrideItem > 0 ? overrideSel : ps.settings.ComPort, list.label);
    if (chosen < 0) return ps.bPortOpen;

    if (chosen == overrideItem) {
      // The device named on the command line again: opened afresh with the
      // settings passed in; it is still not written to the profile.
      if (ps.bPortOpen) ClosePort(ps);
      if (OpenPort(ps, owner, settings)) return ps.bPortOpen;
      continue;  // OpenPort said why; the dialog comes again
    }

    const int wasOpen = ps.bPortOpen;
    const short oldPort = ps.settings.ComPort;
    const std::string oldDevice = ps.settings.ComDevice;
    const std::string oldOpenDevice = ps.openDevice;
    const LineSettings oldLine = ps.openLine;
    const std::string oldOverride = ps.portOverride;
    if (ps.bPortOpen) ClosePort(ps);

    // A choice in the dialog replaces a device named on the command line.
    ps.portOverride.clear();
    ps.settings.ComPort = static_cast<short>(chosen);
    ps.settings.ComDevice = chosen > 0 ? list.device[chosen] : "";
    bool ok = chosen == 0;
    if (!ok && list.device[chosen].empty()) {
      // An item with no port behind it: nothing to open.
      owner.ShowMessage(PortOpenFailureText(PortNumberName(chosen), PortOpenResult::NoSuchDevice), DefaultCaption,
                        MsgIcon::None, MsgButtons::Ok);
    } else if (!ok) {
      ok = OpenPort(ps, owner, settings) != 0;
    }
    if (ok) {
      if (ps.settings.ComPort != oldPort) {
        ps.profile.Set(pszIniEntryCom, std::to_string(ps.settings.ComPort));
      }
      // The device is remembered with its number.  A number kept without a
      // device already meant this port (the n-th present), so choosing it
      // again writes nothing.
      if (ps.settings.ComDevice != oldDevice && (ps.settings.ComPort != oldPort || !oldDevice.empty()))
        ps.profile.Set(pszIniEntryComDevice, ps.settings.ComDevice);
      return ps.bPortOpen;
    }

    // The new port did not open (OpenPort said why): the previous port
    // comes back as it was, and the dialog again.
    ps.settings.ComPort = oldPort;
    ps.settings.ComDevice = oldDevice;
    ps.portOverride = oldOverride;
    if (wasOpen && ps.driver.Open(oldOpenDevice, oldLine) == PortOpenResult::Ok) {
      ps.bPortOpen = 1;
      ps.openDevice = oldOpenDevice;
      ps.openLine = oldLine;
    }
  }
}

// ---------------------------------------------------------------- wrappers

void xxFlushComm(PortState& ps, unsigned short queue) {
  GetOpenPort(ps).Flush(queue == 0 ? CommPort::Transmit : CommPort::Receive);
}

int xxReadComm(PortState& ps, unsigned char* buffer, unsigned short count) {
  return GetOpenPort(ps).Read(buffer, count);
}

int xxWriteComm(CommPort& port, MsClock& clock, const void* buffer, unsigned count) {
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  int written = 0;
  for (unsigned k = 0; k < count; ++k) {
    if (port.Write(bytes + k, 1) != 1) break;
    DelayMilliSecs(clock, kByteGapMs);
    ++written;
  }
  return written;
}

int xxWriteComm(PortState& ps, MsClock& clock, const void* buffer, unsigned count) {
  return xxWriteComm(GetOpenPort(ps), clock, buffer, count);
}
