// The serial port the radio is reached through: the chosen port number and
// device, opening and closing it with the clone line settings, the port
// dialog's behaviour, and the three driver wrappers the clone protocols use.
//
// At most one port is open at a time.  The toolkit side supplies a
// PortDriver (QSerialPort on the desktop, a pseudo-terminal in tests); this
// module knows nothing of the clone protocol.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "clone/clock.h"
#include "clone/port.h"
#include "clone/profile.h"
#include "clone/settings.h"
#include "radio/host.h"

// The line settings every caller passes: 9600 baud, no parity, 8 data bits,
// 2 stop bits.
inline constexpr const char* CLONE_LINE_SETTINGS = "9600,N,8,2";

// Line settings in the "baud,parity,data,stop" form.
struct LineSettings {
  int baud = 9600;
  char parity = 'N';  // 'N', 'E', 'O', 'M' or 'S'
  int dataBits = 8;
  int stopBits = 2;   // 1 or 2
};
// Parses "9600,N,8,2".  Missing or unreadable fields keep the defaults above.
LineSettings ParseLineSettings(const std::string& text);

// Why an open failed.
enum class PortOpenResult { Ok, InUse, AlreadyOpen, NoSuchDevice, NoPermission, Other };

// One serial port present on the machine.
struct PortInfo {
  std::string device;       // e.g. "/dev/ttyUSB0" or "COM3"
  std::string description;  // e.g. "FT232R USB UART" (may be empty)
};

// What the port module needs of the platform's serial driver.
class PortDriver {
 public:
  virtual ~PortDriver() = default;
  // Opens the device with the given line settings, no flow control of any
  // kind, binary, RTS and DTR raised.
  virtual PortOpenResult Open(const std::string& device, const LineSettings& line) = 0;
  // Drops RTS and DTR and releases the device; nothing when not open.
  virtual void Close() = 0;
  // The open port; while closed its calls fail harmlessly (reads give
  // nothing, writes take nothing, notices are refused).
  virtual CommPort& Port() = 0;
  // The serial ports present, in the platform's order.
  virtual std::vector<PortInfo> ListPorts() = 0;
  // The system's own words for why the last open failed, where it has them
  // ("The parameter is incorrect."); empty otherwise.
  virtual std::string OpenErrorText() const { return {}; }
};

// The port dialog offers "None" and nine numbered items; item n of the list
// is port number n.
constexpr int PORT_ITEMS = 10;

// Device and list text of each item, index = port number.
struct PortList {
  std::array<std::string, PORT_ITEMS> device;  // empty: nothing behind the item
  std::array<std::string, PORT_ITEMS> label;   // "None", "COM1", ...
};

// Builds the nine numbered items.  On Windows item n is "COMn".  Elsewhere the
// items are filled from the ports present, the chosen device (chosenDevice)
// kept at its number chosenPort so a choice survives other adapters coming
// and going; each item shows its number, device and description, e.g.
// "COM1  /dev/ttyUSB0  FT232R USB UART".
PortList BuildPortList(const std::vector<PortInfo>& present, int chosenPort,
                       const std::string& chosenDevice);

// The port module's state.  ComPort and the chosen device live in Settings
// ("Com" and "ComDevice" of the profile).
struct PortState {
  Settings& settings;
  Profile& profile;
  PortDriver& driver;
  int bPortOpen = 0;
  // A device named on the command line (--port=PATH); when set it is the
  // port, whatever the profile says, and it is never written to the profile.
  std::string portOverride;
  // The device that is open now (empty while closed) and its line settings.
  std::string openDevice;
  LineSettings openLine;

  PortState(Settings& s, Profile& p, PortDriver& d) : settings(s), profile(p), driver(d) {}
};

// The device OpenPort would open now: the override, else the chosen device
// of the profile, else the present port at the number ComPort ("COMn" on
// Windows).  Empty when there is none.
std::string PortDevice(PortState& ps);

// Text shown when a port does not open: "COM%d: " and the reason, e.g.
// "COM2: Device in use."; a device named on the command line is shown by its
// path instead of a number.  On POSIX a permission failure adds a line on how
// to get access.
std::string PortOpenFailureText(const std::string& prefix, PortOpenResult r);
// What a device that the system does not have is called: its name, then the
// ports present.
std::string MissingPortText(const std::string& device, const std::vector<PortInfo>& present);

// Closes an open port first.  With no port chosen returns 0 silently.  On
// failure shows the reason through owner (OK, the platform's default caption),
// for a failure of no described kind with the driver's OpenErrorText on a
// line of its own, and returns 0; on success returns 1.
int OpenPort(PortState& ps, MessageHost& owner, const std::string& settings);
void ClosePort(PortState& ps);
int IsPortOpen(const PortState& ps);
int GetPortNum(const PortState& ps);
// The open port, or a closed one whose calls fail harmlessly.
CommPort& GetOpenPort(PortState& ps);

// The items the port dialog shows now: the present ports, the chosen device
// kept at its number, and a device named on the command line placed where
// overrideItem says (-1: none).
PortList SetupPortList(PortState& ps, int* overrideItem = nullptr);

// Runs the port dialog ("Setup Port") modally on the program's ComPort and
// the items' texts (index 0 is "None"); returns the chosen index or -1.  The
// program runs its form; tests script it.
using PortDialogRunner =
    std::function<int(short& comPort, const std::array<std::string, PORT_ITEMS>& labels)>;

// Shows the port dialog until the user cancels or a choice succeeds (a port
// that opens, or "None"); a changed number is written to "Com" (and its
// device to "ComDevice").  When the new port does not open, the previous
// port number and, if it was open, the previous port are restored and the
// dialog comes again.  Returns bPortOpen.
int SetupPort(PortState& ps, MessageHost& owner, const PortDialogRunner& runDialog,
              const std::string& settings);

// Discards one queue: 0 = transmit, 1 = receive.
void xxFlushComm(PortState& ps, unsigned short queue);
// Bytes already received, at most count, without waiting.  0 or less: none.
int xxReadComm(PortState& ps, unsigned char* buffer, unsigned short count);
// Hands the bytes to the driver one at a time with a 3 ms pause after each;
// stops at the first byte the driver does not take.  Returns the count taken.
int xxWriteComm(PortState& ps, MsClock& clock, const void* buffer, unsigned count);
// The same on a given port (the clone dialogs hold a CommPort&).
int xxWriteComm(CommPort& port, MsClock& clock, const void* buffer, unsigned count);
