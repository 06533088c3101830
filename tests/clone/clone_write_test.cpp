// The clone write's machine against a scripted radio in load mode, run
// headless as the command line runs it: the template overlay, the send plan
// and its pauses, the closing checksum, and every failure with its message.
#include <gtest/gtest.h>

#include "common/temp_dir.h"

#include <filesystem>

#include "clone_rig.h"
#include "radio/datafile.h"

namespace fs = std::filesystem;

namespace {

// The radio-specific regions as the template overlay must copy them.
const std::vector<std::pair<int, int>> kRegions = {
    {0, 10}, {1802, 16}, {2094, 24}, {2365, 1101}, {1932, 2}, {2118, 1}, {3504, 1}, {3505, 1}};

// True when offset i lies in one of the kRegions. Each range is half open: {1802, 16} covers 1802
// to 1817, and 1818 is outside.
bool InRegion(int i) {
  for (auto [ofs, size] : kRegions)
    if (i >= ofs && i < ofs + size) return true;
  return false;
}

// Fixture of the write tests. SetUp puts one pattern image in a template file and another in the
// edited image, and Overlaid() computes what the radio should end up with. A test changes
// templateFile, useTemplate or the host's hooks before it calls Write(), which reads them at that
// moment.
class WriteTest : public ::testing::Test, public CloneRig {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test goes on with a template file
  // that was not written.
  void SetUp() override {
    templ = PatternImage(7);
    templateFile = (dir / "radio.tpl").string();
    ASSERT_TRUE(WriteTemplate(templateFile, templ));
    edited = PatternImage(3);
  }

  // The expected image, built with the same ApplyFT50Template that has its own byte by byte tests
  // below. The path is passed because a template named usa changes one byte; radio.tpl does not.
  FT50DATA Overlaid(const std::string& tplName = "radio.tpl") const {
    FT50DATA img = edited;
    ApplyFT50Template(&img, &templ, (dir / tplName).string());
    return img;
  }
  // The host sends a copy of the edited image, so edited is still the untouched original when
  // Overlaid() or a comparison needs it afterwards.
  int Write() { return host.Write(port, edited, useTemplate, templateFile); }

