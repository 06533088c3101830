// The port module: open failures and their texts, the port list, the port
// dialog, the setup loop with its profile writes, the driver wrappers.
#include "clone/serial.h"

#include <gtest/gtest.h>

#include <deque>

#include "clone/inifile.h"
#include "common/memory_view.h"
#include "forms/dlg_setup_port.h"
#include "serial_fakes.h"

namespace {

// Fixture for the tests that open ports and run the port dialog: the real port functions work on a
// fake driver, a map profile and a host that records messages. Tests change `settings`, `driver`
// and `ps` directly between calls, and the next call works from the new values.
class PortTest : public ::testing::Test {
 protected:
  PortTest() : ps(settings, profile, driver) {
    // The order matters: a port number counts from 1 through this list, so 1 is ttyUSB0, 2 is
    // ttyUSB1 and 3 is ttyS0, as long as no remembered device takes a number of its own.
    driver.present = {{"/dev/ttyUSB0", "FT232R USB UART"}, {"/dev/ttyUSB1", ""}, {"/dev/ttyS0", "16550A"}};
  }

  // Runs SetupPort, answering each showing of the dialog from choices (an
  // index to pick, or -1 for Cancel); records the list at every showing.
  int Setup(std::deque<int> choices) {
    // SetupPort calls this lambda once for each showing, so a choice whose port fails to open uses
    // up one entry and the next showing takes the one after it.
    return SetupPort(ps, host, [&](short& comPort, const std::array<std::string, PORT_ITEMS>& labels) {
      DlgSetupPort dlg(comPort, labels);
      MemoryFormView view;
      view.Open(dlg);
      shownLists.push_back(view.Items(DlgSetupPort::IDC_PORTLIST));
      shownSel.push_back(view.GetListSel(DlgSetupPort::IDC_PORTLIST));
      // Once the script runs out, the dialog is cancelled, so a test that gets more showings than
      // it planned still ends.
      const int choice = choices.empty() ? -1 : choices.front();
      if (!choices.empty()) choices.pop_front();
      if (choice < 0) {
        view.Key(IDCANCEL);
      } else {
        view.Choose(DlgSetupPort::IDC_PORTLIST, choice);
        view.Key(IDOK);
      }
      // -99 stands for a dialog the key did not end, kept apart from the results of OK and Cancel.
      return view.Ended() ? view.Result() : -99;
    }, CLONE_LINE_SETTINGS);
  }

  Settings settings;
  MapProfile profile;
  FakeDriver driver;
  RecordingHost host;
  // Must stay below settings, profile and driver: members are built in the order of declaration,
  // and the constructor hands these three to ps.
  PortState ps;
  std::vector<std::vector<std::string>> shownLists;
  std::vector<int> shownSel;
};

TEST_F(PortTest, OpenFailureShowsTheReasonWithThePortNumber) {
  struct Case {
    PortOpenResult result;
    const char* text;
  };
  const Case cases[] = {
      {PortOpenResult::InUse, "COM2: Device in use."},
      {PortOpenResult::AlreadyOpen, "COM2: Device already open."},
#ifdef _WIN32
      {PortOpenResult::NoSuchDevice, "COM2: Unsupported device."},
#endif
      // Only a failure of no described kind adds the system's words.
      {PortOpenResult::Other, "COM2: Cannot open port.\nThe parameter is incorrect."},
  };
  // Set for all the cases, so the exact text comparison also proves that the described failures
  // leave these words out.
  driver.errorText = "The parameter is incorrect.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    host.shown.clear();
    settings.ComPort = 2;
    // COM2 is the second present device, so the scripted answer has to be filed under ttyUSB1.
    driver.answers["/dev/ttyUSB1"] = c.result;
    EXPECT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 0);
    EXPECT_EQ(ps.bPortOpen, 0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, c.text);
    EXPECT_EQ(host.shown[0].caption, DefaultCaption);
    EXPECT_EQ(host.shown[0].buttons, MsgButtons::Ok);
  }
}

TEST_F(PortTest, RefusedPermissionSaysHowToGetAccess) {
  settings.ComPort = 1;
  driver.answers["/dev/ttyUSB0"] = PortOpenResult::NoPermission;
  EXPECT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 0);
  ASSERT_EQ(host.shown.size(), 1u);
  const std::string& text = host.shown[0].text;
  // Only the first line is compared in full; of the advice after it, just the group name has to
  // appear.
  EXPECT_EQ(text.substr(0, text.find('\n')), "COM1: Cannot open port.");
  EXPECT_NE(text.find("\"dialout\""), std::string::npos) << text;
}

