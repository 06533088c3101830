// The Win32 serial port: the names it opens, how a failed open is explained,
// and the numbered ports of the port module on Windows.  The transfers over
// it run end to end under Wine (scripts/test-windows.sh).
#include "hoststd/win_serial_port.h"

#include <gtest/gtest.h>

#include "clone/serial_fakes.h"

namespace {

TEST(WinSerialPort, PortNumbersOpenThroughTheDeviceNamespace) {
  struct Case {
    const char* device;
    const char* file;
  } cases[] = {
      {"COM1", "\\\\.\\COM1"},
      {"com12", "\\\\.\\com12"},
      {"\\\\.\\COM5", "\\\\.\\COM5"},  // already a device path
      {"COMX", "COMX"},
      {"COM", "COM"},
  };
  for (const Case& c : cases) EXPECT_EQ(WinSerialPort::FileName(c.device), c.file) << c.device;
}

TEST(WinSerialPort, FailedOpensAreExplained) {
  Settings settings;
  MapProfile profile;
  WinSerialPort driver;
  PortState ps(settings, profile, driver);
  RecordingHost host;
  struct Case {
    const char* device;
    const char* text;
  } cases[] = {
      {"COM200", "COM200: Unsupported device."},
      // A device that is no serial port: the system says why.
      {"NUL", "NUL: Cannot open port.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    host.shown.clear();
    ps.portOverride = c.device;
    EXPECT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 0);
    EXPECT_FALSE(driver.IsOpen());
    ASSERT_EQ(host.shown.size(), 1u);
    const std::string& text = host.shown[0].text;
    EXPECT_EQ(text.substr(0, std::string(c.text).size()), c.text);
    if (text.find('\n') != std::string::npos) {
      EXPECT_GT(text.size(), std::string(c.text).size());
    }
  }
  // The system's own sentence, without its line end ("Access is denied."
  // on Windows, "Access denied." under Wine); a number it has no text for.
  const std::string denied = SystemErrorText(5);  // ERROR_ACCESS_DENIED
  EXPECT_NE(denied.find("denied."), std::string::npos) << denied;
  EXPECT_EQ(denied.back(), '.');
  EXPECT_EQ(SystemErrorText(0x3fffffffUL), "Error 1073741823.");
}

TEST(WinSerialPort, ClosedPortFailsHarmlessly) {
  WinSerialPort port;
  unsigned char b[4] = {1, 2, 3, 4};
  EXPECT_LE(port.Read(b, 4), 0);
  EXPECT_EQ(port.Write(b, 4), 0);
  EXPECT_FALSE(port.TakeError());
  EXPECT_FALSE(port.EnableNotify(true));
  port.Flush(CommPort::Receive);
  port.Drain();
  port.Close();
}

TEST(WindowsPortList, ItemNIsComN) {
  const PortList list = BuildPortList({{"COM3", "\\Device\\Serial2"}, {"COM5", ""}}, 0, "");
  EXPECT_EQ(list.label[0], "None");
  for (int n = 1; n < PORT_ITEMS; ++n) {
    EXPECT_EQ(list.device[n], "COM" + std::to_string(n));
    // The port there names its device.
    const std::string says = n == 3 ? "  \\Device\\Serial2" : n == 5 ? "  (present)" : "";
    EXPECT_EQ(list.label[n], "COM" + std::to_string(n) + says);
  }
  Settings settings;
  MapProfile profile;
  FakeDriver driver;
  PortState ps(settings, profile, driver);
  settings.ComPort = 12;  // beyond the dialog's items, from the profile
  EXPECT_EQ(PortDevice(ps), "COM12");
  settings.ComPort = 0;
  EXPECT_EQ(PortDevice(ps), "");
}

}  // namespace
