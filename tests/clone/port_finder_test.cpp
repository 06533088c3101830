// Finding the radio by listening: which port's bytes are the start of a
// clone stream, and the block heard handed to the read that follows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clone/port_finder.h"
#include "clone/wire.h"
#include "clone_fakes.h"
#include "serial_fakes.h"

namespace {

// A line that has the given bytes waiting, and records what is written.
class WaitingLine : public RecordingPort {
 public:
  std::vector<unsigned char> incoming;
  int flushes = 0;
  void Flush(Queue q) override {
    if (q == Receive) ++flushes;
  }
  int Read(unsigned char* b, int n) override {
    int k = 0;
    while (k < n && !incoming.empty()) {
      b[k++] = incoming.front();
      incoming.erase(incoming.begin());
    }
    return k;
  }
};

class LineDriver : public FakeDriver {
 public:
  WaitingLine wire;
  CommPort& Port() override { return wire; }
};

TEST(PortFinder, TheFirstBlockThenQuietIsTheRadio) {
  // What arrives on port 1, as (time in ms, byte count) pieces; ports 0 and
  // 2 stay silent.
  struct Piece {
    std::uint32_t ms;
    int count;
  };
  struct Case {
    const char* name;
    std::vector<Piece> pieces;
    std::uint32_t checkAt;
    int found;
  };
  // The quiet time in fixed milliseconds, not the finder's own constant: a
  // change of it moves the line between "quiet" and "not yet" here.
  const std::uint32_t q = 150;
  const Case cases[] = {
      {"the first block, then quiet", {{0, 4}, {3, 6}}, 3 + q, 1},
      {"not quiet long enough yet", {{0, 10}}, q - 1, -1},
      {"a block short", {{0, 9}}, 10 * q, -1},
      {"more than a block: a stream joined half way, or noise", {{0, 10}, {5, 1}}, 10 * q, -1},
      {"noise, quiet, then the radio", {{0, 3}, {q + 10, 10}}, 2 * q + 20, 1},
  };
  for (const Case& c : cases) {
    PortFinder finder(3);
    const std::vector<unsigned char> bytes(64, 0x5A);
    for (const Piece& p : c.pieces) {
      // Noise falls quiet before the next piece: the check in between
      // forgets it.
      EXPECT_EQ(finder.Check(p.ms), -1) << c.name;
      finder.Feed(1, bytes.data(), p.count, p.ms);
    }
    EXPECT_EQ(finder.Check(c.checkAt), c.found) << c.name;
    if (c.found >= 0) {
      EXPECT_EQ(finder.Heard(1).size(), static_cast<std::size_t>(BlockSize[0])) << c.name;
    }
  }
}

TEST(PortFinder, TheReadGetsTheHeardBlockFirstEvenAfterAFlush) {
  WaitingLine before, line;
  line.incoming = {7, 8};
  ReplayPort port(before);
  port.Attach(line, {1, 2, 3});
  port.Flush(CommPort::Receive);  // a transfer starting
  EXPECT_EQ(line.flushes, 1);
  unsigned char buf[8] = {};
  EXPECT_EQ(port.Read(buf, 2), 2);
  EXPECT_EQ(std::vector<unsigned char>(buf, buf + 2), (std::vector<unsigned char>{1, 2}));
  EXPECT_EQ(port.Read(buf, 8), 3);
  EXPECT_EQ(std::vector<unsigned char>(buf, buf + 3), (std::vector<unsigned char>{3, 7, 8}));
  EXPECT_EQ(port.Read(buf, 8), 0);
  const unsigned char ack = CLONE_ACK;
  EXPECT_EQ(port.Write(&ack, 1), 1);
  EXPECT_EQ(line.written, std::vector<unsigned char>{CLONE_ACK});
}

// Three ports, one busy, one silent, one with the radio: the radio's stays
// open, the others are closed, the busy one is named, nothing is written.
TEST(PortFinder, ListeningOpensEveryPortAndKeepsOnlyTheRadios) {
  LineDriver busy, silent, radio;
  busy.answers["/dev/ttyUSB0"] = PortOpenResult::InUse;
  radio.wire.incoming.assign(10, 0x42);
  FakeClock clock;
  std::vector<std::string> skipped, listening;
  ListenObserver observer;
  observer.onSkipped = [&](const std::string&, const std::string& reason) { skipped.push_back(reason); };
  observer.onListening = [&](const std::vector<std::string>& d) { listening = d; };
  const ListenResult r = ListenForRadio({&busy, &silent, &radio}, {"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2"},
                                        clock, observer, nullptr, 60000);
  EXPECT_EQ(r.found, 2);
  EXPECT_EQ(r.heard, std::vector<unsigned char>(10, 0x42));
  EXPECT_EQ(skipped, std::vector<std::string>{"/dev/ttyUSB0: Device in use."});
  EXPECT_EQ(listening, (std::vector<std::string>{"/dev/ttyUSB1", "/dev/ttyUSB2"}));
  EXPECT_EQ(silent.closes, 1);
  EXPECT_EQ(radio.closes, 0);
  EXPECT_EQ(radio.open, "/dev/ttyUSB2");
  EXPECT_EQ(radio.wire.flushes, 1);  // what was there before listening began
  EXPECT_TRUE(silent.wire.written.empty() && radio.wire.written.empty());
  EXPECT_EQ(radio.line.baud, 9600);
  EXPECT_EQ(radio.line.stopBits, 2);

  // Nobody sends: the time limit ends it, every port closed.
  LineDriver quiet;
  const ListenResult none = ListenForRadio({&quiet}, {"/dev/ttyUSB1"}, clock, {}, nullptr, 1000);
  EXPECT_EQ(none.found, -1);
  EXPECT_EQ(quiet.closes, 1);
}

// The port found becomes the chosen one, as the port dialog keeps it.
TEST(PortFinder, ThePortFoundIsRemembered) {
  FakeDriver driver;
  driver.present = {{"/dev/ttyS0", ""}, {"/dev/ttyUSB0", "FT232R USB UART"}};
  MapProfile profile;
  Settings settings;
  PortState ps(settings, profile, driver);
  // The second item's device ("/dev/ttyUSB0"; "COM2" on Windows).
  const std::string second = BuildPortList(driver.present, 0, "").device[2];
  RememberFoundPort(ps, second);
  EXPECT_EQ(settings.ComPort, 2);
  EXPECT_EQ(profile.entries["Com"], "2");
  EXPECT_EQ(profile.entries["ComDevice"], second);
  // A device the system does not list keeps the number.
  RememberFoundPort(ps, "/dev/pts/7");
  EXPECT_EQ(settings.ComPort, 2);
  EXPECT_EQ(profile.entries["ComDevice"], "/dev/pts/7");
}

}  // namespace