TEST_F(PortTest, OpensTheChosenDeviceWithTheCloneLineSettingsAndClosesFirst) {
  EXPECT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 0);  // no port chosen: silent
  EXPECT_TRUE(host.shown.empty());
  EXPECT_TRUE(driver.opens.empty());

  // Number 3 alone would mean ttyS0. The remembered device name wins over the place in the list.
  settings.ComPort = 3;
  settings.ComDevice = "/dev/ttyACM7";  // remembered, though not present now
  ASSERT_EQ(OpenPort(ps, host, "9600,N,8,2"), 1);
  EXPECT_EQ(driver.open, "/dev/ttyACM7");
  EXPECT_EQ(driver.line.baud, 9600);
  EXPECT_EQ(driver.line.parity, 'N');
  EXPECT_EQ(driver.line.dataBits, 8);
  EXPECT_EQ(driver.line.stopBits, 2);
  EXPECT_EQ(&GetOpenPort(ps), &driver.port);

  // Opening again while open closes the old port first, hence one close before any ClosePort.
  ASSERT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 1);
  EXPECT_EQ(driver.closes, 1);
  ClosePort(ps);
  ClosePort(ps);  // nothing more when closed
  // One close from the reopening and one from the first ClosePort; the second ClosePort does not
  // reach the driver.
  EXPECT_EQ(driver.closes, 2);
  EXPECT_EQ(IsPortOpen(ps), 0);
  // With nothing open, the caller gets some other port object, not the driver's.
  EXPECT_NE(&GetOpenPort(ps), &driver.port);
}

// settings.ComPort stays 0 here, which without the override would make OpenPort return silently.
TEST_F(PortTest, DeviceFromTheCommandLineNeedsNoNumberAndNamesItselfInMessages) {
  ps.portOverride = "/dev/pts/9";
  driver.answers["/dev/pts/9"] = PortOpenResult::NoSuchDevice;
  EXPECT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 0);
  ASSERT_EQ(host.shown.size(), 1u);
#ifdef _WIN32
  EXPECT_EQ(host.shown[0].text, "/dev/pts/9: Unsupported device.");
#else
  // rfind with position 0 can match only at the start, so this tests the beginning of the text and
  // leaves the list of ports after it open.
  EXPECT_EQ(host.shown[0].text.rfind("No such port: /dev/pts/9\n", 0), 0u) << host.shown[0].text;
#endif
  // A device with no scripted answer opens, so clearing the map turns the same device from missing
  // to present.
  driver.answers.clear();
  EXPECT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 1);
  EXPECT_EQ(driver.open, "/dev/pts/9");
}

#ifndef _WIN32
// A remembered adapter that is not plugged in: the device is named as the
// system names it, with the ports there are.
TEST_F(PortTest, RememberedDeviceThatHasGoneIsNamedWithThePortsPresent) {
  settings.ComPort = 1;
  settings.ComDevice = "/dev/ttyUSB3";
  driver.answers["/dev/ttyUSB3"] = PortOpenResult::NoSuchDevice;
  EXPECT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 0);
  // The second attempt runs with no devices at all, to get the other ending of the message.
  driver.present.clear();
  EXPECT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 0);
  ASSERT_EQ(host.shown.size(), 2u);
  EXPECT_EQ(host.shown[0].text,
            "No such port: /dev/ttyUSB3\nThe serial ports present:\n  /dev/ttyUSB0  FT232R USB UART\n"
            "  /dev/ttyUSB1\n  /dev/ttyS0  16550A");
  EXPECT_EQ(host.shown[1].text, "No such port: /dev/ttyUSB3\nNo serial port is present.");
  EXPECT_EQ(ps.bPortOpen, 0);
}
#endif

// An adapter pulled out while the port is open: the port no longer counts as
// open, so the next clone command asks for a port instead of failing.
TEST_F(PortTest, PortWhoseDeviceWentAwayIsNoLongerOpen) {
  settings.ComPort = 1;
  ASSERT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 1);
  EXPECT_EQ(IsPortOpen(ps), 1);
  // Only the port object reports the loss; nobody has called ClosePort, so IsPortOpen must ask the
  // port itself.
  driver.port.open = false;
  EXPECT_EQ(IsPortOpen(ps), 0);
}

// The device named on the command line is in the port list, selected, and
// choosing it again keeps it without storing it; another choice replaces it.
TEST_F(PortTest, DeviceFromTheCommandLineIsOfferedAndKeptWhenChosenAgain) {
  settings.ComPort = 2;
  ps.portOverride = "/dev/pts/9";
  ASSERT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 1);
  // The three present devices take items 1 to 3, so the command line's device lands on item 4.
  EXPECT_EQ(Setup({4}), 1);
  EXPECT_EQ(shownLists[0][4], "COM4  /dev/pts/9  (command line)");
  EXPECT_EQ(shownSel[0], 4);
  EXPECT_EQ(driver.opens, (std::vector<std::string>{"/dev/pts/9", "/dev/pts/9"}));
  EXPECT_EQ(ps.portOverride, "/dev/pts/9");
  EXPECT_EQ(settings.ComPort, 2);
  EXPECT_TRUE(profile.writes.empty());

  // Choosing a listed device drops the override and stores the choice, where keeping the override
  // stored nothing.
  EXPECT_EQ(Setup({1}), 1);
  EXPECT_EQ(driver.open, "/dev/ttyUSB0");
  EXPECT_TRUE(ps.portOverride.empty());
  EXPECT_EQ(profile.entries["Com"], "1");
}

