// The Radio menu end to end without a toolkit: the application object wired
// to the real port module and clone dialogs, talking to the simulated radio
// on a pseudo-terminal.
#include "forms/program.h"

#include <gtest/gtest.h>

#include "common/temp_dir.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "forms/dlg_read_ft50.h"
#include "forms/dlg_write_ft50.h"
#include "forms/transfers.h"
#include "clone/headless.h"
#include "common/headless_host.h"
#include "clone/templates.h"
#include "common/app_rig.h"
#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "sim/pty_radio.h"
#include "sim/tty_port.h"

namespace fs = std::filesystem;

namespace {

// The tests give the Radio menu's commands by number and compare what ends up in the document, the
// form, the files and the simulated radio. Radio() sets up the far end and names its device as the
// port, so it has to run before StartUp, which opens that port through TtyDriver. A read starts
// only when the readAfterOpen hook presses the radio, once the dialog is open. Results are checked
// against a fresh RadioImage() or against the bytes the radio collected.
class TtyDriver : public PortDriver {
 public:
  PortOpenResult Open(const std::string& device, const LineSettings&) override {
    return tty.Open(device) ? PortOpenResult::Ok : PortOpenResult::NoSuchDevice;
  }
  void Close() override { tty.Close(); }
  CommPort& Port() override { return tty; }
  std::vector<PortInfo> ListPorts() override { return {}; }
  ft50sim::TtyCommPort tty;
};

// Runs the clone dialogs headless, as the command line does; the user's
// part is scripted: press PTT on the radio, click OK, type a template name.
FT50DATA RadioImage() {
  FT50DATA img;
  // The marks go on top of the factory contents: 4 and 2 for two form lists, a used and named
  // channel 7, and header bytes 0x40 to 0x49, all different so that a misplaced one shows.
  SetFactory(&img);
  img.autoPowerOff = 4;
  img.artsBeep = 2;
  img.memInfo[7] |= MEMINFO_USED;
  AsciiToChanAlpha(&img.mem[7], "CLUB");
  for (int i = 0; i < 10; ++i) img.rsCloneHeader[i] = static_cast<unsigned char>(0x40 + i);
  return img;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program takes the host when it is built, so the way back can be set only afterwards.
    host.app = &prog.app;
    // Supplies the settings without a file: data goes to the temporary folder and no template is
    // applied.
    host.loadIni = [this](Settings& s) {
      s.fallbackDataDir = dir.string();
      s.pszTemplateFile = "";
      s.bUseTemplate = 0;
    };
  }

  // A radio on a pseudo-terminal, chosen as the port as --port would.
  std::unique_ptr<ft50sim::PtyRadio> Radio(ft50sim::Mode mode) {
    ft50sim::Config c;
    c.mode = mode;
    c.image = RadioImage();
    ft50sim::RunOptions r;
    r.start = ft50sim::StartWhen::Manual;
    auto radio = std::make_unique<ft50sim::PtyRadio>(c, r);
    std::string error;
    EXPECT_TRUE(radio->Open(&error)) << error;
    radio->Start();
    prog.portState.portOverride = radio->DevicePath();
    return radio;
  }

  // Members are built in this order and destroyed in reverse: dir takes its path from tmp_, and
  // prog comes last because it is handed the host, profile, driver and clone.
  TempDir tmp_;
  const fs::path dir = tmp_.path();
  FakeAppHost host;
  MapProfile profile;
  TtyDriver driver;
  HeadlessHost clone{SystemClock()};
  QuorlinProgram prog{host, profile, driver, clone, SystemClock()};
};

TEST_F(ProgramTest, GetDataReceivesTheRadioIntoANewChangedDocument) {
  auto radio = Radio(ft50sim::Mode::Send);
  clone.readAfterOpen = [&radio](DlgReadFT50&, MemoryView&) { radio->Press(); };
  ASSERT_EQ(prog.app.StartUp({}), 0);
  ASSERT_TRUE(prog.portControl.IsPortOpen());
  prog.app.OnCommand(105);
  DocState& d = prog.app.doc();
  const FT50DATA expected = RadioImage();
  EXPECT_EQ(std::memcmp(&d.Doc.image, &expected, sizeof expected), 0);
  EXPECT_EQ(d.bDocDirty, 1);
  EXPECT_EQ(d.bDocNeedSaveAs, 1);
  EXPECT_STREQ(d.Doc.alpha[7], "CLUB");
  EXPECT_EQ(host.form.GetListSel(IDC_APO), 4);
  EXPECT_EQ(host.form.GetListSel(IDC_ARTSBEEP), 2);
  EXPECT_TRUE(clone.msgs.shown.empty());
  prog.app.ShutDown();
  EXPECT_FALSE(prog.portControl.IsPortOpen());
}

