// The clone write against a scripted radio in load mode: the template
// overlay, the send plan and its pauses, the closing checksum, every failure
// with its message, and that the caller's image never changes.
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

// Each region is half open: {0, 10} covers offsets 0 to 9 and leaves 10 outside. Regions may
// touch, as 2094 + 24 = 2118 is where the next single byte lies.
bool InRegion(int i) {
  for (auto [ofs, size] : kRegions)
    if (i >= ofs && i < ofs + size) return true;
  return false;
}

class WriteTest : public ::testing::Test, public CloneRig {
 protected:
  void SetUp() override {
    // The template and the edited image use different patterns, so the overlay is visible in what
    // is sent. The template goes to disk because the dialog loads it by its path, and edited keeps
    // a copy to compare the caller's image with.
    templ = PatternImage(7);
    FT50DATAFILE file;
    InitNewDocHeader(&file);
    // The loader accepts only a file with the template magic, so the document header made just
    // above has to be overwritten before the file is saved.
    std::memcpy(file.header, DOC_MAGIC_TPL, 4);
    file.image = templ;
    settings.pszTemplateFile = (dir / "radio.tpl").string();
    ASSERT_EQ(WriteDataFile(file, settings.pszTemplateFile), WriteResult::Ok);
    settings.bUseTemplate = 1;
    InitNewDocHeader(&doc.EdDoc);
    doc.EdDoc.image = PatternImage(3);
    edited = doc.EdDoc.image;
  }

  // The expected image is built with the same overlay function the product uses, so tests that
  // compare with it check that the overlay was applied, not which bytes it covers. The
  // ApplyFT50Template tests below check those. The file name is passed along because it can change
  // the result.
  FT50DATA Overlaid(const std::string& tplName = "radio.tpl") const {
    FT50DATA img = edited;
    ApplyFT50Template(&img, &templ, (dir / tplName).string());
    return img;
  }
  int Write() { return WriteFT50(host, env, &doc.EdDoc.image); }

  TempDir tmp_;
  const fs::path dir = tmp_.path();
  FT50DATA templ{};
  FT50DATA edited{};
};

