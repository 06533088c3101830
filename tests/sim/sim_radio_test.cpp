// The simulated radio's side of the clone stream, without a line: what it
// sends, when, and how it answers, cleanly and with each fault.
#include "sim/sim_radio.h"

#include <gtest/gtest.h>

#include "radio/factory.h"

namespace {

using ft50sim::Config;
using ft50sim::Mode;
using ft50sim::Outcome;
using ft50sim::RadioCore;
using ft50sim::Transfer;
using Bytes = std::vector<unsigned char>;

// A time in milliseconds far past anything the tests schedule, so TakeDue(kLater) hands over all
// that the radio can send without further input.
constexpr double kLater = 1e9;

// Every seventh byte gets the low eight bits of 13 times its position, such as 91 at 7 and 17 at
// 21 (273 - 256). Calls give equal images, so tests may rebuild it for comparison.
FT50DATA TestImage() {
  FT50DATA img = FT50FactoryImage;
  for (int k = 0; k < FT50_IMAGE_SIZE; k += 7) img.bytes()[k] = static_cast<unsigned char>(k * 13);
  return img;
}

Config SendConfig() {
  Config c;
  c.mode = Mode::Send;
  c.image = TestImage();
  return c;
}

Config LoadConfig() {
  Config c;
  c.mode = Mode::Load;
  return c;
}

void Ack(RadioCore& r) {
  const unsigned char ack = ft50sim::kAck;
  r.OnBytesFromComputer(&ack, 1, 0);
}

// Plays the computer of a read: takes each block, acknowledges it and skips
// the echo.  Returns everything the radio sent besides the echoes.
Bytes ReadAll(RadioCore& r) {
  Bytes got;
  r.Press(0);
  for (int b = 0; b < ft50sim::kBlocks; ++b) {
    Bytes due = r.TakeDue(kLater);
    if (b > 0) {
      EXPECT_FALSE(due.empty());
      // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a value.
      // Without this return, front() would be called on an empty vector.
      if (due.empty()) return got;
      EXPECT_EQ(due.front(), ft50sim::kAck) << "echo of the acknowledgement";
      due.erase(due.begin());
    }
    got.insert(got.end(), due.begin(), due.end());
    Ack(r);
  }
  Bytes tail = r.TakeDue(kLater);  // the last echo and the checksum
  got.insert(got.end(), tail.begin() + 1, tail.end());
  return got;
}

// Plays the computer of a write: sends each block, returns what came back
// after it (echo and answer).
std::vector<Bytes> WriteAll(RadioCore& r, const Bytes& stream, unsigned char checksum) {
  std::vector<Bytes> answers;
  for (int b = 0; b < ft50sim::kBlocks; ++b) {
    r.OnBytesFromComputer(stream.data() + ft50sim::kBlockOffset[b], ft50sim::kBlockSize[b], 0);
    answers.push_back(r.TakeDue(kLater));
  }
  r.OnBytesFromComputer(&checksum, 1, 0);
  answers.push_back(r.TakeDue(kLater));
  return answers;
}

TEST(SimStreamTest, ImageGoesOutAsTheSevenBlocksAndComesBack) {
  const FT50DATA img = TestImage();
  const Bytes s = ft50sim::StreamFromImage(img);
  ASSERT_EQ(s.size(), 3722u);
  EXPECT_EQ(s[10], img.bytes()[1802]);   // block 1
  EXPECT_EQ(s[26], img.bytes()[1820]);   // block 2
  EXPECT_EQ(s[138], img.bytes()[10]);    // block 3
  // Stream positions 138 and 3721 both lie 128 above their image positions. That is the 16 + 112
  // bytes of blocks 1 and 2, which go out ahead of their place in the image.
  EXPECT_EQ(s[3721], img.bytes()[3593]);
  EXPECT_TRUE(ft50sim::ImageFromStream(s) == img);
}

TEST(SimSendTest, EachBlockWaitsForTheAcknowledgementOfTheOneBefore) {
  RadioCore r(SendConfig());
  r.Press(0);
  EXPECT_EQ(r.TakeDue(kLater).size(), 10u);
  // TakeDue removes what it returns, so an empty second call shows that the radio is waiting and
  // not sending on.
  EXPECT_TRUE(r.TakeDue(kLater).empty());
  const unsigned char other = 0x15;
  r.OnBytesFromComputer(&other, 1, 0);  // not an acknowledgement: only its echo
  EXPECT_EQ(r.TakeDue(kLater), Bytes{0x15});
  Ack(r);
  EXPECT_EQ(r.TakeDue(kLater).size(), 1u + 16u);
}

TEST(SimSendTest, CleanReadGivesTheStreamAndItsChecksum) {
  RadioCore r(SendConfig());
  const Bytes got = ReadAll(r);
  Bytes want = ft50sim::StreamFromImage(TestImage());
  // The argument is evaluated before the byte is appended, so the checksum covers the 3722 stream
  // bytes and not itself.
  want.push_back(ft50sim::StreamChecksum(want));
  EXPECT_EQ(got, want);
  Transfer t;
  ASSERT_TRUE(r.TakeFinished(&t));
  EXPECT_EQ(t.outcome, Outcome::Sent);
}

TEST(SimSendTest, FaultsChangeWhatTheComputerReceives) {
  const Bytes clean = [] {
    Bytes s = ft50sim::StreamFromImage(TestImage());
    s.push_back(ft50sim::StreamChecksum(s));
    return s;
  }();
  struct Case {
    const char* name;
    void (*set)(ft50sim::Faults&);
    std::size_t length;  // bytes received
    int changedAt;       // -1: none
  };
  // Position 3722 is the checksum, right after stream bytes 0 to 3721. In the "corrupt" case only
  // byte 200 may differ, so the radio still sends the checksum of the unspoilt stream and the
  // computer can notice the change.
  const Case cases[] = {
      {"corrupt", [](ft50sim::Faults& f) { f.corruptAt = 200; }, 3723, 200},
      {"wrong checksum", [](ft50sim::Faults& f) { f.wrongChecksum = true; }, 3723, 3722},
      {"checksum value", [](ft50sim::Faults& f) { f.checksumValue = 6; }, 3723, 3722},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Config cfg = SendConfig();
    c.set(cfg.faults);
    RadioCore r(cfg);
    const Bytes got = ReadAll(r);
    ASSERT_EQ(got.size(), c.length);
    for (std::size_t k = 0; k < got.size(); ++k) {
      // The "checksum value" case relies on the clean checksum not being 6. A change to TestImage
      // could break that.
      if (static_cast<int>(k) == c.changedAt)
        EXPECT_NE(got[k], clean[k]);
      else
        ASSERT_EQ(got[k], clean[k]) << k;
    }
  }
  // The table shows only that the checksum changed; this run checks that exactly the configured
  // value is sent.
  Config cfg = SendConfig();
  cfg.faults.checksumValue = 6;
  RadioCore r(cfg);
  EXPECT_EQ(ReadAll(r).back(), 6);
}

TEST(SimSendTest, SilenceAndHangUpStopTheStreamMidBlock) {
  Config cfg = SendConfig();
  cfg.faults.silenceAt = 5;
  RadioCore quiet(cfg);
  quiet.Press(0);
  EXPECT_EQ(quiet.TakeDue(kLater).size(), 5u);
  // Nothing more arrives or leaves, so only the passing of the idle time ends the transfer.
  // TakeFinished has a result to give after that.
  quiet.OnTime(cfg.idleResetMs + 10);
  Transfer t;
  ASSERT_TRUE(quiet.TakeFinished(&t));
  EXPECT_EQ(t.outcome, Outcome::Abandoned);
  // Faults hit the first transfer only: the next one is whole.
  quiet.Press(0);
  EXPECT_EQ(quiet.TakeDue(kLater).size(), 10u);

  cfg.faults = {};
  // Blocks 0 and 1 make up 10 + 16 = 26 bytes, so a hang-up at 30 lets 4 bytes of block 2 through,
  // after the echo of the second acknowledgement.
  cfg.faults.hangupAt = 30;
  RadioCore gone(cfg);
  gone.Press(0);
  gone.TakeDue(kLater);
  Ack(gone);
  gone.TakeDue(kLater);
  Ack(gone);
  EXPECT_EQ(gone.TakeDue(kLater).size(), 1u + 4u);
  EXPECT_TRUE(gone.HungUp());
}

TEST(SimSendTest, BadEchoChangesOnlyTheEcho) {
  Config cfg = SendConfig();
  cfg.faults.badEchoAt = 0;
  RadioCore r(cfg);
  r.Press(0);
  r.TakeDue(kLater);
  Ack(r);
  const Bytes due = r.TakeDue(kLater);
  // One echo and the 16 bytes of block 1, so the radio went on although the echo was wrong.
  ASSERT_EQ(due.size(), 17u);
  EXPECT_NE(due[0], ft50sim::kAck);  // the echo is spoilt, the radio still heard the ack
}

TEST(SimSendTest, PacedBytesTakeElevenBitTimesEach) {
  Config cfg = SendConfig();
  cfg.pace = true;
  RadioCore r(cfg);
  r.Press(100);
  EXPECT_EQ(r.TakeDue(101.0).size(), 0u);
  // Eleven bits at 9600 baud take about 1.146 ms. From a start at 100 the first byte is due at
  // 101.146, so none is there at 101.0, and the fourth is due at 104.583. The extra 0.01 absorbs
  // rounding and is far shorter than a byte.
  EXPECT_EQ(r.TakeDue(100 + 4 * 11000.0 / 9600 + 0.01).size(), 4u);
  EXPECT_NEAR(r.NextEvent(), 100 + 5 * 11000.0 / 9600, 1e-9);
  EXPECT_EQ(r.TakeDue(kLater).size(), 6u);
  // The computer's byte crosses the line before the radio answers it.
  const unsigned char ack = ft50sim::kAck;
  r.OnBytesFromComputer(&ack, 1, 200);
  EXPECT_NEAR(r.NextEvent(), 200 + 11000.0 / 9600, 1e-9);
}

TEST(SimLoadTest, AcknowledgesEachBlockAndChecksTheChecksum) {
  const Bytes stream = ft50sim::StreamFromImage(TestImage());
  const unsigned char sum = ft50sim::StreamChecksum(stream);
  for (bool good : {true, false}) {
    SCOPED_TRACE(good ? "good checksum" : "bad checksum");
    RadioCore r(LoadConfig());
    // The cast wraps 255 to 0, so the bad checksum differs from the good one for every sum.
    const auto answers = WriteAll(r, stream, good ? sum : static_cast<unsigned char>(sum + 1));
    for (int b = 0; b < ft50sim::kBlocks; ++b) {
      Bytes want(stream.begin() + ft50sim::kBlockOffset[b],
                 stream.begin() + ft50sim::kBlockOffset[b] + ft50sim::kBlockSize[b]);
      want.push_back(ft50sim::kAck);
      EXPECT_EQ(answers[b], want) << "block " << b;
    }
    EXPECT_EQ(answers[7].size(), 1u);  // the checksum's echo, no answer
    Transfer t;
    ASSERT_TRUE(r.TakeFinished(&t));
    EXPECT_EQ(t.outcome, good ? Outcome::Received : Outcome::ChecksumError);
    // The received stream is handed over even after a checksum error, so the image can be compared
    // in both cases.
    EXPECT_TRUE(ft50sim::ImageFromStream(t.stream) == TestImage());
  }
}

TEST(SimLoadTest, FaultsChangeHowTheRadioAnswers) {
  const Bytes stream = ft50sim::StreamFromImage(TestImage());
  const unsigned char sum = ft50sim::StreamChecksum(stream);

  Config cfg = LoadConfig();
  // Blocks count from 0, so this refuses the fourth one. The refusal ends the transfer without any
  // call to OnTime, unlike the missing acknowledgement below.
  cfg.faults.nakBlock = 3;
  RadioCore nak(cfg);
  auto answers = WriteAll(nak, stream, sum);
  EXPECT_EQ(answers[3].back(), ft50sim::kNak);
  Transfer t;
  ASSERT_TRUE(nak.TakeFinished(&t));
  EXPECT_EQ(t.outcome, Outcome::Abandoned);

  cfg.faults = {};
  cfg.faults.noAckBlock = 2;
  RadioCore mute(cfg);
  answers = WriteAll(mute, stream, sum);
  EXPECT_EQ(answers[2].size(), 112u);  // the echo only
  // Having withheld its acknowledgement, the radio does not even echo the next block. It stays
  // that way until the idle time has passed.
  EXPECT_TRUE(answers[3].empty());
  mute.OnTime(cfg.idleResetMs + 1);
  ASSERT_TRUE(mute.TakeFinished(&t));
  EXPECT_EQ(t.outcome, Outcome::Abandoned);
  answers = WriteAll(mute, stream, sum);  // the retry goes through
  ASSERT_TRUE(mute.TakeFinished(&t));
  EXPECT_EQ(t.outcome, Outcome::Received);

  cfg.faults = {};
  cfg.faults.corruptAt = 1000;
  RadioCore spoilt(cfg);
  answers = WriteAll(spoilt, stream, sum);
  // Block 5 starts at stream position 170, so byte 1000 of the stream is byte 830 of that block's
  // echo.
  EXPECT_NE(answers[5][1000 - 170], stream[1000]);  // the line changed it, the echo shows it
  ASSERT_TRUE(spoilt.TakeFinished(&t));
  // The checksum sent belongs to the unchanged stream, while the radio adds up what reached it,
  // including the spoilt byte.
  EXPECT_EQ(t.outcome, Outcome::ChecksumError);
}

}  // namespace
