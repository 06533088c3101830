// "Write FT-50" as the Radio menu runs it: the dialog over the write's
// machine (the copy it sends, the template check box and its profile entry,
// Browse Template, the controls while blocks move and after a failure, help)
// and "FT-50 Write Completed", against a scripted radio on the headless host.
// The protocol itself is tested with the machine alone.
#include <gtest/gtest.h>

#include "common/temp_dir.h"

#include <filesystem>

#include "radio/datafile.h"
#include "transfer_rig.h"

namespace fs = std::filesystem;

namespace {

// Runs a whole write through WriteFT50 against a scripted radio, with hooks on the host playing
// the user. SetUp puts a template file on disk and a different pattern in the document, so the
// image the radio received tells whether the template was applied. The hooks have to be set before
// Write() is called, because that call runs the dialog to its end. Afterwards the tests compare,
// as each needs, the radio's image, the document, the settings and the recorded profile writes.
class WriteTest : public ::testing::Test, public CloneRig {
 protected:
  void SetUp() override {
    templ = PatternImage(7);
    settings.pszTemplateFile = (dir / "radio.tpl").string();
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on without its
    // template file.
    ASSERT_TRUE(WriteTemplate(settings.pszTemplateFile, templ));
    settings.bUseTemplate = 1;
    InitNewDocHeader(&doc.EdDoc);
    doc.EdDoc.image = PatternImage(3);
    // Kept apart from the document, so that a write that altered the document's own image would
    // show.
    edited = doc.EdDoc.image;
  }

  // Builds the image the radio should receive when the template is used, by applying the template
  // to a local copy; edited stays as it was.
  FT50DATA Overlaid(const std::string& tplName = "radio.tpl") const {
    FT50DATA img = edited;
    ApplyFT50Template(&img, &templ, (dir / tplName).string());
    return img;
  }
  // Gives 1 after a completed write and 0 when the dialog ends without one, be it by Cancel, by
  // closing or after a failure.
  int Write() { return WriteFT50(host, env, &doc.EdDoc.image); }

