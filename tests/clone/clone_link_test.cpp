// The pieces under the transfers: the block table and checksum, the
// millisecond pause and the loop calibration, and the progress figures.
#include <gtest/gtest.h>

#include <deque>
#include <numeric>

#include "clone/progress.h"
#include "clone/timing.h"
#include "clone/wire.h"
#include "clone_fakes.h"

namespace {

TEST(Wire, BlocksFollowEachOtherAndCoverTheStream) {
  int next = 0;
  for (int b = 0; b < CLONE_NUM_BLOCKS; ++b) {
    EXPECT_EQ(BlockOffset[b], next) << b;
    next += BlockSize[b];
  }
  EXPECT_EQ(next, CLONE_STREAM_SIZE);
}

TEST(Wire, CalcCksumSumsOneBlockInEightBits) {
  std::vector<unsigned char> data(2000, 0xFF);
  data[10] = 0x55;  // just past block 0: must not count there
  EXPECT_EQ(CalcCksum(data.data(), 0), static_cast<unsigned char>(10 * 0xFF));
  EXPECT_EQ(CalcCksum(data.data(), 5), static_cast<unsigned char>(0x55 + 1775 * 0xFF));
  EXPECT_EQ(CalcCksum(data.data(), 7), 0);
  EXPECT_EQ(CalcCksum(data.data(), -1), 0);
}

// DelayMilliSecs on a clock that only moves when looked at or slept on.
TEST(DelayMilliSecs, WaitsPastTheRequestMostlyAsleep) {
  struct Case {
    unsigned long ms;
    unsigned minPeriod;
    double atLeast;
  };
  for (const Case c : {Case{0, 1, 1}, Case{3, 1, 3}, Case{60, 1, 60}, Case{0, 5, 5}, Case{2, 5, 5}}) {
    FakeClock clock;
    clock.minPeriod = c.minPeriod;
    const std::uint64_t start = clock.us;
    DelayMilliSecs(clock, c.ms);
    const double waited = (clock.us - start) / 1000.0;
    EXPECT_GT(waited, c.atLeast) << c.ms;
    EXPECT_LT(waited, c.atLeast + 2) << c.ms;
    // The last millisecond at most is spent spinning.
    EXPECT_GE(clock.slept / 1000.0, c.atLeast - 1) << c.ms;
  }
}

TEST(DelayMilliSecs, RestartsWhenTheCounterWraps) {
  class WrapClock : public MsClock {
   public:
    std::deque<std::uint32_t> readings = {0xFFFFFFFE, 0xFFFFFFFF, 2, 3, 4, 5, 6, 7, 8};
    int looks = 0;
    std::uint32_t NowMs() override {
      ++looks;
      const std::uint32_t r = readings.front();
      if (readings.size() > 1) readings.pop_front();
      return r;
    }
    unsigned MinPeriodMs() override { return 1; }
    void SleepMs(unsigned) override {}
  } clock;
  DelayMilliSecs(clock, 3);
  // Start 0xFFFFFFFE, wrap to 2 (new start), done at 6.
  EXPECT_EQ(clock.looks, 7);
}

class ScriptTicks : public TickSource {
 public:
  explicit ScriptTicks(std::deque<std::uint32_t> r) : readings(std::move(r)) {}
  std::deque<std::uint32_t> readings;
  std::uint32_t GetTickCount() override {
    const std::uint32_t r = readings.front();
    if (readings.size() > 1) readings.pop_front();
    return r;
  }
};

TEST(Calibrate, DoublesThePassUntilItLastsOneTick) {
  // Passes of 10000 (10 ms), 20000 (30 ms) and 40000 (70 ms) iterations,
  // each started on a fresh tick.
  ScriptTicks ticks({0, 10, 20, 30, 60, 70, 140});
  EXPECT_EQ(Calibrate(ticks), 40000u / 70u);
}

TEST(Calibrate, SlowMachineEndsAfterOnePass) {
  ScriptTicks slow({0, 0, 0, 5, 5 + 600000});
  EXPECT_EQ(Calibrate(slow), 0u);
  ScriptTicks oneTick({7, 62, 117});
  EXPECT_EQ(Calibrate(oneTick), 10000u / 55u);
}

TEST(Calibrate, MeasuresThisMachine) {
  EXPECT_GT(Calibrate(), 0u);
}

// The progress figures for a bar 300 by 22 pixels: 298 of fill at 100 %.
class PcBarTest : public ::testing::Test, public PcBarWindow {
 protected:
  void PcBarClientSize(int& w, int& h) override {
    w = width;
    h = height;
  }
  void PcBarRepaint() override { ++repaints; }
  int width = 300;
  int height = 22;
  int repaints = 0;
  PcBar bar;
};

TEST_F(PcBarTest, PercentAndFillRoundToTheNearest) {
  bar.PcBarInit(this, CLONE_STREAM_SIZE);
  EXPECT_EQ(repaints, 0);
  struct Case {
    long done;
    int percent;
    int fill;
  };
  for (const Case c : {Case{0, 0, 0}, Case{18, 0, 0}, Case{19, 1, 3}, Case{1861, 50, 149}, Case{3722, 100, 298},
                       Case{5000, 100, 298}}) {
    bar.PcBarNewDone(c.done);
    EXPECT_EQ(bar.Percent(), c.percent) << c.done;
    EXPECT_EQ(bar.Fill(), c.fill) << c.done;
    EXPECT_EQ(bar.Text(), std::to_string(c.percent) + "%");
  }
}

TEST_F(PcBarTest, RepaintsOnlyWhenTheShownFiguresChange) {
  bar.PcBarInit(this, CLONE_STREAM_SIZE);
  bar.PcBarNewDone(0);
  bar.PcBarNewDone(18);
  EXPECT_EQ(repaints, 0);
  bar.PcBarNewDone(19);
  bar.PcBarNewDone(20);
  EXPECT_EQ(repaints, 1);
  bar.PcBarNewDone(0);
  EXPECT_EQ(repaints, 2);
  bar.PcBarClose();
  bar.PcBarNewDone(3000);  // a closed bar asks for nothing
  EXPECT_EQ(repaints, 2);
}

TEST_F(PcBarTest, OutlineAndInnerAreaFollowTheClientSize) {
  bar.PcBarInit(this, 100);
  EXPECT_EQ(bar.InnerWidth(), 298);
  EXPECT_EQ(bar.InnerHeight(), 20);
  EXPECT_EQ(bar.MaxFill(), 298);
  const PcBarPoint* o = bar.Outline();
  const int want[5][2] = {{0, 0}, {299, 0}, {299, 21}, {0, 21}, {0, 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(o[i].x, want[i][0]);
    EXPECT_EQ(o[i].y, want[i][1]);
  }
  EXPECT_TRUE(bar.HasPicture());
  width = 2;  // no room inside: only the outline is drawn
  bar.PcBarInit(this, 100);
  EXPECT_FALSE(bar.HasPicture());
  bar.PcBarNewDone(100);
  EXPECT_EQ(bar.Percent(), 100);
  EXPECT_EQ(bar.Fill(), 0);
}

TEST_F(PcBarTest, ZeroTotalShowsNothingInsteadOfDividing) {
  bar.PcBarInit(this, 0);
  bar.PcBarNewDone(10);
  EXPECT_EQ(bar.Percent(), 0);
}

}  // namespace
