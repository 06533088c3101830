// The read and write machines driven without any dialog, as the command line
// drives them: what they tell their observer (steps, timer, progress,
// messages, result) and what goes over the line.
#include <gtest/gtest.h>

#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "clone/comm_notify.h"
#include "clone_fakes.h"

namespace {

// Records what a transfer shows.
class RecordingObserver : public HeadlessObserver {
 public:
  // The callback captures this, so the observer must not be copied or moved: the copy's callback
  // would go on counting in the original.
  explicit RecordingObserver(ScriptedMessages& m) : HeadlessObserver(m) {
    onRepaint = [this] { ++repaints; };
  }
  void TransferSteps(const char* h, const char* const* steps, int count) override {
    heading = h;
    // The texts are copied into strings, so they can be checked after the caller's array is gone.
    // The parameter hides the member of the same name, hence this->.
    for (int i = 0; i < count; ++i) this->steps.push_back(steps[i]);
  }
  void TransferIdle(bool idle) override { idles.push_back(idle); }
  void TransferEnded(int result) override {
    // The base class must still receive the result, since this override takes the place of its
    // handling.
    HeadlessObserver::TransferEnded(result);
    results.push_back(result);
  }
  std::string heading;
  std::vector<std::string> steps;
  std::vector<bool> idles;
  std::vector<int> results;
  int repaints = 0;
};

// The order of the members matters: port is built from clock and observer from msgs, so each must
// come after what it uses.
struct MachineRig {
  FakeClock clock;
  ScriptedPort port{clock};
  ScriptedMessages msgs;
  RecordingObserver observer{msgs};
  FT50DATA image{};
};

TEST(ReadMachine, ReceivesTheImageAndTellsStepsProgressAndResult) {
  MachineRig r;
  const FT50DATA source = PatternImage(3);
  SendRadio radio(r.port, StreamOf(source));
  CloneReader reader(r.port, r.clock, &r.image);
  ASSERT_EQ(RunHeadless(reader, r.observer, r.clock), 0);
  EXPECT_EQ(r.observer.heading, CloneReader::kHeading);
  ASSERT_EQ(r.observer.steps.size(), 4u);
  EXPECT_EQ(r.observer.steps.back(), "4. Press the FT-50 PTT key.");
  EXPECT_EQ(r.observer.results, std::vector<int>{0});
  EXPECT_GT(r.observer.repaints, 0);
  EXPECT_EQ(reader.Bar().Done(), CLONE_STREAM_SIZE);
  EXPECT_EQ(reader.Bar().Percent(), 100);
  // The comparison goes block by block, with the same offset in both images, and covers only the
  // five blocks listed.
  for (int b : {0, 3, 4, 5, 6})
    EXPECT_EQ(0, std::memcmp(r.image.bytes() + BlockReadImageOffset[b], source.bytes() + BlockReadImageOffset[b],
                             static_cast<std::size_t>(BlockSize[b])))
        << "block " << b;
  EXPECT_TRUE(r.msgs.shown.empty());
}

TEST(ReadMachine, CancelStopsTheTimerAndTheNoticesWithoutAMessage) {
  MachineRig r;
  CloneReader reader(r.port, r.clock, &r.image);
  // Opened directly instead of through RunHeadless, so the transfer stays in its opening state
  // until the test cancels it.
  reader.Open(r.observer);
  EXPECT_TRUE(r.observer.TimerRunning());
  EXPECT_TRUE(r.port.notify);
  reader.Cancel();
  EXPECT_FALSE(r.observer.TimerRunning());
  EXPECT_FALSE(r.port.notify);
  EXPECT_EQ(r.observer.results, std::vector<int>{-1});
  EXPECT_TRUE(r.msgs.shown.empty());
  // Nothing reaches an ended transfer.
  reader.Close();
  // Closing after the cancel must not report a second result.
  EXPECT_EQ(r.observer.results.size(), 1u);
}

TEST(ReadMachine, PortThatRefusesItsNoticesEndsTheReadAtOnce) {
  MachineRig r;
  // No enabling of the notices is allowed, so the first attempt fails and the read ends with -1
  // and one message.
  r.port.notifyEnablesLeft = 0;
  CloneReader reader(r.port, r.clock, &r.image);
  EXPECT_EQ(RunHeadless(reader, r.observer, r.clock), -1);
  EXPECT_EQ(r.msgs.Texts(), std::vector<std::string>{kCannotAccessPort});
}

TEST(WriteMachine, StartSendsTheImageWithControlsOffUntilTheEnd) {
  MachineRig r;
  LoadRadio radio(r.port);
  const FT50DATA source = PatternImage(5);
  // The writer takes a pointer to an image it may change, so source is kept apart for the
  // comparison at the end.
  FT50DATA copy = source;
  CloneWriter writer(r.port, r.clock, &copy);
  HeadlessOptions o;
  // Opening alone does not send anything; the writer waits for Start, which can be called only
  // once RunHeadless has opened it.
  o.afterOpen = [&] { writer.Start(false, ""); };
  ASSERT_EQ(RunHeadless(writer, r.observer, r.clock, o), 0);
  EXPECT_EQ(r.observer.steps.size(), 6u);
  // A single false: the controls go off at the start and are not switched on again, even on
  // success.
  EXPECT_EQ(r.observer.idles, std::vector<bool>{false});
  EXPECT_TRUE(radio.ChecksumOk());
  EXPECT_EQ(0, std::memcmp(radio.Image().bytes(), source.bytes(), 10));
}

TEST(WriteMachine, StartWithoutATemplateFileSaysSoAndStaysIdle) {
  MachineRig r;
  CloneWriter writer(r.port, r.clock, &r.image);
  writer.Open(r.observer);
  // A template is asked for with an empty path. The writer refuses before sending a byte and stays
  // open instead of ending.
  writer.Start(true, "");
  EXPECT_EQ(writer.State(), CloneWriter::kIdle);
  EXPECT_FALSE(writer.Ended());
  EXPECT_EQ(r.msgs.Texts(), std::vector<std::string>{CloneWriter::kNoTemplate});
  EXPECT_TRUE(r.port.Writes().empty());
}

TEST(CommNotify, StopWithoutTextStopsAndReportsRetry) {
  MachineRig r;
  PcBar bar;
  ASSERT_EQ(StartCommNotify(r.observer, r.port, bar), 1);
  EXPECT_TRUE(r.observer.TimerRunning());
  EXPECT_TRUE(r.port.notify);
  EXPECT_EQ(StopCommNotify(r.observer, r.port, nullptr, 0), 1);
  EXPECT_FALSE(r.observer.TimerRunning());
  EXPECT_FALSE(r.port.notify);
  EXPECT_TRUE(r.msgs.shown.empty());
  // The notices are already off here, and stopping again still works. With a text and a last
  // argument of 0, the message has OK alone and the result is 0.
  EXPECT_EQ(StopCommNotify(r.observer, r.port, "Text", 0), 0);
  EXPECT_EQ(r.msgs.shown.back().buttons, MsgButtons::Ok);
}

}  // namespace