  TempDir tmp_;
  // Initialised from tmp_, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  const fs::path dir = tmp_.path();
  FT50DATA templ{};
  FT50DATA edited{};
  std::string templateFile;
  bool useTemplate = true;
};

TEST_F(WriteTest, CleanWriteSendsTheOverlaidImage) {
  LoadRadio radio(port);
  ASSERT_EQ(Write(), 1);
  EXPECT_TRUE(host.msgs.shown.empty());
  EXPECT_TRUE(radio.ChecksumOk());
  EXPECT_EQ(radio.got, StreamOf(Overlaid()));
  // Start reports false once, and a write that succeeds never reports true again; only giving up
  // does that, as the fault tests show.
  EXPECT_TRUE(radio.Image() == Overlaid());
  // Busy while blocks move, then not.
  EXPECT_EQ(host.idles, (std::vector<bool>{false}));
  // The bar is full once the echo of block 6 is in, before the last answer.
  ASSERT_FALSE(host.repaintsDone.empty());
  EXPECT_EQ(host.repaintPercents.back(), 100);
  for (std::size_t i = 1; i < host.repaintPercents.size(); ++i)
    EXPECT_NE(host.repaintPercents[i], host.repaintPercents[i - 1]);  // a repaint only for a change
}

TEST_F(WriteTest, GarbledEchoIsCountedNotCompared) {
  LoadRadio radio(port);
  radio.garbleEcho = true;
  ASSERT_EQ(Write(), 1);
  EXPECT_TRUE(radio.ChecksumOk());
}

// Reads the plan off the port's log. The data goes out in 117 writes: 10, 16, 112, 16 and 16
// bytes, then 111 pieces of 16, then 1776 in one go. The checksum byte is write 117, counting from
// 0.
TEST_F(WriteTest, SendPlanPausesBeforeEachBlockAndEndsWithTheDrainedChecksum) {
  LoadRadio radio(port);
  ASSERT_EQ(Write(), 1);
  std::vector<int> sizes;
  std::vector<double> pauses;  // ms since the event before each write
  for (std::size_t i = 0; i < port.log.size(); ++i) {
    if (port.log[i].kind != PortEvent::Write) continue;
    sizes.push_back(static_cast<int>(port.log[i].bytes.size()));
    // Log times are in microseconds. The first event has none before it, so its pause counts as 0.
    pauses.push_back(i ? (port.log[i].us - port.log[i - 1].us) / 1000.0 : 0);
  }
  std::vector<int> want = {10, 16, 112, 16, 16};
  want.insert(want.end(), 111, 16);
  want.insert(want.end(), {1776, 1});
  // Has to be an ASSERT: the checks below index pauses up to 117 and would run past the end of a
  // shorter list.
  ASSERT_EQ(sizes, want);
  // Pairs of write index and least pause in ms. Index 5 is the first 16-byte piece after the five
  // opening writes, 115 the last one, and 116 the 1776-byte write. Up to 3 ms more is accepted.
  const std::vector<std::pair<int, double>> planned = {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 60}, {115, 60},
                                                       {116, 20}};
  for (auto [index, ms] : planned) {
    EXPECT_GE(pauses[index], ms) << "write " << index;
    EXPECT_LT(pauses[index], ms + 3) << "write " << index;
  }
  EXPECT_LT(pauses[0], 1);
  EXPECT_LT(pauses[117], 1);  // the checksum follows the last answer at once
  EXPECT_EQ(port.Writes().back(), std::vector<unsigned char>{SumOf(radio.got)});
  // The checksum byte reaches the line before any queue is discarded.
  const std::size_t n = port.log.size();
  // Guards the unsigned n - 4 below, which would wrap round to a huge index if the log held fewer
  // than four events.
  ASSERT_GE(n, 4u);
  EXPECT_EQ(port.log[n - 4].kind, PortEvent::Write);
  EXPECT_EQ(port.log[n - 3].kind, PortEvent::Drain);
  EXPECT_EQ(port.log[n - 2].kind, PortEvent::FlushTx);
  EXPECT_EQ(port.log[n - 1].kind, PortEvent::FlushRx);
}

// Calls SendBlock directly on a writer that is open but never started, so no radio is needed. The
// image and the observer are declared before the writer and so outlive it.
TEST_F(WriteTest, SendBlockRefusesBlocksOutsideThePlan) {
  HeadlessObserver observer(host.msgs);
  FT50DATA img = edited;
  CloneWriter writer(port, clock, &img);
  writer.Open(observer);
  EXPECT_EQ(writer.SendBlock(-1), 0);
  EXPECT_EQ(writer.SendBlock(8), 0);
  EXPECT_TRUE(port.Writes().empty());
  writer.SendBlock(4);
  // Block 5 goes out 16 bytes a call: 111 calls make 1776 bytes, and call 112 has nothing left to
  // send and returns 0.
  for (int i = 0; i < 111; ++i) ASSERT_EQ(writer.SendBlock(5), 16);
  EXPECT_EQ(writer.SendBlock(5), 0);  // block 5 is complete: nothing past it
}

TEST_F(WriteTest, WithoutTemplateTheImageGoesOutAsEdited) {
  templateFile = (dir / "missing.tpl").string();  // must not be read
  useTemplate = false;
  LoadRadio radio(port);
  ASSERT_EQ(Write(), 1);
  EXPECT_TRUE(host.msgs.shown.empty());
  EXPECT_TRUE(radio.Image() == edited);
}

// A radio that fails the first attempt: the message, the idle writer, and
// a second start that succeeds.
struct WriteFault {
  // Also the suffix of the test's name, so it may hold only letters, digits and underscores, and
  // must differ from row to row.
  const char* name;
  std::function<void(LoadRadio&)> arm;
  const char* message;
  double waitMs;  // from the last send to the message
};

// GoogleTest finds this overload through the parameter's namespace and prints the row's name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const WriteFault& f, std::ostream* os) { *os << f.name; }

