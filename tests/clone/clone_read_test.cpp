// The clone read's machine against a scripted radio, run headless as the
// command line runs it: a clean stream, the closing checksum in either order
// with the echo, every failure with its message and its Retry and Cancel
// paths, and the waits that have (and have not) a limit.
#include <gtest/gtest.h>

#include "clone_rig.h"
#include "clone/comm_notify.h"

namespace {

class ReadTest : public ::testing::Test, public CloneRig {
 protected:
  FT50DATA source = PatternImage(1);
  FT50DATA image{};

  int Read() {
    CloneReader reader(port, clock, &image);
    return host.Read(reader);
  }
};

TEST_F(ReadTest, CleanStreamFillsTheWholeImageAndAcknowledgesEachBlock) {
  SendRadio radio(port, StreamOf(source));
  std::memset(image.bytes(), 0xEE, FT50_IMAGE_SIZE);
  ASSERT_EQ(Read(), 1);
  EXPECT_TRUE(image == source);
  EXPECT_TRUE(host.msgs.shown.empty());
  const auto writes = port.Writes();
  ASSERT_EQ(writes.size(), 7u);
  for (const auto& w : writes) EXPECT_EQ(w, std::vector<unsigned char>{CLONE_ACK});
  ASSERT_FALSE(host.repaintsDone.empty());
  EXPECT_EQ(host.repaintPercents.back(), 100);
  for (std::size_t i = 1; i < host.repaintPercents.size(); ++i)
    EXPECT_NE(host.repaintPercents[i], host.repaintPercents[i - 1]);  // a repaint only for a change
}

TEST_F(ReadTest, BytesQueuedBeforeTheDialogOpensAreDiscarded) {
  SendRadio radio(port, StreamOf(source));
  port.onNotifyOn = nullptr;  // the radio starts only after the discard
  port.rx = {1, 2, 3, 4, 5};
  port.onNotifyOn = [&] { radio.Start(); };
  ASSERT_EQ(Read(), 1);
  EXPECT_TRUE(image == source);
}

// After the last block the echo of our acknowledgement and the radio's
// checksum come in either order, and a checksum of 0x06 must still be
// recognised.
struct ChecksumOrderCase {
  bool checksumFirst;
  bool checksumIsAck;
};

void PrintTo(const ChecksumOrderCase& c, std::ostream* os) {
  *os << (c.checksumFirst ? "checksum first" : "echo first") << (c.checksumIsAck ? ", checksum 0x06" : "");
}

class ReadChecksumOrder : public ReadTest, public ::testing::WithParamInterface<ChecksumOrderCase> {};

TEST_P(ReadChecksumOrder, IsAccepted) {
  auto stream = StreamOf(source);
  if (GetParam().checksumIsAck) {
    // Adjust the last byte of the image so the stream sums to 0x06.
    stream.back() = static_cast<unsigned char>(stream.back() + (CLONE_ACK - SumOf(stream)));
    source.bytes()[FT50_IMAGE_SIZE - 1] = stream.back();
    ASSERT_EQ(SumOf(stream), CLONE_ACK);
  }
  SendRadio radio(port, stream);
  radio.checksumBeforeEcho = GetParam().checksumFirst;
  ASSERT_EQ(Read(), 1);
  EXPECT_TRUE(image == source);
  EXPECT_TRUE(host.msgs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, ReadChecksumOrder,
                         ::testing::Values(ChecksumOrderCase{false, false}, ChecksumOrderCase{true, false},
                                           ChecksumOrderCase{false, true}, ChecksumOrderCase{true, true}));

// Every failure of the transfer: its message, and what Retry and Cancel do.
struct ReadFault {
  const char* name;
  std::function<void(SendRadio&)> arm;
  const char* message;
};

void PrintTo(const ReadFault& f, std::ostream* os) { *os << f.name; }

class ReadFaults : public ReadTest, public ::testing::WithParamInterface<ReadFault> {};

TEST_P(ReadFaults, CancelFailsTheRead) {
  SendRadio radio(port, StreamOf(source));
  GetParam().arm(radio);
  host.msgs.answers = {MsgAnswer::Cancel};
  EXPECT_EQ(Read(), 0);
  ASSERT_EQ(host.msgs.shown.size(), 1u);
  const ShownMessage& m = host.msgs.shown[0];
  EXPECT_EQ(m.text, GetParam().message);
  EXPECT_EQ(m.caption, "Communications Error");
  EXPECT_EQ(m.buttons, MsgButtons::RetryCancel);
  EXPECT_FALSE(port.notify);
  EXPECT_EQ(radio.starts, 1);
}

TEST_P(ReadFaults, RetryListensForBlockZeroAgain) {
  SendRadio radio(port, StreamOf(source));
  GetParam().arm(radio);  // the fault hits the first attempt only
  host.msgs.answers = {MsgAnswer::Retry};
  ASSERT_EQ(Read(), 1);
  EXPECT_EQ(host.msgs.Texts(), std::vector<std::string>{GetParam().message});
  EXPECT_EQ(radio.starts, 2);
  EXPECT_TRUE(image == source);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadFaults,
    ::testing::Values(
        ReadFault{"SilenceInBlock5", [](SendRadio& r) { r.silentAfter = 900; }, "Receive Timeout"},
        ReadFault{"SilenceAfterBlock0", [](SendRadio& r) { r.silentAfter = 10; }, "Receive Timeout"},
        ReadFault{"NoChecksum", [](SendRadio& r) { r.silentAfter = CLONE_STREAM_SIZE; r.sendChecksum = false; },
                  "Receive Timeout"},
        ReadFault{"GarbledEcho", [](SendRadio& r) { r.badEchoAtBlock = 2; }, "Acknowledge Error"},
        ReadFault{"WrongChecksum", [](SendRadio& r) { r.checksumDelta = 1; }, "Cksum Error"},
        ReadFault{"LineErrorInBlock3", [](SendRadio& r) { r.lineErrorAtBlock = 3; }, "Bad Receive Data"},
        ReadFault{"LineErrorInBlock6", [](SendRadio& r) { r.lineErrorAtBlock = 6; }, "Bad Receive Data"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadTest, TimeoutComesOnTheTwentyFirstTickWithoutProgress) {
  SendRadio radio(port, StreamOf(source));
  radio.silentAfter = 500;
  host.msgs.answers = {MsgAnswer::Cancel};
  const double start = clock.Ms();
  EXPECT_EQ(Read(), 0);
  // Everything but the ticks is instant here: 21 ticks of 500 ms.
  EXPECT_GE(clock.Ms() - start, 10000);
  EXPECT_LT(clock.Ms() - start, 11000);
  EXPECT_EQ(host.msgs.Texts(), std::vector<std::string>{"Receive Timeout"});
}

TEST_F(ReadTest, TimeoutWhileTheChecksumIsAwaitedAfterAnEchoOfAck) {
  // Only the echo arrives after the last block; the read must not wait for
  // ever.
  SendRadio radio(port, StreamOf(source));
  radio.sendChecksum = false;
  radio.fault_once = 99;
  host.msgs.answers = {MsgAnswer::Cancel};
  EXPECT_EQ(Read(), 0);
  EXPECT_FALSE(host.hitLimit);
  EXPECT_EQ(host.msgs.Texts(), std::vector<std::string>{"Receive Timeout"});
}

TEST_F(ReadTest, RadioThatNeverStartsIsWaitedForUntilCancel) {
  HeadlessObserver observer(host.msgs);
  CloneReader reader(port, clock, &image);
  reader.Open(observer);
  for (int i = 0; i < 200; ++i) reader.OnTimer();
  EXPECT_FALSE(reader.Ended());
  EXPECT_TRUE(observer.TimerRunning());
  reader.Cancel();
  EXPECT_TRUE(reader.Ended());
  EXPECT_EQ(reader.Result(), -1);
  EXPECT_TRUE(host.msgs.shown.empty());
  EXPECT_FALSE(observer.TimerRunning());
  EXPECT_FALSE(port.notify);
}

TEST_F(ReadTest, LineErrorBeforeTheFirstBlockIsClearedSilently) {
  HeadlessObserver observer(host.msgs);
  CloneReader reader(port, clock, &image);
  reader.Open(observer);
  port.error = true;
  reader.OnCommNotify(CN_RECEIVE);
  EXPECT_FALSE(port.error);
  SendRadio radio(port, StreamOf(source));
  radio.Start();
  for (int i = 0; i < 20 && !reader.Ended(); ++i) reader.OnCommNotify(CN_RECEIVE);
  EXPECT_EQ(reader.Result(), 0);
  EXPECT_TRUE(host.msgs.shown.empty());
}

// An adapter unplugged (or the line closed) before the radio has sent its
// first block ends the read instead of waiting for ever, in every state.
TEST_F(ReadTest, LineThatGoesAwayEndsTheReadEvenBeforeTheFirstBlock) {
  for (int part : {0, 5}) {  // nothing yet; half of block 0
    ScriptedPort p{clock};
    TransferRunner h{clock};
    h.msgs.answers = {MsgAnswer::Retry};
    bool unplugged = false;
    h.readEachPass = [&](CloneReader&) {
      if (unplugged) return;
      unplugged = true;
      p.rx.assign(part, 0x0A);
      p.gone = true;
      p.error = true;
    };
    CloneReader reader(p, clock, &image);
    EXPECT_EQ(h.Read(reader), 0) << part;
    EXPECT_EQ(h.msgs.Texts(), (std::vector<std::string>{"Bad Receive Data", "Cannot access communications port"}))
        << part;
  }
}

TEST_F(ReadTest, NoticeWithoutTheReceiveBitReadsNothing) {
  HeadlessObserver observer(host.msgs);
  CloneReader reader(port, clock, &image);
  reader.Open(observer);
  port.rx.assign(10, 0x42);
  reader.OnCommNotify(CN_EVENT);
  EXPECT_EQ(port.rx.size(), 10u);
  reader.OnCommNotify(CN_RECEIVE);
  EXPECT_TRUE(port.rx.empty());
  EXPECT_EQ(reader.State(), CloneReader::kStateEcho);
}

TEST_F(ReadTest, CancelInTheMiddleOfBlock5EndsWithoutAMessage) {
  SendRadio radio(port, StreamOf(source));
  radio.silentAfter = 1000;
  host.readEachPass = [](CloneReader& d) {
    if (d.Total() >= 1000) d.Cancel();
  };
  EXPECT_EQ(Read(), 0);
  EXPECT_TRUE(host.msgs.shown.empty());
  EXPECT_FALSE(port.notify);
}

TEST_F(ReadTest, PortRefusingNoticesFailsTheRead) {
  SendRadio radio(port, StreamOf(source));
  port.notifyEnablesLeft = 0;
  EXPECT_EQ(Read(), 0);
  ASSERT_EQ(host.msgs.shown.size(), 1u);
  EXPECT_EQ(host.msgs.shown[0].text, "Cannot access communications port");
  EXPECT_EQ(host.msgs.shown[0].caption, DefaultCaption);
  EXPECT_EQ(host.msgs.shown[0].buttons, MsgButtons::Ok);
}

TEST_F(ReadTest, RetryWhoseNoticesCannotBeRestoredFailsTheRead) {
  SendRadio radio(port, StreamOf(source));
  radio.badEchoAtBlock = 4;
  port.notifyEnablesLeft = 1;
  host.msgs.answers = {MsgAnswer::Retry};
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(host.msgs.Texts(),
            (std::vector<std::string>{"Acknowledge Error", "Cannot access communications port"}));
}

}  // namespace

namespace {

// Bytes from the radio are outside input: whatever arrives, in whatever
// pieces, with line errors and ticks in between, the read stays inside its
// buffers and its states, and always ends when cancelled.  The radio here
// sends a real stream that is now and then damaged (bytes changed, lost or
// doubled, echoes garbled, checksums wrong) so every state is reached.
TEST(ReadHostileInput, DamagedStreamsNeverLeadOutsideTheStateMachine) {
  const FT50DATA source = PatternImage(9);
  const std::vector<unsigned char> stream = StreamOf(source);
  int maxState = 0;
  int successes = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    FakeClock clock;
    ScriptedPort port{clock};
    ScriptedMessages msgs;
    for (int i = 0; i < 1000; ++i) msgs.answers.push_back(MsgAnswer::Retry);
    HeadlessObserver observer(msgs);
    FT50DATA image{};
    CloneReader reader(port, clock, &image);
    std::uint32_t x = seed;
    auto rnd = [&x](unsigned n) {
      x = x * 1664525u + 1013904223u;
      return (x >> 8) % n;
    };
    std::size_t pos = 0;
    int block = 0;
    bool clean = false;  // this attempt goes through undamaged
    port.onNotifyOn = [&] {
      pos = 0;
      block = 0;
      clean = rnd(3) == 0;
    };
    port.onByte = [&](unsigned char c) {
      port.rx.push_back(clean || rnd(10) ? c : static_cast<unsigned char>(rnd(256)));
      if (c == CLONE_ACK && block < CLONE_NUM_BLOCKS) ++block;
      if (block == CLONE_NUM_BLOCKS) {
        port.rx.push_back(static_cast<unsigned char>(SumOf(stream) + (clean || rnd(2) ? 0 : 1 + rnd(255))));
        block = CLONE_NUM_BLOCKS + 1;
      }
    };
    reader.Open(observer);
    for (int step = 0; step < 3000 && !reader.Ended(); ++step) {
      const unsigned r = rnd(100);
      if (r < 80 && block < CLONE_NUM_BLOCKS) {
        const std::size_t end = static_cast<std::size_t>(BlockOffset[block] + BlockSize[block]);
        for (unsigned n = rnd(64); n > 0 && pos < end; --n) {
          const unsigned m = clean ? 3 : rnd(400);
          if (m == 0) continue;                                     // lost
          if (m == 1) port.rx.push_back(stream[pos]);               // doubled
          port.rx.push_back(m == 2 ? static_cast<unsigned char>(rnd(256)) : stream[pos]);
          ++pos;
        }
        reader.OnCommNotify(CN_RECEIVE);
      } else if (r < 95) {
        reader.OnTimer();
      } else if (r < 97 && !clean) {
        port.error = true;
        reader.OnCommNotify(CN_RECEIVE | CN_EVENT);
      } else if (!clean) {
        port.rx.insert(port.rx.end(), rnd(3000), static_cast<unsigned char>(rnd(256)));
        reader.OnCommNotify(CN_RECEIVE);
      }
      ASSERT_GE(reader.State(), 0);
      ASSERT_LE(reader.State(), CloneReader::kStateChecksum);
      ASSERT_LE(reader.Total(), CLONE_STREAM_SIZE);
      maxState = std::max(maxState, reader.State());
    }
    if (reader.Ended() && reader.Result() == 0 && clean) {
      ++successes;
      EXPECT_TRUE(image == source);
    }
    if (!reader.Ended()) reader.Cancel();
    EXPECT_TRUE(reader.Ended());
  }
  EXPECT_EQ(maxState, CloneReader::kStateChecksum);
  EXPECT_GT(successes, 0);
}

}  // namespace
