#include "forms/dlg_setup_port.h"

#include <gtest/gtest.h>

#include <deque>

#include "clone/clone_fakes.h"
#include "clone/serial_fakes.h"
#include "common/memory_view.h"

namespace {

// A port on which the given bytes wait; records what is written.
class WaitingPort : public RecordingPort {
 public:
  std::vector<unsigned char> incoming;
  int* writes = nullptr;
  int Write(const unsigned char*, int n) override {
    *writes += n;
    return n;
  }
  int Read(unsigned char* b, int n) override {
    int k = 0;
    for (; k < n && !incoming.empty(); ++k) {
      b[k] = incoming.front();
      incoming.erase(incoming.begin());
    }
    return k;
  }
};

// The drivers the dialog asks for, one per port listened on, in order.
struct ListeningDrivers {
  struct Driver : FakeDriver {
    WaitingPort wire;
    int* closed = nullptr;
    CommPort& Port() override { return wire; }
    void Close() override { ++*closed; }
  };
  int made = 0;    // drivers asked for
  int writes = 0;  // bytes written to any of them
  int closed = 0;  // ports closed
  std::deque<std::function<void(Driver&)>> setUp;  // for each driver made, in order
  PortFinding Finding(MsClock& clock) {
    return PortFinding{[this]() -> std::unique_ptr<PortDriver> {
                         auto d = std::make_unique<Driver>();
                         d->wire.writes = &writes;
                         d->closed = &closed;
                         if (!setUp.empty()) {
                           setUp.front()(*d);
                           setUp.pop_front();
                         }
                         ++made;
                         return d;
                       },
                       &clock, nullptr};
  }
};


constexpr int kList = DlgSetupPort::IDC_PORTLIST;

TEST(DlgSetupPortTest, ListsNoneAndNinePortsAndChecksTheChoice) {
  const PortList list = BuildPortList({}, 0, "");
  short comPort = 12;  // out of range: the dialog starts at "None"
  DlgSetupPort dlg(comPort, list.label);
  MemoryFormView view;
  EXPECT_TRUE(view.Open(dlg));
  ASSERT_EQ(view.GetListCount(kList), 10);
  EXPECT_EQ(view.GetListItem(kList, 0), "None");
  EXPECT_EQ(view.GetListItem(kList, 9), "COM9");
  EXPECT_EQ(comPort, 0);
  EXPECT_EQ(view.GetListSel(kList), 0);
  EXPECT_EQ(view.GetFocus(), kList);

  view.SetListSel(kList, -1);
  view.Key(IDOK);
  EXPECT_FALSE(view.Ended());
  ASSERT_EQ(view.messages.shown.size(), 1u);
  EXPECT_EQ(view.messages.shown[0].text, "Invalid Port");
  EXPECT_EQ(view.messages.shown[0].caption, DefaultCaption);

  view.Choose(kList, 3);
  view.Key(IDOK);
  EXPECT_EQ(view.Result(), 3);
}

TEST(DlgSetupPortTest, CancelAndCloseEndWithMinusOne) {
  const PortList list = BuildPortList({}, 0, "");
  for (bool close : {false, true}) {
    short comPort = 5;
    DlgSetupPort dlg(comPort, list.label);
    MemoryFormView view;
    view.Open(dlg);
    EXPECT_EQ(view.GetListSel(kList), 5);
    if (close) {
      view.Close();
    } else {
      view.Key(IDCANCEL);
    }
    EXPECT_EQ(view.Result(), -1);
  }
}

// Find listens on the ports the items show (skipping one in use), shows
// them, and chooses the one on which the radio starts to send; nothing is
// written to any port.
TEST(DlgSetupPortTest, FindTheRadioListensOnEveryPortAndChoosesTheOneThatSends) {
  const PortList list = BuildPortList({{"/dev/ttyUSB0", ""}, {"/dev/ttyUSB1", ""}, {"/dev/ttyUSB2", ""}}, 0, "");
  // Three items with a port behind them (on Windows every item has one).
  const std::array<std::string, PORT_ITEMS> devices = {"", "/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2"};
  FakeClock clock;
  ListeningDrivers drivers;
  drivers.setUp = {[](auto& d) { d.answers["/dev/ttyUSB0"] = PortOpenResult::InUse; }, [](auto&) {},
                   [](auto& d) { d.wire.incoming.assign(10, 0x33); }};
  short comPort = 0;
  DlgSetupPort dlg(comPort, list.label, devices, drivers.Finding(clock));
  MemoryFormView view;
  view.Open(dlg);
  EXPECT_EQ(view.GetText(DlgSetupPort::IDC_FIND), "&Find the radio...");
  EXPECT_TRUE(view.IsEnabled(DlgSetupPort::IDC_FIND));
  EXPECT_EQ(view.GetText(DlgSetupPort::IDC_FIND_STATUS), "");

  view.Press(DlgSetupPort::IDC_FIND);
  EXPECT_EQ(view.GetText(DlgSetupPort::IDC_FIND_STATUS),
            "Listening on /dev/ttyUSB1, /dev/ttyUSB2.\nStart SEND on the FT-50.\n"
            "Skipped: /dev/ttyUSB0: Device in use.");
  EXPECT_EQ(view.GetText(DlgSetupPort::IDC_FIND), "&Stop listening");
  ASSERT_TRUE(view.TimerRunning(DlgSetupPort::kFindTimer));
  EXPECT_EQ(drivers.made, 3);
  for (int k = 0; k < 100 && !view.Ended(); ++k) {
    clock.SleepMs(DlgSetupPort::kFindPeriodMs);
    dlg.OnTimer(DlgSetupPort::kFindTimer);
  }
  ASSERT_TRUE(view.Ended());
  EXPECT_EQ(view.Result(), 3);
  ASSERT_EQ(view.messages.shown.size(), 1u);
  EXPECT_EQ(view.messages.shown[0].text,
            "Found the radio on " + list.label[3] + ".\nThis port is now the one used.  The radio waits for the read: "
            "start SEND on it again when you choose Get data from... in the Radio menu.");
  EXPECT_EQ(view.messages.shown[0].caption, "Quorlin");
  EXPECT_EQ(drivers.writes, 0);
  EXPECT_EQ(drivers.closed, 2);  // the two that opened, once the dialog is done
}

TEST(DlgSetupPortTest, FindCanBeStoppedAndNeedsPortsAndAHost) {
  const PortList list = BuildPortList({{"/dev/ttyUSB0", ""}}, 0, "");
  const std::array<std::string, PORT_ITEMS> devices = {"", "/dev/ttyUSB0"};
  FakeClock clock;
  {
    ListeningDrivers drivers;
    short comPort = 0;
    DlgSetupPort dlg(comPort, list.label, devices, drivers.Finding(clock));
    MemoryFormView view;
    view.Open(dlg);
    view.Press(DlgSetupPort::IDC_FIND);
    view.Press(DlgSetupPort::IDC_FIND);  // again: stop
    EXPECT_EQ(drivers.closed, 1);
    EXPECT_FALSE(view.TimerRunning(DlgSetupPort::kFindTimer));
    EXPECT_EQ(view.GetText(DlgSetupPort::IDC_FIND), "&Find the radio...");
    EXPECT_EQ(view.GetText(DlgSetupPort::IDC_FIND_STATUS), "");
    EXPECT_FALSE(view.Ended());
    view.Key(IDCANCEL);
    EXPECT_EQ(view.Result(), -1);
  }
  {
    // Every port in use: nothing to listen on.
    ListeningDrivers drivers;
    drivers.setUp = {[](auto& d) { d.answers["/dev/ttyUSB0"] = PortOpenResult::InUse; }};
    short comPort = 0;
    DlgSetupPort dlg(comPort, list.label, devices, drivers.Finding(clock));
    MemoryFormView view;
    view.Open(dlg);
    view.Press(DlgSetupPort::IDC_FIND);
    EXPECT_EQ(view.GetText(DlgSetupPort::IDC_FIND_STATUS),
              "There is no serial port to listen on.\nSkipped: /dev/ttyUSB0: Device in use.");
    EXPECT_FALSE(view.TimerRunning(DlgSetupPort::kFindTimer));
  }
  {
    // A host that cannot listen: the button is disabled.
    short comPort = 0;
    DlgSetupPort dlg(comPort, list.label);
    MemoryFormView view;
    view.Open(dlg);
    EXPECT_FALSE(view.IsEnabled(DlgSetupPort::IDC_FIND));
  }
}

}  // namespace