TEST_F(WriteTest, CleanWriteSendsTheOverlaidImageAndLeavesTheCallersImage) {
  LoadRadio radio(port);
  ASSERT_EQ(Write(), 1);
  EXPECT_TRUE(host.msgs.shown.empty());
  EXPECT_TRUE(radio.ChecksumOk());
  EXPECT_EQ(radio.got, StreamOf(Overlaid()));
  EXPECT_TRUE(radio.Image() == Overlaid());
  // The overlay has to be made on a copy: the radio received the template's regions, yet the
  // document still equals what was edited.
  EXPECT_TRUE(doc.EdDoc.image == edited);
  EXPECT_EQ(host.doneRuns, 1);
  EXPECT_EQ(host.shownTemplateItem, "radio.tpl");
  EXPECT_TRUE(profile.writes.empty());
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

TEST_F(WriteTest, SendPlanPausesBeforeEachBlockAndEndsWithTheDrainedChecksum) {
  LoadRadio radio(port);
  ASSERT_EQ(Write(), 1);
  std::vector<int> sizes;
  std::vector<double> pauses;  // ms since the event before each write
  for (std::size_t i = 0; i < port.log.size(); ++i) {
    if (port.log[i].kind != PortEvent::Write) continue;
    sizes.push_back(static_cast<int>(port.log[i].bytes.size()));
    // The pause is measured from the previous log entry of whatever kind, not from the previous
    // write. Log times are in microseconds, hence the division.
    pauses.push_back(i ? (port.log[i].us - port.log[i - 1].us) / 1000.0 : 0);
  }
  // Blocks 0 to 4 go out in one write each, block 5 in 111 pieces of 16 bytes (1776 in all), block
  // 6 in one write of 1776, and then the single checksum byte. That is 5 + 111 + 1 + 1 = 118
  // writes.
  std::vector<int> want = {10, 16, 112, 16, 16};
  want.insert(want.end(), 111, 16);
  want.insert(want.end(), {1776, 1});
  ASSERT_EQ(sizes, want);
  // Indexes 5 to 115 are the pieces of block 5, so the 60 ms entries are its first and last piece,
  // and 116 is block 6. The pieces in between are not timed here.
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
  // The guard must stop the test on a short log, because n is unsigned and n - 4 would wrap round
  // to a huge index.
  ASSERT_GE(n, 4u);
  EXPECT_EQ(port.log[n - 4].kind, PortEvent::Write);
  EXPECT_EQ(port.log[n - 3].kind, PortEvent::Drain);
  EXPECT_EQ(port.log[n - 2].kind, PortEvent::FlushTx);
  EXPECT_EQ(port.log[n - 1].kind, PortEvent::FlushRx);
}

TEST_F(WriteTest, SendBlockRefusesBlocksOutsideThePlan) {
  MemoryView view(host.msgs);
  FT50DATA img = edited;
  DlgWriteFT50 dlg(env, host, &img);
  dlg.OnInit(view);
  EXPECT_EQ(dlg.SendBlock(-1), 0);
  EXPECT_EQ(dlg.SendBlock(8), 0);
  EXPECT_TRUE(port.Writes().empty());
  dlg.SendBlock(4);
  // A call with 5 sends one piece of 16 bytes, not the whole block. After 111 calls its 1776 bytes
  // are used up, and the next call must return 0 rather than run on into block 6.
  for (int i = 0; i < 111; ++i) ASSERT_EQ(dlg.SendBlock(5), 16);
  EXPECT_EQ(dlg.SendBlock(5), 0);  // block 5 is complete: nothing past it
}

TEST_F(WriteTest, WithoutTemplateTheImageGoesOutAsEdited) {
  // Reading this path would bring up the loader's message, so the empty message list below shows
  // that the file was left alone.
  settings.pszTemplateFile = (dir / "missing.tpl").string();  // must not be read
  LoadRadio radio(port);
  host.writeAfterOpen = [](DlgWriteFT50& d, MemoryView& v) {
    v.SetCheck(IDC_USE_TEMPLATE, 0);
    d.OnCommand(IDOK);
  };
  ASSERT_EQ(Write(), 1);
  EXPECT_TRUE(host.msgs.shown.empty());
  EXPECT_TRUE(radio.Image() == edited);
  EXPECT_EQ(settings.bUseTemplate, 0);
  EXPECT_EQ(profile.writes, (std::vector<std::pair<std::string, std::string>>{{"UseTemplate", "0"}}));
}

// "UseTemplate" is written only when OK finds the box changed since opening.
struct UseTemplateCase {
  int atOpen;
  int checked;
  bool pressOk;
  // The profile entries expected in order; an empty list means that nothing may be stored.
  std::vector<std::pair<std::string, std::string>> writes;
};

class WriteUseTemplate : public WriteTest, public ::testing::WithParamInterface<UseTemplateCase> {};

TEST_P(WriteUseTemplate, WritesOnlyAChangeConfirmedWithOk) {
  LoadRadio radio(port);
  settings.bUseTemplate = GetParam().atOpen;
  host.writeAfterOpen = [&](DlgWriteFT50& d, MemoryView& v) {
    EXPECT_EQ(v.GetCheck(IDC_USE_TEMPLATE), GetParam().atOpen);
    v.SetCheck(IDC_USE_TEMPLATE, GetParam().checked);
    d.OnCommand(GetParam().pressOk ? IDOK : IDCANCEL);
  };
  // The result is ignored because the cases end differently, some by OK and one by Cancel; only
  // the stored entries matter.
  Write();
  EXPECT_EQ(profile.writes, GetParam().writes);
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteUseTemplate,
                         ::testing::Values(UseTemplateCase{1, 0, true, {{"UseTemplate", "0"}}},
                                           UseTemplateCase{0, 1, true, {{"UseTemplate", "1"}}},
                                           UseTemplateCase{1, 1, true, {}},
                                           UseTemplateCase{1, 0, false, {}}));

// A radio that fails the first attempt: the message, the idle dialog, and
// a second OK that succeeds.
struct WriteFault {
  // The name becomes the test's suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  std::function<void(LoadRadio&)> arm;
  const char* message;
  double waitMs;  // from the last send to the message
};

// GoogleTest finds this by the argument's type and prints the name in its output instead of the
// raw bytes of the struct.
void PrintTo(const WriteFault& f, std::ostream* os) { *os << f.name; }

class WriteFaults : public WriteTest, public ::testing::WithParamInterface<WriteFault> {};

// Giving up must put everything back for another try: no bytes counted, an empty bar, all four
// controls enabled and the timer still running. The hook checks this on the first idle pass and
// then cancels, which ends the dialog.
TEST_P(WriteFaults, GiveUpLeavesTheDialogIdleAndCancelFails) {
  LoadRadio radio(port);
  GetParam().arm(radio);
  double idleAt = 0;
  std::uint64_t lastSend = 0;
  host.writeEachPass = [&](DlgWriteFT50& d, MemoryView& v) {
    if (d.State() != DlgWriteFT50::kIdle) return;
    idleAt = clock.Ms();
    // The log is in order of time, so the last write found is the latest. For block 5 the wait
    // therefore counts from its final piece, not from the start of the block.
    for (const auto& e : port.log)
      if (e.kind == PortEvent::Write) lastSend = e.us;
    EXPECT_EQ(d.Total(), 0);
    EXPECT_EQ(d.Bar().Percent(), 0);
    for (int id : {IDC_USE_TEMPLATE, IDC_BROWSE_TEMPLATE, IDOK, IDCANCEL}) EXPECT_TRUE(v.IsEnabled(id)) << id;
    EXPECT_TRUE(v.TimerRunning(CLONE_TIMER_ID));
    d.OnCommand(IDCANCEL);
  };
  EXPECT_EQ(Write(), 0);
  ASSERT_EQ(host.msgs.shown.size(), 1u);
  EXPECT_EQ(host.msgs.shown[0].text, GetParam().message);
  EXPECT_EQ(host.msgs.shown[0].caption, "Communications Error");
  EXPECT_EQ(host.msgs.shown[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(host.doneRuns, 0);
  EXPECT_TRUE(doc.EdDoc.image == edited);
  // lastSend is in microseconds and idleAt in milliseconds. With 600 ms allowed either way, a
  // silent radio must be given up between 4650 and 5850 ms after the last send, and a refusal
  // within 600 ms.
  EXPECT_NEAR(idleAt - lastSend / 1000.0, GetParam().waitMs, 600);
}

TEST_P(WriteFaults, SecondOkSendsAgainWithTheTemplate) {
  LoadRadio radio(port);
  GetParam().arm(radio);
  int oks = 1;
  host.writeEachPass = [&](DlgWriteFT50& d, MemoryView&) {
    if (d.State() != DlgWriteFT50::kIdle) return;
    // The count starts at 1 for the OK that began the first attempt. The first idle pass sees 1
    // and presses OK again; a later one would see 2 and cancel, so a second failure cannot loop
    // for ever.
    d.OnCommand(oks++ < 2 ? IDOK : IDCANCEL);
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

// The template is checked before anything is sent, so OK without one shows the message and leaves
// the radio untouched.
TEST_F(WriteTest, TemplateWantedButNoneChosenKeepsTheDialogIdle) {
  LoadRadio radio(port);
  settings.pszTemplateFile.clear();
  EXPECT_EQ(Write(), 0);
  ASSERT_EQ(host.msgs.shown.size(), 1u);
  EXPECT_EQ(host.msgs.shown[0].text,
            "No template file specified.\nUse Browse Template to select one\nor Help for create instructions.\n");
  EXPECT_EQ(host.msgs.shown[0].caption, MsgBoxErrCaption);
  EXPECT_EQ(host.msgs.shown[0].icon, MsgIcon::Error);
  EXPECT_TRUE(port.Writes().empty());
}

TEST_F(WriteTest, UnreadableTemplateShowsTheLoadersMessageAndSendsNothing) {
  LoadRadio radio(port);
  const std::string bad = (dir / "bad.tpl").string();
  {
    FT50DATAFILE notTpl;
    InitNewDocHeader(&notTpl);  // an .rdf file under a template's name
    ASSERT_EQ(WriteDataFile(notTpl, bad), WriteResult::Ok);
  }
  settings.pszTemplateFile = bad;
  EXPECT_EQ(Write(), 0);
  // The loader's message is the only one; the dialog adds none of its own.
  EXPECT_EQ(host.msgs.Texts(), std::vector<std::string>{"Not a template file:\n" + bad});
  EXPECT_TRUE(port.Writes().empty());
}

TEST_F(WriteTest, SecondOkWhileBlocksMoveDoesNothing) {
  LoadRadio radio(port);
  host.writeAfterOpen = [](DlgWriteFT50& d, MemoryView& v) {
    d.OnCommand(IDOK);
    for (int id : {IDC_USE_TEMPLATE, IDC_BROWSE_TEMPLATE, IDOK, IDCANCEL}) EXPECT_FALSE(v.IsEnabled(id)) << id;
    // Calling OnCommand directly bypasses the disabled button, so the dialog itself has to ignore
    // OK while a transfer runs. A restart would show up as a second attempt or as more than 118
    // writes.
    d.OnCommand(IDOK);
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

TEST_F(WriteTest, GiveUpWhoseNoticesCannotBeRestoredFailsTheWrite) {
  LoadRadio radio(port);
  radio.nakAtBlock = 1;
  // The one permitted enable is spent when the dialog opens. Giving up after the refusal turns the
  // notices on again, and that second enable fails, which ends the write with its own message.
  port.notifyEnablesLeft = 1;
  EXPECT_EQ(Write(), 0);
  EXPECT_EQ(host.msgs.Texts(), (std::vector<std::string>{"FT-50 response was Negative Acknowledge",
                                                         "Cannot access communications port"}));
}

// The choice is stored at once, not on OK: the dialog is cancelled afterwards, yet the setting and
// the profile entry stay. The file other.tpl is never created here, so choosing it must not depend
// on loading it.
TEST_F(WriteTest, BrowseTemplateStoresTheChoiceAndShowsItsName) {
  // Until a data folder is known the chooser starts in the documents folder.
  settings.pszDataDir.clear();
  settings.fallbackDataDir = (dir / "Documents").string();
  host.chooserAnswer = (dir / "other.tpl").string();
  host.writeAfterOpen = [](DlgWriteFT50& d, MemoryView& v) {
    d.OnCommand(IDC_BROWSE_TEMPLATE);
    EXPECT_EQ(v.GetText(IDC_TEMPLATE_NAME), "other.tpl");
    d.OnCommand(IDHELP);
    d.OnCommand(IDCANCEL);
  };
  EXPECT_EQ(Write(), 0);
  ASSERT_EQ(host.chooserRequests.size(), 1u);
  const FileChooserRequest& r = host.chooserRequests[0];
  EXPECT_EQ(r.title, "Select Radio Template File");
  EXPECT_EQ(r.filterName, "Radio Files (*.tpl)");
  EXPECT_EQ(r.pattern, "*.tpl");
  EXPECT_EQ(r.defaultExt, "tpl");
  EXPECT_EQ(r.startDir, (dir / "Documents").string());
  EXPECT_TRUE(r.mustExist);
  EXPECT_EQ(settings.pszTemplateFile, *host.chooserAnswer);
  EXPECT_EQ(profile.writes, (std::vector<std::pair<std::string, std::string>>{{"TemplateFile", *host.chooserAnswer}}));
  EXPECT_EQ(host.helpContexts, std::vector<int>{103});
}

// With no answer scripted, the chooser counts as cancelled. Closing the window then fails the
// write just as Cancel does.
TEST_F(WriteTest, BrowseTemplateCancelledChangesNothing) {
  const std::string before = settings.pszTemplateFile;
  host.writeAfterOpen = [](DlgWriteFT50& d, MemoryView& v) {
    d.OnCommand(IDC_BROWSE_TEMPLATE);
    EXPECT_EQ(v.GetText(IDC_TEMPLATE_NAME), "radio.tpl");
    d.OnClose();
  };
  EXPECT_EQ(Write(), 0);
  EXPECT_EQ(settings.pszTemplateFile, before);
  EXPECT_TRUE(profile.writes.empty());
}

TEST(ApplyFT50Template, CopiesExactlyTheRadioSpecificRegions) {
  FT50DATA img;
  FT50DATA tpl;
  // The two fills differ, so each byte of the result tells which image it came from. The
  // template's name must not be "usa" here, since that would alter one byte inside a copied
  // region.
  std::memset(img.bytes(), 0x11, FT50_IMAGE_SIZE);
  std::memset(tpl.bytes(), 0xAA, FT50_IMAGE_SIZE);
  ApplyFT50Template(&img, &tpl, "/data/home.tpl");
  for (int i = 0; i < FT50_IMAGE_SIZE; ++i)
    ASSERT_EQ(img.bytes()[i], InRegion(i) ? 0xAA : 0x11) << "offset " << i;
}

// Only the last part of the path counts, without its extension and in either case, and it must
// match whole: "usa2", "xusa" and a folder called "usa" do not. Offset 1803 lies in the region
// copied from 1802, so the 1 has to be written after the copy or the template's byte would replace
// it.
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

// The wording is compared in full, so a change to the dialog's text needs the same change here.
// Help must leave the dialog open, and OK ends it with 0.
TEST(DlgWriteFT50Done, TellsHowToCheckTheRadio) {
  EXPECT_STREQ(DlgWriteFT50Done::kCaption, "FT-50 Write Completed");
  const std::vector<std::string> lines(std::begin(DlgWriteFT50Done::kLines), std::end(DlgWriteFT50Done::kLines));
  EXPECT_EQ(lines, (std::vector<std::string>{"If the FT-50 automatically returned to normal mode",
                                             "the download was successful.  If the display",
                                             "shows \"CERR\" , then the FT-50 memory was not",
                                             "changed and you should retry.", "See Help for more information."}));
  ScriptedMessages msgs;
  MemoryView view(msgs);
  std::vector<int> topics;
  view.onHelp = [&](int c) { topics.push_back(c); };
  DlgWriteFT50Done dlg;
  dlg.OnInit(view);
  dlg.OnCommand(IDHELP);
  EXPECT_FALSE(view.Ended());
  dlg.OnCommand(IDOK);
  EXPECT_EQ(view.Result(), 0);
  EXPECT_EQ(topics, std::vector<int>{104});
}

}  // namespace
