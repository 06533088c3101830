// The file choosers' memory and start folder, "DataDir", and the file named
// on the command line.
#include <gtest/gtest.h>

#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "forms/menu.h"

#include "app_fixture.h"

namespace {

// ---------------------------------------------------------------------------
// File dialogs' memory
// ---------------------------------------------------------------------------

TEST_F(AppTest, SaveAsAfterNewProposesTheFileOpenedLast) {
  Start();
  host.choices.push_back(Choice(Put("Radios/club.rdf", MakeDoc("c"))));
  app.CmFileOpen();
  app.CmFileNew();
  app.CmFileSaveAs();
  ASSERT_EQ(host.saveSpecs.size(), 1u);
  EXPECT_EQ(host.saveSpecs[0].initialName, "club.rdf");
  EXPECT_EQ(host.saveSpecs[0].startDir, (dir / "Radios").string());
}

// Every chooser of the main window starts in one folder: the documents
// folder until a data folder is known, the data folder from then on.  Only
// the backups open where the backups are.
TEST_F(AppTest, EveryFileChooserStartsInTheDataFolderOrElseTheDocumentsFolder) {
  loadIni = [this](Settings& s) { s.backupDir = (dir / "backups").string(); };
  Start();
  // Each chooser's title and start folder.
  using Asked = std::pair<std::string, std::string>;
  auto askEveryChooser = [&] {
    host.openSpecs.clear();
    host.saveSpecs.clear();
    for (int id : {CM_FILEOPEN, CM_FILESAVEAS, CM_MEMMERGE, CM_MEMIMPORT, CM_MEMEXPORT, CM_FILEOPENBACKUP})
      app.OnCommand(id);
    std::vector<Asked> asked;
    for (const auto* asked_of : {&host.openSpecs, &host.saveSpecs})
      for (const FileDialogSpec& s : *asked_of) asked.push_back({s.title, s.startDir});
    return asked;
  };
  const std::string docs = (dir / "Documents").string();
  const std::string backups = (dir / "backups").string();
  EXPECT_EQ(askEveryChooser(), (std::vector<Asked>{{"Open Radio File", docs},
                                                   {"Radio File for Merge", docs},
                                                   {"Import Channels", docs},
                                                   {"Open Backup", backups},
                                                   {"Save Radio File", docs},
                                                   {"Export Channels", docs}}));

  host.choices.push_back(Choice(Put("Radios/club.rdf", MakeDoc("c"))));
  app.CmFileOpen();
  const std::string radios = (dir / "Radios").string();
  EXPECT_EQ(askEveryChooser(), (std::vector<Asked>{{"Open Radio File", radios},
                                                   {"Radio File for Merge", radios},
                                                   {"Import Channels", radios},
                                                   {"Open Backup", backups},
                                                   {"Save Radio File", radios},
                                                   {"Export Channels", radios}}));
}

TEST(SameFolderNameTest, LetterCaseCountsOnlyWhereTheFileSystemTellsItApart) {
  struct Case {
    const char* a;
    const char* b;
    bool exact;    // the same folder where case is told apart
    bool ignored;  // the same folder where it is not
  } cases[] = {
      {"/home/u/Radio", "/home/u/Radio", true, true},
      {"/home/u/Radio", "/home/u/radio", false, true},
      {"C:\\RADIO", "c:\\radio", false, true},
      {"/home/u/Radio", "/home/u/Radios", false, false},
      {"", "", true, true},
      {"", "/home/u", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameFolderName(c.a, c.b, NameCase::Exact), c.exact) << c.a << " | " << c.b;
    EXPECT_EQ(SameFolderName(c.a, c.b, NameCase::Ignored), c.ignored) << c.a << " | " << c.b;
  }
}

TEST_F(AppTest, DataDirIsWrittenOnlyWhenTheFolderChanges) {
  fs::create_directories(dir / "radios");
  const std::string upper = Put("Radios/a.rdf", MakeDoc("a"));
  const std::string lower = Put("radios/b.rdf", MakeDoc("b"));
  Start();
  host.choices.push_back(Choice(upper));
  app.CmFileOpen();
  ASSERT_EQ(profile.writes.size(), 1u);
  EXPECT_EQ(profile.writes[0], (std::pair<std::string, std::string>{"DataDir", (dir / "Radios").string()}));

  // Another file of the same folder writes nothing.
  host.choices.push_back(Choice(upper));
  app.CmFileOpen();
  EXPECT_EQ(profile.writes.size(), 1u);

  // "radios" beside "Radios" is another folder where letter case counts:
  // the profile follows it, so the next start opens the right folder.
  host.choices.push_back(Choice(lower));
  app.CmFileOpen();
  EXPECT_EQ(app.settings().pszDataDir, (dir / "radios").string());
  if (kFolderNameCase == NameCase::Exact) {
    ASSERT_EQ(profile.writes.size(), 2u);
    EXPECT_EQ(profile.writes[1], (std::pair<std::string, std::string>{"DataDir", (dir / "radios").string()}));
    EXPECT_EQ(profile.entries["DataDir"], (dir / "radios").string());
  } else {
    EXPECT_EQ(profile.writes.size(), 1u);
  }
  app.CmFileOpen();  // the chooser is cancelled
  ASSERT_EQ(host.openSpecs.size(), 4u);
  EXPECT_EQ(host.openSpecs[3].startDir, (dir / "radios").string());

  const std::string other = Put("other.rdf", MakeDoc("o"));
  host.choices.push_back(Choice(other));
  app.CmFileOpen();
  EXPECT_EQ(profile.writes.back(), (std::pair<std::string, std::string>{"DataDir", dir.string()}));
}

TEST_F(AppTest, ADeviceNamedAsTheFileIsRefusedWithoutWaitingOnIt) {
  // "quorlin --port /dev/cu.usbserial-1410": the device becomes the file to
  // open, and its name has a "." so nothing is added to it.
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const fs::path device = dir / "cu.usbserial-1410";
  fs::create_symlink(ttyname(slave), device);
  host.choices.push_back(Choice(device.string()));
  Start({"--port", device.string()});
  ASSERT_FALSE(host.messages.shown.empty());
  EXPECT_EQ(host.messages.shown[0].text, "Cannot open file:\n" + device.string());
  EXPECT_EQ(host.messages.shown[0].icon, MsgIcon::Error);
  EXPECT_EQ(app.doc().pszDocName, "NONAME.RDF");
  app.CmFileOpen();
  EXPECT_EQ(host.messages.shown.back().text, "Cannot open file:\n" + device.string());
  EXPECT_TRUE(SameDoc(app.doc().Doc, NewDoc()));
  close(slave);
  close(master);
}

// ---------------------------------------------------------------------------
// The command line
// ---------------------------------------------------------------------------

TEST(CmdLineFileNameTest, SwitchesAreSkippedAndRdfAddedOnlyToAFoldersLastPart) {
  struct Case {
    std::vector<std::string> args;
    const char* name;
  } cases[] = {
      {{}, ""},
      {{"--sim", "-x"}, ""},
      {{"-q", "myradio"}, "myradio"},             // no folder: unchanged
      {{"radio/myradio"}, "radio/myradio.rdf"},
      {{"radio.d1/myradio"}, "radio.d1/myradio.rdf"},  // only the last part counts
      {{"radio/my.radio"}, "radio/my.radio"},
      {{"/home/Ham/MyRadio"}, "/home/Ham/MyRadio.rdf"},  // case kept
      {{"--port=/dev/pts/4", "a/b", "c/d"}, "a/b.rdf"},
      {{"/x/with space"}, "/x/with space.rdf"},
  };
  for (const Case& c : cases) EXPECT_EQ(CmdLineFileName(c.args), c.name);
}

TEST_F(AppTest, CommandLineFileOpensRelativeToTheCurrentFolder) {
  const FT50DATAFILE file = MakeDoc("cmd");
  fs::create_directories(dir / "radio.d1");
  Put("myradio", file);
  Put("radio.d1/MyRadio.rdf", file);
  struct Case {
    std::vector<std::string> args;
    std::string path;  // "" = stays the new document
  } cases[] = {
      {{"-v", "myradio"}, (dir / "myradio").string()},
      {{"radio.d1/MyRadio"}, (dir / "radio.d1" / "MyRadio.rdf").string()},
      {{(dir / "radio.d1" / "MyRadio").string()}, (dir / "radio.d1" / "MyRadio.rdf").string()},
      {{"radio.d1/myradio"}, ""},  // names keep their case: no such file
  };
  for (const Case& c : cases) {
    AppRig rig;
    FakeAppHost& h = rig.host;
    QuorlinApp& a = rig.app;
    h.cwd = dir.string();
    a.WinMain(c.args);
    if (c.path.empty()) {
      EXPECT_EQ(a.doc().pszDocName, "NONAME.RDF");
      EXPECT_TRUE(SameDoc(a.doc().Doc, NewDoc()));
      ASSERT_FALSE(h.messages.shown.empty());
      EXPECT_EQ(h.messages.shown[0].text.rfind("Cannot open file:\n", 0), 0u) << h.messages.shown[0].text;
      EXPECT_TRUE(rig.profile.writes.empty());
      continue;
    }
    EXPECT_EQ(a.doc().pszDocPath, c.path);
    EXPECT_EQ(a.doc().pszDocName, PathName(c.path));
    EXPECT_TRUE(SameDoc(a.doc().Doc, file));
    EXPECT_EQ(a.doc().bDocDirty, 0);
    EXPECT_EQ(a.doc().bDocNeedSaveAs, 0);
    EXPECT_EQ(h.title, "Quorlin - " + PathName(c.path));
    EXPECT_EQ(rig.profile.entries["DataDir"], PathFolder(c.path));
  }
}

}  // namespace
