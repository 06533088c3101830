// "Merge Memories" on the in-memory view, and Memory > Merge from... through
// the application on fakes.

#include <gtest/gtest.h>

#include <fstream>

#include "../radio/merge_fixture.h"
#include "common/app_rig.h"
#include "common/memory_view.h"
#include "common/temp_dir.h"
#include "forms/dlg_merge_mem.h"
#include "forms/menu.h"

namespace {

using D = DlgMergeMem;
// The newline is part of the message. OK answers with it when the run of channels from the start
// channel is too short for the selected ones.
const std::string kCannotFit = "Cannot fit selected memories.\nUse lower start channel, and/or select overwrite.";

// Frequencies are in units of 10 Hz here, while GetRxFreq answers in kHz: 14694000 is read back as
// 146940. The fourth channel, at 75.995 MHz, is not counted as available, so the tests see three.
// "rpt" matches two of those by their comments, whatever the case of the letters.
ForeignFile Source() {
  ForeignFile f;
  f.chans = {
      {.rx = 14694000, .tx = 14634000, .flags = 0x11, .alpha = "CLUB", .comment = "Club RPT"},
      {.rx = 16255000, .comment = "weather"},
      {.rx = 44600000, .comment = "uhf rpt"},
      {.rx = 7599500, .comment = "too low"},
  };
  return f;
}

// Channels 1-9 and 21-110 in use: 10-20 is the longest free run.
FT50DATAFILE Target() {
  // Indexes count from 0 and channels from 1, so the free indexes 9 to 19 are channels 10 to 20,
  // eleven places in a row.
  std::vector<int> used;
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) {
    if (i < 9 || i > 19) used.push_back(i);
  }
  return DocWithUsed(used);
}

// The dialog works directly on doc, dirty and settings, so the tests read its results from these
// members. Members are initialized in the order they are declared, so dlg has to stay below
// everything it is given.
struct MergeDialogTest : ::testing::Test {
  FT50DATAFILE doc = Target();
  int dirty = 0;
  MergeSource src = Parse(Source().Bytes());
  MergeSettings settings;
  ScriptedMessages owner;  // the main window
  MemoryFormView view;
  DlgMergeMem dlg{doc, dirty, src, settings, owner};

  // Opening is left to each test, so that it can first change the document or the settings the
  // dialog starts from.
  void Open() { view.Open(dlg); }
};

TEST_F(MergeDialogTest, OpensWithTheSourceTheCountsAndTheKeptSettings) {
  settings.SetKey("rpt");
  settings.bUseKey = 1;
  settings.bOverwrite = 1;
  Open();
  EXPECT_EQ(view.GetText(D::IDC_MERGE_RADIOTYPE), "Radio Type: Other Radio 2000");
  EXPECT_EQ(view.GetText(D::IDC_MERGE_AVAILABLE), "3");
  // Use Key is on from the start, so "rpt" already filters: "Club RPT" and "uhf rpt" remain, and
  // "weather" drops out.
  EXPECT_EQ(view.GetText(D::IDC_MERGE_SELECTED), "2");
  EXPECT_EQ(view.GetText(D::IDC_MERGE_KEY), "rpt");
  EXPECT_EQ(view.Limit(D::IDC_MERGE_KEY), 31);
  EXPECT_EQ(view.GetCheck(D::IDC_MERGE_USEKEY), 1);
  EXPECT_EQ(view.GetCheck(D::IDC_MERGE_HAMONLY), 0);
  EXPECT_EQ(view.GetCheck(D::IDC_MERGE_OVERWRITE), 1);
  // The proposed start is the first channel of the free run, not a kept setting.
  EXPECT_EQ(view.GetText(D::IDC_MERGE_START), "10");
  EXPECT_FALSE(view.Ended());
}

