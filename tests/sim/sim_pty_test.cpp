// The clone read and write against the simulated radio on a real
// pseudo-terminal, in-process: the radio works the master side on a thread,
// the clone dialogs run headless on the slave side.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "forms/dlg_read_ft50.h"
#include "forms/dlg_write_ft50.h"
#include "forms/transfers.h"
#include "clone/headless.h"
#include "common/headless_host.h"
#include "radio/factory.h"
#include "sim/pty_radio.h"
#include "sim/tty_port.h"

namespace {

// Real time, running ten times faster: the write's 111 pauses of 60 ms and
// the timeouts cost a tenth of their length.
class FastClock : public MsClock {
 public:
  // NowMs and SleepMs must use the same factor, or pauses and timeouts would no longer keep their
  // proportion to each other.
  static constexpr int kFactor = 10;
  // One real millisecond counts as 1000 * 10 / 1000 = 10. Multiplying before dividing keeps steps
  // of 0.1 ms real time visible. The cast to 32 bits wraps, so only differences between two
  // readings mean anything.
  std::uint32_t NowMs() override {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count() * kFactor / 1000);
  }
  unsigned MinPeriodMs() override { return 1; }
  // A pause of 60 ms sleeps 60 * 1000 / 10 = 6000 microseconds, so 111 of them take about 0.7 s
  // instead of 6.7 s.
  void SleepMs(unsigned ms) override {
    std::this_thread::sleep_for(std::chrono::microseconds(ms * 1000 / kFactor));
  }
};

// Holds nothing: Get finds no value and Set discards what it is given, so no test depends on
// stored settings or leaves any behind.
class MapProfile : public Profile {
 public:
  std::optional<std::string> Get(const std::string&) override { return std::nullopt; }
  void Set(const std::string&, const std::string&) override {}
};

// Every eleventh byte is overwritten with a value made from its position, such as 0xA5 at 0 and
// 0xAE at 11, so the result differs from the plain factory image. Each call builds the same image,
// which lets a test compare against a fresh one.
FT50DATA RadioImage() {
  FT50DATA img = FT50FactoryImage;
  for (int k = 0; k < FT50_IMAGE_SIZE; k += 11) img.bytes()[k] = static_cast<unsigned char>(k ^ 0xA5);
  return img;
}

// Members are initialised in the order they are declared, so clock must stay above host, and env
// below the five objects it is built from.
class PtyTest : public ::testing::Test {
 protected:
  // The radio has to be opened first, because that supplies the device path for the port, and it
  // starts only once both ends are open. A failed ASSERT here leaves this helper but not the
  // calling test.
  void StartRadio(ft50sim::Mode mode, const ft50sim::Faults& faults = {}) {
    ft50sim::Config c;
    c.mode = mode;
    c.image = RadioImage();
    c.faults = faults;
    ft50sim::RunOptions run;
    run.start = ft50sim::StartWhen::AfterStart;
    run.startDelayMs = 100;
    radio = std::make_unique<ft50sim::PtyRadio>(c, run);
    std::string error;
    ASSERT_TRUE(radio->Open(&error)) << error;
    ASSERT_TRUE(port.Open(radio->DevicePath(), &error)) << error;
    radio->Start();
  }
  // This also runs after a failed assertion, and radio is still null if StartRadio was not
  // reached. Stopping here ends the radio's work before the fixture's members are destroyed.
  void TearDown() override {
    if (radio) radio->Stop();
  }

  FastClock clock;
  HeadlessHost host{clock};
  ft50sim::TtyCommPort port;
  Settings settings;
  MapProfile profile;
  DocState doc;
  CloneEnv env{port, clock, settings, profile, doc};
  std::unique_ptr<ft50sim::PtyRadio> radio;
};

TEST_F(PtyTest, ReadReceivesTheRadiosImage) {
  StartRadio(ft50sim::Mode::Send);
  FT50DATA image{};
  ASSERT_EQ(ReadFT50(host, env, &image), 1) << (host.msgs.shown.empty() ? "" : host.msgs.shown[0].text);
  EXPECT_TRUE(image == RadioImage());
  EXPECT_TRUE(host.msgs.Texts().empty());
}

TEST_F(PtyTest, ReadRefusesAWrongChecksum) {
  ft50sim::Faults f;
  f.wrongChecksum = true;
  StartRadio(ft50sim::Mode::Send, f);
  FT50DATA image{};
  // Nobody is there to press a button, so the answer to the error message must be queued before
  // the read begins.
  host.msgs.answers = {MsgAnswer::Cancel};
  EXPECT_EQ(ReadFT50(host, env, &image), 0);
  EXPECT_EQ(host.msgs.Texts(), std::vector<std::string>{"Cksum Error"});
}

TEST_F(PtyTest, WriteDeliversTheImageAndTheRadioAcceptsIt) {
  StartRadio(ft50sim::Mode::Load);
  settings.bUseTemplate = 0;
  const FT50DATA image = RadioImage();
  ASSERT_EQ(WriteFT50(host, env, &image), 1) << (host.msgs.shown.empty() ? "" : host.msgs.shown[0].text);
  EXPECT_EQ(host.doneRuns, 1);
  ft50sim::Transfer t;
  // The radio sends no answer to the checksum, so WriteFT50 can return before the radio's thread
  // has judged the transfer. The result must be waited for.
  ASSERT_TRUE(radio->WaitTransfer(&t, 2000));
  EXPECT_EQ(t.outcome, ft50sim::Outcome::Received) << t.note;
  EXPECT_TRUE(ft50sim::ImageFromStream(t.stream) == image);
}

TEST_F(PtyTest, WriteStopsWhenTheRadioRefusesABlock) {
  ft50sim::Faults f;
  f.nakBlock = 4;
  StartRadio(ft50sim::Mode::Load, f);
  settings.bUseTemplate = 0;
  const FT50DATA image = RadioImage();
  EXPECT_EQ(WriteFT50(host, env, &image), 0);
  EXPECT_EQ(host.msgs.Texts(), std::vector<std::string>{"FT-50 response was Negative Acknowledge"});
  EXPECT_EQ(host.doneRuns, 0);
}

TEST_F(PtyTest, ChangedByteOnTheLineIsTheRadiosCerrNotTheComputers) {
  ft50sim::Faults f;
  f.corruptAt = 2500;
  StartRadio(ft50sim::Mode::Load, f);
  settings.bUseTemplate = 0;
  const FT50DATA image = RadioImage();
  // Echoes are counted, not compared: the computer sees a good write.
  EXPECT_EQ(WriteFT50(host, env, &image), 1);
  ft50sim::Transfer t;
  ASSERT_TRUE(radio->WaitTransfer(&t, 2000));
  EXPECT_EQ(t.outcome, ft50sim::Outcome::ChecksumError);
}

}  // namespace