class WriteFaults : public WriteTest, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(WriteFaults, GiveUpLeavesTheWriterIdleAndCancelFails) {
  LoadRadio radio(port);
  GetParam().arm(radio);
  double idleAt = 0;
  std::uint64_t lastSend = 0;
  // Replaces the host's default hook, so it has to cancel by itself; otherwise the idle writer
  // would stay open until the runner's limit. It is called on each pass and does nothing until the
  // writer has given up.
  host.writeEachPass = [&](CloneWriter& w) {
    if (w.State() != CloneWriter::kIdle) return;
    idleAt = clock.Ms();
    // The last Write in the log wins, which leaves the time of the final send before the writer
    // gave up.
    for (const auto& e : port.log)
      if (e.kind == PortEvent::Write) lastSend = e.us;
    EXPECT_EQ(w.Total(), 0);
    EXPECT_EQ(w.Bar().Percent(), 0);
    EXPECT_EQ(host.idles, (std::vector<bool>{false, true}));
    w.Cancel();
  };
  EXPECT_EQ(Write(), 0);
  ASSERT_EQ(host.msgs.shown.size(), 1u);
  EXPECT_EQ(host.msgs.shown[0].text, GetParam().message);
  EXPECT_EQ(host.msgs.shown[0].caption, "Communications Error");
  EXPECT_EQ(host.msgs.shown[0].buttons, MsgButtons::Ok);
  // The margin is 600 ms either way: a timeout row accepts 4650 to 5850 ms, while a refusal must
  // be told within 600 ms of the last send.
  EXPECT_NEAR(idleAt - lastSend / 1000.0, GetParam().waitMs, 600);
  EXPECT_FALSE(port.notify);
}