TEST_F(ProgramTest, SendDataWritesWhatTheFormShows) {
  auto radio = Radio(ft50sim::Mode::Load);
  ASSERT_EQ(prog.app.StartUp({}), 0);
  host.form.Choose(IDC_LAMPMODE, 2);
  host.form.Click(IDC_KEYBEEP);
  prog.app.OnCommand(106);
  ft50sim::Transfer t;
  ASSERT_TRUE(radio->WaitTransfer(&t, 20000));
  for (const ShownMessage& m : clone.msgs.shown) ADD_FAILURE() << m.text;
  // The checksum byte reached the radio: it was not thrown away by the
  // discard that follows it.
  EXPECT_EQ(t.outcome, ft50sim::Outcome::Received) << t.note << " checksum " << t.checksumReceived << " bytes " << t.stream.size();
  ASSERT_EQ(t.stream.size(), 3722u);
  const unsigned char* img = prog.app.doc().Doc.image.bytes();
  // Item 2 chosen in the lamp list has reached the image, so the form is read back before sending.
  EXPECT_EQ(img[2125], 2);
  // The image travels as blocks 0 and 3 to 6; blocks 1 and 2 repeat parts of it.
  EXPECT_EQ(std::memcmp(t.stream.data(), img, 10), 0);
  // Blocks 1 and 2 take 128 bytes of the stream after the ten of block 0, so image byte 10 sits at
  // stream byte 138.
  EXPECT_EQ(std::memcmp(t.stream.data() + 138, img + 10, FT50_IMAGE_SIZE - 10), 0);
  EXPECT_EQ(clone.doneRuns, 1);
  EXPECT_EQ(prog.app.doc().bDocDirty, 1);
}

TEST_F(ProgramTest, CreateTemplateSavesTheReadAndMakesItTheTemplate) {
  auto radio = Radio(ft50sim::Mode::Send);
  clone.readAfterOpen = [&radio](DlgReadFT50&, MemoryView&) { radio->Press(); };
  clone.templateName = "my radio.x";
  ASSERT_EQ(prog.app.StartUp({}), 0);
  prog.app.OnCommand(109);
  // The typed "my radio.x" loses everything from the blank on and gets .tpl, which leaves my.tpl
  // in the data folder.
  const std::string path = (dir / "my.tpl").string();
  EXPECT_EQ(prog.app.settings().pszTemplateFile, path);
  EXPECT_EQ(profile.entries["TemplateFile"], path);
  FT50DATAFILE tpl;
  ASSERT_EQ(LoadTplFile(clone, &tpl, path), 1);
  const FT50DATA expected = RadioImage();
  EXPECT_EQ(std::memcmp(&tpl.image, &expected, sizeof expected), 0);
  DocState& d = prog.app.doc();
  EXPECT_EQ(std::memcmp(&d.Doc.image, &expected, sizeof expected), 0);
  // The document carries the magic of a radio file although its path is the template's;
  // bDocNeedSaveAs keeps the two apart.
  EXPECT_EQ(std::memcmp(d.Doc.header, DOC_MAGIC_RDF, 4), 0);
  EXPECT_EQ(d.pszDocPath, path);
  EXPECT_EQ(d.bDocDirty, 1);
  EXPECT_EQ(d.bDocNeedSaveAs, 1);
  // Save asks for a name rather than writing over the template.
  EXPECT_EQ(prog.app.CmFileSave(), 0);
  EXPECT_EQ(host.saveSpecs.size(), 1u);
}

TEST_F(ProgramTest, TheProfilesTraceFileRecordsEachTransferAndABadOneIsTold) {
  const std::string trace = (dir / "line.txt").string();
  profile.entries["TraceFile"] = trace;
  {
    auto radio = Radio(ft50sim::Mode::Send);
    clone.readAfterOpen = [&radio](DlgReadFT50&, MemoryView&) { radio->Press(); };
    ASSERT_EQ(prog.app.StartUp({}), 0);
    prog.app.OnCommand(105);
  }
  std::ifstream in(trace);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // rfind from position 0 can match only at the start, so this is a test for a prefix.
  EXPECT_EQ(text.rfind("# Quorlin clone line trace\n", 0), 0u);
  size_t acks = 0;
  for (size_t at = text.find(" sent     06\n"); at != std::string::npos; at = text.find(" sent     06\n", at + 1)) ++acks;
  // One acknowledgement for each of blocks 0 to 6.
  EXPECT_EQ(acks, 7u);
  EXPECT_TRUE(clone.msgs.shown.empty());

  // The folder does not exist, so the trace cannot be created.
  const std::string bad = (dir / "no-folder" / "line.txt").string();
  profile.entries["TraceFile"] = bad;
  host.messages.answers = {MsgAnswer::No};
  // The port still belongs to the first radio, which is gone. Radio() only changes the override
  // and StartUp is not run again, so the port is closed and reopened by hand.
  prog.portControl.ClosePort();
  auto radio = Radio(ft50sim::Mode::Send);
  ASSERT_EQ(prog.portControl.OpenPort(), 1);
  // Replaces the hook that refers to the destroyed radio.
  clone.readAfterOpen = [&radio](DlgReadFT50&, MemoryView&) { radio->Press(); };
  prog.app.OnCommand(105);
  ASSERT_EQ(clone.msgs.shown.size(), 1u);
  EXPECT_EQ(clone.msgs.shown[0].text.rfind("The trace of the line could not be written:\n" + bad + "\n", 0), 0u);
  // The read itself went through.
  EXPECT_EQ(prog.app.doc().bDocDirty, 1);
  EXPECT_STREQ(prog.app.doc().Doc.alpha[7], "CLUB");
}

}  // namespace