TEST_F(MergeDialogTest, TheFiltersRecountAsTheyChange) {
  Open();
  struct Step {
    std::function<void()> act;
    std::string selected;
  };
  // Each step builds on the state the earlier ones left, so their order matters. An empty key with
  // Use Key on filters nothing, which gives 3. Ham Only then drops the channel at 162.550 MHz,
  // leaving 2. With the key "weather" as well, no channel passes both filters, so the count is 0
  // until Ham Only is switched off again.
  const Step steps[] = {
      {[&] { view.Type(D::IDC_MERGE_KEY, "RPT"); }, "3"},  // Use Key is off: no filter yet
      {[&] { view.Click(D::IDC_MERGE_USEKEY); }, "2"},
      {[&] { view.Type(D::IDC_MERGE_KEY, "club"); }, "1"},
      {[&] { view.Type(D::IDC_MERGE_KEY, ""); }, "3"},
      {[&] { view.Click(D::IDC_MERGE_HAMONLY); }, "2"},
      {[&] { view.Type(D::IDC_MERGE_KEY, "weather"); }, "0"},
      {[&] { view.Click(D::IDC_MERGE_HAMONLY); }, "1"},
      {[&] { view.Click(D::IDC_MERGE_USEKEY); }, "3"},
  };
  int k = 0;
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(view.GetText(D::IDC_MERGE_SELECTED), s.selected) << "step " << k++;
  }
  // The settings are the dialog's, kept for the next merge.
  EXPECT_EQ(settings.key, "weather");
  // The upper-case copy has to follow every change of the key.
  EXPECT_EQ(settings.keyUpper, "WEATHER");
  EXPECT_EQ(settings.bUseKey, 0);
  EXPECT_EQ(settings.bHamOnly, 0);
  // A key longer than the field holds is cut as the user types it.
  view.Type(D::IDC_MERGE_KEY, std::string(40, 'k'));
  EXPECT_EQ(settings.key, std::string(31, 'k'));
}

TEST_F(MergeDialogTest, OkRefusesWithItsMessages) {
  struct Case {
    std::string start;
    int overwrite;
    const char* key;  // nullptr: Use Key stays off
    std::string message, caption;
    MsgIcon icon;
    bool ended;
  };
  // "111" is one past the last channel, and the long number is too big for an integer. Channel 9
  // is in use, so a run cannot begin there without overwrite. From 19 only channels 19 and 20 are
  // free for three memories. Overwrite does not help at 109, where only 109 and 110 are left. An
  // empty selection is the one refusal that also closes the dialog.
  const Case cases[] = {
      {"0", 0, nullptr, "Illegal Start Channel", "Quorlin", MsgIcon::Error, false},
      {"111", 1, nullptr, "Illegal Start Channel", "Quorlin", MsgIcon::Error, false},
      {"ten", 0, nullptr, "Illegal Start Channel", "Quorlin", MsgIcon::Error, false},
      {"", 0, nullptr, "Illegal Start Channel", "Quorlin", MsgIcon::Error, false},
      {"99999999999999999999999", 1, nullptr, "Illegal Start Channel", "Quorlin", MsgIcon::Error, false},
      {"10", 0, "nothing", "No memories selected for merge", "Quorlin", MsgIcon::Information, true},
      {"9", 0, nullptr, kCannotFit, "Quorlin", MsgIcon::Error, false},
      {"19", 0, nullptr, kCannotFit, "Quorlin", MsgIcon::Error, false},
      {"109", 1, nullptr, kCannotFit, "Quorlin", MsgIcon::Error, false},
  };
  // Document, flag and settings are new for each case, so a filter or overwrite choice cannot
  // carry over into the next one.
  for (const Case& c : cases) {
    FT50DATAFILE d = Target();
    const FT50DATAFILE before = d;
    int dirt = 0;
    MergeSettings set;
    ScriptedMessages main;
    MemoryFormView v;
    DlgMergeMem form(d, dirt, src, set, main);
    v.Open(form);
    if (c.key) {
      v.Click(D::IDC_MERGE_USEKEY);
      v.Type(D::IDC_MERGE_KEY, c.key);
    }
    if (c.overwrite) v.Click(D::IDC_MERGE_OVERWRITE);
    v.Type(D::IDC_MERGE_START, c.start);
    v.Press(IDOK);
    // The messages are shown on the owner passed to the dialog, not on the dialog's own view, and
    // each refusal shows exactly one.
    ASSERT_EQ(main.shown.size(), 1u) << c.start;
    EXPECT_EQ(main.shown[0].text, c.message) << c.start;
    EXPECT_EQ(main.shown[0].caption, c.caption) << c.start;
    EXPECT_EQ(main.shown[0].icon, c.icon) << c.start;
    EXPECT_EQ(v.Ended(), c.ended) << c.start;
    // Closing because nothing was selected gives the same result as Cancel.
    if (c.ended) {
      EXPECT_EQ(v.Result(), -1);
    }
    if (c.message == "Illegal Start Channel") {
      EXPECT_EQ(v.GetFocus(), D::IDC_MERGE_START) << c.start;
    }
    EXPECT_TRUE(d == before) << c.start;
    EXPECT_EQ(dirt, 0) << c.start;
  }
}