TEST_P(WriteFaults, SecondStartSendsAgainWithTheTemplate) {
  LoadRadio radio(port);
  GetParam().arm(radio);
  // Counts the start the host makes after opening. The first idle pass sees 1 and starts again; a
  // second failure would see 2 and cancel, so the test ends with a failed write instead of
  // retrying for ever.
  int starts = 1;
  host.writeEachPass = [&](CloneWriter& w) {
    if (w.State() != CloneWriter::kIdle) return;
    if (starts++ < 2) {
      w.Start(true, templateFile);
    } else {
      w.Cancel();
    }
  };
  ASSERT_EQ(Write(), 1);
  EXPECT_EQ(radio.attempts, 2);
  EXPECT_TRUE(radio.ChecksumOk());
  EXPECT_TRUE(radio.Image() == Overlaid());
  EXPECT_EQ(host.msgs.Texts(), std::vector<std::string>{GetParam().message});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WriteFaults,
    ::testing::Values(
        WriteFault{"SilentAfterBlock3", [](LoadRadio& r) { r.silentAtBlock = 3; },
                   "Timeout waiting for FT-50 response", 5250},
        WriteFault{"SilentAfterBlock5", [](LoadRadio& r) { r.silentAtBlock = 5; },
                   "Timeout waiting for FT-50 response", 5250},
        WriteFault{"NakOnBlock2", [](LoadRadio& r) { r.nakAtBlock = 2; }, "FT-50 response was Negative Acknowledge",
                   0},
        WriteFault{"NakOnBlock6", [](LoadRadio& r) { r.nakAtBlock = 6; }, "FT-50 response was Negative Acknowledge",
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

// The refusal comes before the writer reports itself busy, hence the empty idles. The writer stays
// idle, and the host's default hook then cancels it, which gives the 0.
TEST_F(WriteTest, TemplateWantedButNoneChosenKeepsTheWriterIdle) {
  LoadRadio radio(port);
  templateFile.clear();
  EXPECT_EQ(Write(), 0);
  ASSERT_EQ(host.msgs.shown.size(), 1u);
  EXPECT_EQ(host.msgs.shown[0].text,
            "No template file specified.\nUse Browse Template to select one\nor Help for create instructions.\n");
  EXPECT_EQ(host.msgs.shown[0].caption, MsgBoxErrCaption);
  EXPECT_EQ(host.msgs.shown[0].icon, MsgIcon::Error);
  EXPECT_TRUE(port.Writes().empty());
  EXPECT_TRUE(host.idles.empty());
}

TEST_F(WriteTest, UnreadableTemplateShowsTheLoadersMessageAndSendsNothing) {
  LoadRadio radio(port);
  const std::string bad = (dir / "bad.tpl").string();
  {
    FT50DATAFILE notTpl;
    InitNewDocHeader(&notTpl);  // an .rdf file under a template's name
    ASSERT_EQ(WriteDataFile(notTpl, bad), WriteResult::Ok);
  }
  templateFile = bad;
  EXPECT_EQ(Write(), 0);
  EXPECT_EQ(host.msgs.Texts(), std::vector<std::string>{"Not a template file:\n" + bad});
  EXPECT_TRUE(port.Writes().empty());
}

// The first Start reports busy before it returns, so the second one meets a running transfer. The
// 118 writes are one full plan: 117 of data and the checksum.
TEST_F(WriteTest, SecondStartWhileBlocksMoveDoesNothing) {
  LoadRadio radio(port);
  host.writeAfterOpen = [&](CloneWriter& w) {
    w.Start(true, templateFile);
    EXPECT_EQ(host.idles, (std::vector<bool>{false}));
    w.Start(true, templateFile);
  };
  ASSERT_EQ(Write(), 1);
  EXPECT_EQ(radio.attempts, 1);
  EXPECT_EQ(port.Writes().size(), 118u);
}

TEST_F(WriteTest, PortRefusingNoticesFailsTheWrite) {
  port.notifyEnablesLeft = 0;
  EXPECT_EQ(Write(), 0);
  EXPECT_EQ(host.msgs.Texts(), std::vector<std::string>{"Cannot access communications port"});
  EXPECT_EQ(host.msgs.shown[0].caption, DefaultCaption);
  EXPECT_TRUE(port.Writes().empty());
}

// The single enable allowed is used up by the start. Going back to idle after the refusal needs
// another, so the port's message follows the radio's and the write ends without a cancel.
TEST_F(WriteTest, GiveUpWhoseNoticesCannotBeRestoredFailsTheWrite) {
  LoadRadio radio(port);
  radio.nakAtBlock = 1;
  port.notifyEnablesLeft = 1;
  EXPECT_EQ(Write(), 0);
  EXPECT_EQ(host.msgs.Texts(), (std::vector<std::string>{"FT-50 response was Negative Acknowledge",
                                                         "Cannot access communications port"}));
}

// Two fill values show where each byte came from: 0xAA from the template, 0x11 from the image. The
// file is not called usa, so the byte at 1803 is a plain copy here.
TEST(ApplyFT50Template, CopiesExactlyTheRadioSpecificRegions) {
  FT50DATA img;
  FT50DATA tpl;
  std::memset(img.bytes(), 0x11, FT50_IMAGE_SIZE);
  std::memset(tpl.bytes(), 0xAA, FT50_IMAGE_SIZE);
  ApplyFT50Template(&img, &tpl, "/data/home.tpl");
  for (int i = 0; i < FT50_IMAGE_SIZE; ++i)
    ASSERT_EQ(img.bytes()[i], InRegion(i) ? 0xAA : 0x11) << "offset " << i;
}

// Only the file name without its extension counts, in any letter case and as a whole: usa2, xusa
// and a folder called usa do not match. Offset 1803 lies in the region {1802, 16}, so the 1 must
// be set after the copy, which would otherwise leave 0xAA there.
TEST(ApplyFT50Template, UsaTemplateSetsTheUsaByte) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"/data/usa.tpl", true}, {"/data/USA.TPL", true}, {"/data/uSa", true},
      {"/data/usa2.tpl", false}, {"/usa/radio.tpl", false}, {"/data/xusa.tpl", false}};
  for (const auto& [path, usa] : cases) {
    FT50DATA img;
    FT50DATA tpl;
    std::memset(img.bytes(), 0x11, FT50_IMAGE_SIZE);
    std::memset(tpl.bytes(), 0xAA, FT50_IMAGE_SIZE);
    ApplyFT50Template(&img, &tpl, path);
    EXPECT_EQ(img.bytes()[1803], usa ? 1 : 0xAA) << path;
  }
}

}  // namespace