TEST_F(PortTest, NumberAboveNineIsTriedUnchanged) {
  settings.ComPort = 11;
  EXPECT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 0);
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].text, "COM11: Unsupported device.");
  // Adds eight devices to the three present, which makes ttyS11 the eleventh and gives number 11 a
  // device.
  for (int n = 4; n <= 11; ++n) driver.present.push_back({"/dev/ttyS" + std::to_string(n), ""});
  EXPECT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 1);
  EXPECT_EQ(driver.open, "/dev/ttyS11");
  EXPECT_EQ(settings.ComPort, 11);
}

TEST(IniLoadPortTest, ReadsTheNumberAsTheProfileStoresIt) {
  struct Case {
    std::optional<std::string> com;
    short port;
  };
  // The number is read up to the first character that does not fit, then cut to 16 bits: 65537 -
  // 65536 gives 1, while 40000 becomes -25536. A negative result counts as no port, as does text
  // that does not start with a number.
  const Case cases[] = {
      {std::nullopt, 0}, {"3", 3}, {"  +7x", 7}, {"-3", 0}, {"65537", 1}, {"40000", 0}, {"COM2", 0}, {"12", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.com.value_or("(missing)"));
    MapProfile profile;
    if (c.com) profile.entries["Com"] = *c.com;
    profile.entries["ComDevice"] = "/dev/ttyUSB3";
    Settings settings;
    IniLoadPort(profile, settings);
    EXPECT_EQ(settings.ComPort, c.port);
    EXPECT_EQ(settings.ComDevice, "/dev/ttyUSB3");
    EXPECT_TRUE(profile.writes.empty());
  }
}

TEST(PortListTest, ShowsEachDeviceAndKeepsTheChosenOneAtItsNumber) {
  const std::vector<PortInfo> present = {{"/dev/ttyS0", ""}, {"/dev/ttyUSB0", "FT232R USB UART"}};
  PortList list = BuildPortList(present, 0, "");
  EXPECT_EQ(list.label[0], "None");
  EXPECT_EQ(list.label[1], "COM1  /dev/ttyS0");
  EXPECT_EQ(list.label[2], "COM2  /dev/ttyUSB0  FT232R USB UART");
  EXPECT_EQ(list.label[3], "COM3");
  EXPECT_EQ(list.device[3], "");

  // The adapter chosen as port 4 stays port 4, present or not.
  list = BuildPortList(present, 4, "/dev/ttyUSB0");
  EXPECT_EQ(list.label[1], "COM1  /dev/ttyS0");
  EXPECT_EQ(list.label[2], "COM2");
  EXPECT_EQ(list.label[4], "COM4  /dev/ttyUSB0  FT232R USB UART");
  // With the adapter unplugged its description is unknown, but its name still holds item 4.
  list = BuildPortList({}, 4, "/dev/ttyUSB0");
  EXPECT_EQ(list.label[4], "COM4  /dev/ttyUSB0");
  EXPECT_EQ(list.device[4], "/dev/ttyUSB0");
}


TEST_F(PortTest, PickingTheOpenPortReopensItAndWritesNothing) {
  settings.ComPort = 1;
  ASSERT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 1);
  EXPECT_EQ(Setup({1}), 1);
  // The open port is closed before the same device is opened again, so it is never asked for while
  // still held.
  EXPECT_EQ(driver.closes, 1);
  EXPECT_EQ(driver.opens, (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyUSB0"}));
  EXPECT_TRUE(profile.writes.empty());
  EXPECT_EQ(shownSel[0], 1);
}

TEST_F(PortTest, PortHeldElsewhereBringsTheDialogBackWithTheOldPortOpen) {
  settings.ComPort = 1;
  ASSERT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 1);
  driver.answers["/dev/ttyUSB1"] = PortOpenResult::InUse;
  // The result is 1 although the dialog was cancelled, because the old port is open at the end.
  EXPECT_EQ(Setup({2, -1}), 1);
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].text, "COM2: Device in use.");
  EXPECT_EQ(shownLists.size(), 2u);
  // The second showing selects the port still in use, not the one that just failed.
  EXPECT_EQ(shownSel[1], 1);
  EXPECT_EQ(settings.ComPort, 1);
  EXPECT_EQ(driver.open, "/dev/ttyUSB0");
  EXPECT_EQ(ps.bPortOpen, 1);
  EXPECT_TRUE(profile.writes.empty());
}