TEST_F(MergeDialogTest, OkMergesIntoTheDocumentAndMarksItChanged) {
  doc.image.curMemChan = 15;  // a free channel: the merge moves it to one in use
  Open();
  // Spaces around the number are accepted.
  view.Type(D::IDC_MERGE_START, " 11 ");
  // Channels 11 to 13 are free, so the merge would fit without overwrite. The click is there to
  // show that OK stores the choice in the settings.
  view.Click(D::IDC_MERGE_OVERWRITE);
  view.Press(IDOK);
  EXPECT_TRUE(owner.shown.empty());
  ASSERT_TRUE(view.Ended());
  EXPECT_EQ(view.Result(), 0);
  EXPECT_EQ(dirty, 1);
  EXPECT_EQ(settings.bOverwrite, 1);
  // The expected document is built with the same two calls, in this order: the merge, then the
  // sync. The current channel is set to 15 here too, so that the sync has the same free channel to
  // move away from. DoMerge takes the start as a channel number, so 11 fills index 10.
  FT50DATAFILE expect = Target();
  expect.image.curMemChan = 15;
  MergeSettings set;
  set.bOverwrite = 1;
  DoMerge(&expect, src, set, 11);
  SyncChangesToMemory(&expect);
  EXPECT_TRUE(doc == expect);
  EXPECT_EQ(GetRxFreq(&doc.image.mem[10]), 146940);
  // Index 15 is still free after the merge, and the current channel ends at index 0, which is in
  // use.
  EXPECT_EQ(doc.image.curMemChan, 0);
}

TEST_F(MergeDialogTest, CancelCloseAndHelp) {
  const FT50DATAFILE before = doc;
  Open();
  view.Press(IDHELP);
  EXPECT_EQ(view.help, std::vector<int>{110});
  view.Click(D::IDC_MERGE_OVERWRITE);
  view.Press(IDCANCEL);
  EXPECT_TRUE(view.Ended());
  EXPECT_EQ(view.Result(), -1);
  // The second dialog runs on the same document and settings, so the checks at the end cover both
  // Cancel and closing the window.
  MemoryFormView again;
  DlgMergeMem second(doc, dirty, src, settings, owner);
  again.Open(second);
  again.Close();
  EXPECT_EQ(again.Result(), -1);
  EXPECT_TRUE(doc == before);
  EXPECT_EQ(dirty, 0);
  // The overwrite box is taken only by OK.
  EXPECT_EQ(settings.bOverwrite, 0);
}

// --- through the menu ------------------------------------------------------

struct MergeCommandTest : ::testing::Test {
  AppRig rig;
  TempDir dir;
  // The data directory is set after StartUp, so the temporary directory replaces whatever the
  // start put there. The file chooser is expected to open in it.
  void SetUp() override {
    ASSERT_EQ(rig.app.StartUp({}), 0);
    rig.app.settings().pszDataDir = dir.path().string();
    rig.host.messages.shown.clear();  // the first-run hint
  }
  // The stream is a temporary that is closed at the end of its statement, so the file is complete
  // on disk before its path is returned.
  std::string Put(const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::string p = (dir.path() / name).string();
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<long>(bytes.size()));
    return p;
  }
};