  // Must stay above dir, which is initialised from its path.
  TempDir tmp_;
  const fs::path dir = tmp_.path();
  FT50DATA templ{};
  FT50DATA edited{};
};

TEST_F(WriteTest, CleanWriteSendsACopyAndThenTellsHowToCheckTheRadio) {
  LoadRadio radio(port);
  ASSERT_EQ(Write(), 1);
  EXPECT_TRUE(host.msgs.shown.empty());
  EXPECT_TRUE(radio.Image() == Overlaid());
  // The template goes into the sent copy only; the document keeps the user's edits as they were.
  EXPECT_TRUE(doc.EdDoc.image == edited);
  EXPECT_EQ(host.doneRuns, 1);
  EXPECT_EQ(host.shownTemplateItem, "radio.tpl");
  EXPECT_TRUE(profile.writes.empty());
}

TEST_F(WriteTest, WithoutTemplateTheImageGoesOutAsEdited) {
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
  std::vector<std::pair<std::string, std::string>> writes;
};

// WriteTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class WriteUseTemplate : public WriteTest, public ::testing::WithParamInterface<UseTemplateCase> {};

TEST_P(WriteUseTemplate, WritesOnlyAChangeConfirmedWithOk) {
  LoadRadio radio(port);
  settings.bUseTemplate = GetParam().atOpen;
  host.writeAfterOpen = [&](DlgWriteFT50& d, MemoryView& v) {
    EXPECT_EQ(v.GetCheck(IDC_USE_TEMPLATE), GetParam().atOpen);
    v.SetCheck(IDC_USE_TEMPLATE, GetParam().checked);
    d.OnCommand(GetParam().pressOk ? IDOK : IDCANCEL);
  };
  // The result is ignored because the cases end both ways, with OK or with Cancel.
  Write();
  EXPECT_EQ(profile.writes, GetParam().writes);
}

// The third case confirms an unchanged box and the fourth changes it but cancels, so neither may
// write an entry.
INSTANTIATE_TEST_SUITE_P(Cases, WriteUseTemplate,
                         ::testing::Values(UseTemplateCase{1, 0, true, {{"UseTemplate", "0"}}},
                                           UseTemplateCase{0, 1, true, {{"UseTemplate", "1"}}},
                                           UseTemplateCase{1, 1, true, {}},
                                           UseTemplateCase{1, 0, false, {}}));

// A failure leaves the dialog idle with every button usable, and no
// "Write Completed" follows.
TEST_F(WriteTest, GiveUpLeavesTheDialogsButtonsUsable) {
  LoadRadio radio(port);
  radio.nakAtBlock = 2;
  bool checked = false;
  host.writeEachPass = [&](DlgWriteFT50& d, MemoryView& v) {
    // The hook runs again and again while blocks move; those passes are skipped until the refused
    // block brings the dialog back to idle.
    if (d.State() != DlgWriteFT50::kIdle) return;
    for (int id : {IDC_USE_TEMPLATE, IDC_BROWSE_TEMPLATE, IDOK, IDCANCEL}) EXPECT_TRUE(v.IsEnabled(id)) << id;
    EXPECT_TRUE(v.TimerRunning(CLONE_TIMER_ID));
    // Without this flag the test could not tell that the button checks above ran at all.
    checked = true;
    // After a failure the dialog stays open, so the test has to end it.
    d.OnCommand(IDCANCEL);
  };
  EXPECT_EQ(Write(), 0);
  EXPECT_TRUE(checked);
  EXPECT_EQ(host.msgs.Texts(), std::vector<std::string>{"FT-50 response was Negative Acknowledge"});
  EXPECT_EQ(host.doneRuns, 0);
  EXPECT_TRUE(doc.EdDoc.image == edited);
}

TEST_F(WriteTest, SecondOkWhileBlocksMoveDoesNothing) {
  LoadRadio radio(port);
  host.writeAfterOpen = [](DlgWriteFT50& d, MemoryView& v) {
    d.OnCommand(IDOK);
    for (int id : {IDC_USE_TEMPLATE, IDC_BROWSE_TEMPLATE, IDOK, IDCANCEL}) EXPECT_FALSE(v.IsEnabled(id)) << id;
    // Goes to the dialog directly, past the disabled button, so the dialog itself has to ignore
    // it.
    d.OnCommand(IDOK);
  };
  ASSERT_EQ(Write(), 1);
  EXPECT_EQ(radio.attempts, 1);
  // A write started a second time would add to the 118 port writes of a single run.
  EXPECT_EQ(port.Writes().size(), 118u);
}

TEST_F(WriteTest, BrowseTemplateStoresTheChoiceAndShowsItsName) {
  // Until a data folder is known the chooser starts in the documents folder.
  settings.pszDataDir.clear();
  settings.fallbackDataDir = (dir / "Documents").string();
  host.chooserAnswer = (dir / "other.tpl").string();
  host.writeAfterOpen = [](DlgWriteFT50& d, MemoryView& v) {
    d.OnCommand(IDC_BROWSE_TEMPLATE);
    EXPECT_EQ(v.GetText(IDC_TEMPLATE_NAME), "other.tpl");
    d.OnCommand(IDHELP);
    // Cancel ends the dialog without a write, yet the chosen template is kept: browsing stores it
    // at once, unlike the check box, which needs OK.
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

TEST_F(WriteTest, BrowseTemplateCancelledChangesNothing) {
  // The test gives the chooser no answer, which plays the user cancelling it.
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
  // Help comes before OK because it must leave the dialog open, while OK ends it with 0.
  dlg.OnCommand(IDHELP);
  EXPECT_FALSE(view.Ended());
  dlg.OnCommand(IDOK);
  EXPECT_EQ(view.Result(), 0);
  EXPECT_EQ(topics, std::vector<int>{104});
}

}  // namespace
