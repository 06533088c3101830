// "Read FT-50" as the Radio menu runs it: the dialog over the read's
// machine, its buttons, its focus, its timer and its help, against a
// scripted radio on the headless host.  The protocol itself is tested with
// the machine alone.
#include <gtest/gtest.h>

#include "clone/comm_notify.h"
#include "transfer_rig.h"

namespace {

class DlgReadTest : public ::testing::Test, public CloneRig {
 protected:
  FT50DATA source = PatternImage(1);
  FT50DATA image{};
};

TEST_F(DlgReadTest, TheMenusReadFillsTheImageAndRepaintsTheBarAsItGrows) {
  SendRadio radio(port, StreamOf(source));
  ASSERT_EQ(ReadFT50(host, env, &image), 1);
  EXPECT_TRUE(image == source);
  EXPECT_EQ(host.readRuns, 1);
  EXPECT_TRUE(host.msgs.shown.empty());
  ASSERT_FALSE(host.repaintPercents.empty());
  EXPECT_EQ(host.repaintPercents.back(), 100);
}

TEST_F(DlgReadTest, CancelIsFocusedAndEndsTheWaitForARadioThatNeverStarts) {
  MemoryView view(host.msgs);
  DlgReadFT50 dlg(port, clock, &image);
  dlg.OnInit(view);
  for (int i = 0; i < 200; ++i) dlg.OnTimer(CLONE_TIMER_ID);
  EXPECT_FALSE(view.Ended());
  EXPECT_EQ(view.GetFocus(), IDCANCEL);
  EXPECT_TRUE(view.TimerRunning(CLONE_TIMER_ID));
  dlg.OnCommand(IDCANCEL);
  EXPECT_TRUE(view.Ended());
  EXPECT_EQ(view.Result(), -1);
  EXPECT_TRUE(host.msgs.shown.empty());
  EXPECT_FALSE(view.TimerRunning(CLONE_TIMER_ID));
}

TEST_F(DlgReadTest, CancelWhileBlocksMoveEndsWithoutAMessage) {
  SendRadio radio(port, StreamOf(source));
  radio.silentAfter = 1000;
  host.readEachPass = [](DlgReadFT50& d, MemoryView&) {
    if (d.Total() >= 1000) d.OnCommand(IDCANCEL);
  };
  EXPECT_EQ(ReadFT50(host, env, &image), 0);
  EXPECT_TRUE(host.msgs.shown.empty());
  EXPECT_FALSE(port.notify);
}

TEST_F(DlgReadTest, HelpOpensTheReadTopic) {
  MemoryView view(host.msgs);
  std::vector<int> topics;
  view.onHelp = [&](int c) { topics.push_back(c); };
  DlgReadFT50 dlg(port, clock, &image);
  dlg.OnInit(view);
  dlg.OnCommand(IDHELP);
  EXPECT_EQ(topics, std::vector<int>{102});
  EXPECT_FALSE(view.Ended());
}

}  // namespace