TEST_F(PortTest, ItemWithNoPortBehindItOpensNothing) {
  settings.ComPort = 4;
  settings.ComDevice = "/dev/ttyUSB1";  // kept at 4: item 3 is empty now
  ASSERT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 1);
  // Since ttyUSB1 holds item 4, the other two devices fill items 1 and 2, which leaves nothing
  // behind item 3.
  EXPECT_EQ(Setup({3, -1}), 1);
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].text, "COM3: Unsupported device.");
  EXPECT_EQ(shownLists[0][3], "COM3");
  EXPECT_EQ(driver.open, "/dev/ttyUSB1");
  EXPECT_EQ(settings.ComPort, 4);
  EXPECT_TRUE(profile.writes.empty());
}

TEST_F(PortTest, ChoosingNoneClosesThePortStoresZeroAndStopsTheCaller) {
  settings.ComPort = 2;
  settings.ComDevice = "/dev/ttyUSB1";
  ASSERT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 1);
  // Result 0 tells the caller there is no port to go on with.
  EXPECT_EQ(Setup({0}), 0);
  EXPECT_EQ(ps.bPortOpen, 0);
  EXPECT_EQ(driver.open, "");
  EXPECT_EQ(profile.entries["Com"], "0");
  EXPECT_EQ(profile.entries["ComDevice"], "");
}

TEST_F(PortTest, NewPortThatOpensIsRemembered) {
  EXPECT_EQ(Setup({3}), 1);
  EXPECT_EQ(driver.open, "/dev/ttyS0");
  // Comparing the whole write log also fixes the order, number before device, and rules out
  // further writes.
  EXPECT_EQ(profile.writes,
            (std::vector<std::pair<std::string, std::string>>{{"Com", "3"}, {"ComDevice", "/dev/ttyS0"}}));
  EXPECT_EQ(shownLists[0][3], "COM3  /dev/ttyS0  16550A");
}

TEST_F(PortTest, CancelKeepsWhateverWasOpen) {
  // Cancel returns whether a port is open: 0 here, and 1 below once one has been opened.
  EXPECT_EQ(Setup({-1}), 0);
  settings.ComPort = 2;
  ASSERT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 1);
  EXPECT_EQ(Setup({-1}), 1);
  EXPECT_EQ(driver.closes, 0);
  EXPECT_TRUE(profile.writes.empty());
}

TEST_F(PortTest, WriteHandsOverOneByteAtATimeWithThreeMillisecondsAfterEach) {
  StepClock clock;
  settings.ComPort = 1;
  const unsigned char bytes[4] = {1, 2, 3, 4};
  EXPECT_EQ(xxWriteComm(ps, clock, bytes, 4), 0);  // closed: nothing taken
  ASSERT_EQ(OpenPort(ps, host, CLONE_LINE_SETTINGS), 1);

  const std::uint64_t start = clock.us;
  EXPECT_EQ(xxWriteComm(ps, clock, bytes, 4), 4);
  // Four bytes at 3 ms each make 12000 us. It is a lower bound because each look at StepClock adds
  // another 50 us.
  EXPECT_GE(clock.us - start, 12000u);
  EXPECT_EQ(driver.port.written, (std::vector<unsigned char>{1, 2, 3, 4}));

  driver.port.written.clear();
  // RecordingPort refuses a write larger than what it may still take. Single bytes get two through
  // before the refusal, while one write of four would get none, so the count of 2 also proves the
  // bytes go out singly.
  driver.port.accept = 2;
  EXPECT_EQ(xxWriteComm(ps, clock, bytes, 4), 2);
  EXPECT_EQ(driver.port.written, (std::vector<unsigned char>{1, 2}));
}

TEST(LineSettingsTest, ReadsTheDeviceControlForm) {
  const LineSettings a = ParseLineSettings("4800,E,7,1");
  EXPECT_EQ(a.baud, 4800);
  EXPECT_EQ(a.parity, 'E');
  EXPECT_EQ(a.dataBits, 7);
  EXPECT_EQ(a.stopBits, 1);
  // Each field falls back on its own: an unreadable speed gives 9600, an unknown parity N, 9 data
  // bits 8, and the missing stop bits 2.
  const LineSettings b = ParseLineSettings("fast,?,9");
  EXPECT_EQ(b.baud, 9600);
  EXPECT_EQ(b.parity, 'N');
  EXPECT_EQ(b.dataBits, 8);
  EXPECT_EQ(b.stopBits, 2);
}

}  // namespace