TEST_F(MergeCommandTest, AsksForTheFileThenRunsTheDialogOnTheOpenDocument) {
  const std::string path = Put("club.rdf", Source().Bytes());
  // Each command that asks for a file takes one queued answer, so a second merge needs a second
  // entry.
  rig.host.choices.push_back({path, "club.rdf"});
  std::string radioType;
  rig.host.runDialog = [&](Form& f, DialogKind kind) {
    EXPECT_EQ(kind, DialogKind::MergeMem);
    MemoryFormView v;
    v.Open(f);
    radioType = v.GetText(D::IDC_MERGE_RADIOTYPE);
    v.Click(D::IDC_MERGE_USEKEY);
    v.Type(D::IDC_MERGE_KEY, "rpt");
    v.Press(IDOK);
    return v.Result();
  };
  rig.app.OnCommand(CM_MEMMERGE);
  ASSERT_EQ(rig.host.openSpecs.size(), 1u);
  const FileDialogSpec& request = rig.host.openSpecs[0];
  EXPECT_EQ(request.title, "Radio File for Merge");
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].text, "Radio Files (*.rdf)");
  EXPECT_EQ(request.filters[1].pattern, "*.*");
  EXPECT_EQ(request.startDir, dir.path().string());
  EXPECT_EQ(request.defaultExt, "rdf");
  EXPECT_EQ(request.initialName, "");
  EXPECT_TRUE(request.mustExist);
  EXPECT_EQ(radioType, "Radio Type: Other Radio 2000");
  // The new document has channel 1 in use; the two channels go to 2 and 3.
  const FT50DATAFILE& doc = rig.app.doc().Doc;
  // The file holds three usable channels, but "rpt" selects two: 146.940 and 446.000 MHz. They
  // fill indexes 1 and 2, and index 3 must stay unused.
  EXPECT_EQ(GetRxFreq(&doc.image.mem[1]), 146940);
  EXPECT_EQ(GetRxFreq(&doc.image.mem[2]), 446000);
  EXPECT_EQ(GetMemChanUsedBit(&doc, 3), 0);
  EXPECT_EQ(rig.app.doc().bDocDirty, 1);

  // The settings last for the run: the next merge opens with them.
  rig.host.choices.push_back({path, "club.rdf"});
  rig.host.runDialog = [&](Form& f, DialogKind) {
    MemoryFormView v;
    v.Open(f);
    EXPECT_EQ(v.GetText(D::IDC_MERGE_KEY), "rpt");
    EXPECT_EQ(v.GetCheck(D::IDC_MERGE_USEKEY), 1);
    // The count is made again from the file with the kept key, so it is already 2 before the user
    // touches anything.
    EXPECT_EQ(v.GetText(D::IDC_MERGE_SELECTED), "2");
    v.Press(IDCANCEL);
    return v.Result();
  };
  rig.app.OnCommand(CM_MEMMERGE);
}

TEST_F(MergeCommandTest, NoDialogWithoutAGoodFile) {
  std::vector<unsigned char> bad = Source().Bytes();
  // Cut to 100 bytes, the file is no longer accepted as radio data.
  bad.resize(100);
  const std::string path = Put("bad.rdf", bad);
  // No answer is queued at this point, which stands for a cancelled chooser. Comparing the whole
  // list of messages below also proves that this first command showed none.
  rig.app.OnCommand(CM_MEMMERGE);  // the user cancels the chooser
  rig.host.choices.push_back({path, "bad.rdf"});
  rig.app.OnCommand(CM_MEMMERGE);
  EXPECT_EQ(rig.host.messages.Texts(), std::vector<std::string>{"Not a radio data file:\n" + path});
  for (const std::string& line : rig.host.log) EXPECT_NE(line, "RunDialog other") << line;
  EXPECT_EQ(rig.app.doc().bDocDirty, 0);
}

}  // namespace
