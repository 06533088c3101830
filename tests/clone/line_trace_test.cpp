// The line trace: what it writes for each kind of event, that it passes
// every call through unchanged, and that a trace it cannot write is told
// without changing the transfer's result.
#include "clone/line_trace.h"

#include <gtest/gtest.h>

#include "common/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "clone_fakes.h"

namespace fs = std::filesystem;

namespace {

// Drives the wrapper over a scripted port and compares the whole text at the end, so spacing and
// order of the lines count as much as their content.
TEST(LineTraceTest, RecordsEveryCallWithItsTimeAndPassesItThrough) {
  FakeClock clock;
  ScriptedPort inner(clock);
  LineTrace trace;
  TracePort port(inner, clock, trace);

  inner.rx = {0x10, 0x20, 0x30};
  unsigned char buf[2];
  // The buffer holds two of the three bytes waiting; 0x30 stays queued for the read after the
  // pause.
  EXPECT_EQ(port.Read(buf, 2), 2);
  EXPECT_EQ(buf[0], 0x10);
  clock.SleepMs(12);
  // 18 bytes are two more than fit on a trace line, so the text shows 16 and then 2 under the same
  // time. The port below still gets a single write.
  std::vector<unsigned char> block(18);
  for (int i = 0; i < 18; ++i) block[i] = static_cast<unsigned char>(i);
  EXPECT_EQ(port.Write(block.data(), 18), 18);
  EXPECT_EQ(inner.Writes().size(), 1u);
  EXPECT_EQ(port.Read(buf, 2), 1);
  EXPECT_EQ(port.Read(buf, 2), 0);  // nothing: nothing recorded
  inner.error = true;
  // Taking the error clears it. Only the call that returns true is recorded, so the text has one
  // line for two calls.
  EXPECT_TRUE(port.TakeError());
  EXPECT_FALSE(port.TakeError());
  port.Drain();
  port.Flush(CommPort::Transmit);
  port.Flush(CommPort::Receive);
  EXPECT_TRUE(inner.rx.empty());

  EXPECT_EQ(trace.Text(),
            "# Quorlin clone line trace\n"
            "# milliseconds since the transfer began, what happened, the bytes in hexadecimal\n"
            "       0 received 10 20\n"
            "      12 sent     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
            "      12 sent     10 11\n"
            "      12 received 30\n"
            "      12 receive error\n"
            "      12 written bytes left for the line\n"
            "      12 transmit queue discarded\n"
            "      12 receive queue discarded\n");
}

// Three runs: a trace that can be written, one whose folder does not exist, and one with no path.
// Each time the callback's own result must come back; in the last, 7 proves that it was handed the
// inner port and not a wrapper.
TEST(LineTraceTest, ATraceThatCannotBeWrittenIsToldAndTheResultStands) {
  FakeClock clock;
  ScriptedPort inner(clock);
  Settings settings;
  MapProfile profile;
  DocState doc;
  CloneEnv env{inner, clock, settings, profile, doc};
  ScriptedMessages messages;

  TempDir tmp;
  const fs::path& dir = tmp.path();
  const std::string good = (dir / "line.txt").string();
  // The callback has to use e.port, not inner: only calls made through the port it is handed reach
  // the trace.
  const int ok = RunTraced(env, good, messages, [](CloneEnv& e) {
    const unsigned char ack = 0x06;
    e.port.Write(&ack, 1);
    return 1;
  });
  EXPECT_EQ(ok, 1);
  EXPECT_TRUE(messages.shown.empty());
  std::string text;
  {
    std::ifstream in(good);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_NE(text.find(" sent     06\n"), std::string::npos) << text;
  // No partial file may be left beside the finished trace.
  EXPECT_FALSE(fs::exists(good + ".part"));

  const std::string bad = (dir / "no-such-folder" / "line.txt").string();
  EXPECT_EQ(RunTraced(env, bad, messages, [](CloneEnv&) { return 0; }), 0);
  ASSERT_EQ(messages.shown.size(), 1u);
  // rfind with position 0 tests for a prefix, so whatever follows the path's line break is left
  // unchecked.
  EXPECT_EQ(messages.shown[0].text.rfind("The trace of the line could not be written:\n" + bad + "\n", 0), 0u);
  EXPECT_EQ(messages.shown[0].caption, "Quorlin");
  // Without a trace file the transfer runs on the port itself.
  EXPECT_EQ(RunTraced(env, "", messages, [&](CloneEnv& e) { return &e.port == &inner ? 7 : 0; }), 7);
}

}  // namespace
