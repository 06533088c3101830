// The program's start-up, document commands and Radio menu over a fake host.
#include "forms/app.h"

#include <gtest/gtest.h>

#include "common/temp_dir.h"

#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "common/app_rig.h"
#include "common/doc_fixture.h"
#include "forms/dlg_about.h"
#include "forms/menu.h"
#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/memchan.h"

namespace fs = std::filesystem;

namespace {

// A document as a file on disk would hold it, with a mark in its comment.
FT50DATAFILE MakeDoc(const char* comment) {
  // The text is copied without a length check, so it must fit the 80-byte comment field: at most
  // 79 characters and the closing zero. The longest one used here is exactly 79.
  FT50DATAFILE d = NewDoc();
  std::strcpy(d.Comment(), comment);
  // Brings the document to the state a saved one is in, so that it can be compared byte for byte
  // with what the program loads or writes.
  SyncMemCommon(&d);
  return d;
}

// Lists the direct entries of a folder without going into subfolders. The set sorts them, so the
// result does not depend on the order in which the file system returns them. Tests use it to show
// that a failed save left no extra file behind.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// Compares raw bytes, which is stricter than comparing texts: leftovers behind the closing zero of
// a string count as a difference too.
bool SameDoc(const FT50DATAFILE& a, const FT50DATAFILE& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Fixture around one rig with a fake host, profile, port and radio link, and a temporary folder
// for the files. A test queues what the user will choose or answer, calls a command on app, and
// then looks at the document, the log, the messages and the disk. Tests that loop over cases build
// their own rig for each case, so that no state carries over.
class AppTest : public ::testing::Test {
 protected:
  // Put does not create folders, so "Radios" must be there first. The working folder is set
  // because relative names on the command line are resolved against it.
  void SetUp() override {
    fs::create_directories(dir / "Radios");
    host.cwd = dir.string();
  }

  // Writes through the program's own writer and returns the full path. A failed write is reported
  // but does not stop the test, and the folder part of rel must already exist.
  std::string Put(const std::string& rel, const FT50DATAFILE& d) {
    const std::string p = (dir / rel).string();
    EXPECT_EQ(WriteDataFile(d, p), WriteResult::Ok);
    return p;
  }
  FT50DATAFILE Read(const std::string& p) {
    // Zeroed first, so a short file leaves zeros rather than random bytes in the result. Bytes
    // beyond the document size are not noticed here; a test that cares about the exact length must
    // read the file itself.
    FT50DATAFILE d{};
    std::ifstream in(p, std::ios::binary);
    in.read(reinterpret_cast<char*>(&d), sizeof d);
    EXPECT_EQ(in.gcount(), DOC_FILE_SIZE) << p;
    return d;
  }
  // Start-up up to the message loop; the test then acts as the user.
  void Start(std::vector<std::string> args = {}) {
    // Naming a template keeps the first-run hint away, so the list of shown messages starts empty
    // and a test can index it from 0. The test's own loadIni runs last and can therefore override
    // both settings.
    host.loadIni = [this](Settings& s) {
      s.fallbackDataDir = (dir / "Documents").string();
      s.pszTemplateFile = "/somewhere/radio.tpl";
      if (loadIni) loadIni(s);
    };
    // StartUp returns without entering the message loop, which leaves the program running and lets
    // the test call commands one by one.
    exitCode = app.StartUp(args);
  }
  // A user's change on the settings form.
  void ChangeForm() { host.form.Click(IDC_KEYBEEP); }
  FileChoice Choice(const std::string& path) { return {path, PathName(path)}; }

  // The order of these members matters: dir is taken from tmp_, and the references below are bound
  // to rig. Each must be declared after the object it depends on.
  TempDir tmp_;
  const fs::path dir = tmp_.path();
  AppRig rig;
  FakeAppHost& host = rig.host;
  MapProfile& profile = rig.profile;
  FakePort& port = rig.port;
  FakeLink& link = rig.link;
  QuorlinApp& app = rig.app;
  std::function<void(Settings&)> loadIni;
  // A value start-up does not return in these tests, where the results are 0 and -1, so a result
  // that was not set stands out.
  int exitCode = -99;
};

// ---------------------------------------------------------------------------
// Start-up and shut-down
// ---------------------------------------------------------------------------

TEST_F(AppTest, StartUpRunsInOrderAndOpensTheCommandLineFileBeforeTheHint) {
  // Calls WinMain rather than Start, because Start names a template, which would hide the hint,
  // and stops before ClosePort, which is part of the expected log.
  const std::string file = Put("Radios/home.rdf", MakeDoc("home"));
  host.loadIni = [this](Settings& s) {
    s.fallbackDataDir = (dir / "Documents").string();
    s.pszTemplateFile.clear();
  };
  // The switch is passed over and the first argument without a dash becomes the file to open.
  exitCode = app.WinMain({"--port=/dev/pts/3", file});
  EXPECT_EQ(exitCode, 0);
  const std::vector<std::string> expected = {
      "BringRunningInstanceForward",
      "ModuleFileName",
      "LoadIniFile",
      "RegisterMainClass",
      "CreateMainWindow",
      "CreateMainForm",
      "ShowMainWindow",
      "OpenPort",
      "SetMainTitle Quorlin - NONAME.RDF",
      "SetMainTitle Quorlin - home.rdf",
      std::string("Message ") + kMsgFirstRunHint,
      "RunMessageLoop",
      "ClosePort",
  };
  EXPECT_EQ(host.log, expected);
  EXPECT_EQ(host.messages.shown.back().caption, "Quorlin");
  EXPECT_EQ(host.messages.shown.back().buttons, MsgButtons::Ok);
  EXPECT_EQ(app.helpFile(), "/opt/quorlin/bin/quorlin.hlp");
  // The form was set up before it was filled.
  EXPECT_EQ(host.form.Limit(IDC_COMMENT), 79);
  EXPECT_EQ(host.form.GetText(IDC_COMMENT), "home");
}

// Table of the points where start-up can stop. A new start-up step that can fail belongs here with
// its message and the log entry that should come last.
TEST_F(AppTest, StartUpFailuresStopWithTheirMessageAndMinusOne) {
  struct Case {
    const char* name;
    std::function<void(FakeAppHost&)> breakIt;
    const char* message;  // nullptr: no message
    const char* lastStep;
  } cases[] = {
      {"second copy", [](FakeAppHost& h) { h.otherInstance = true; }, nullptr,
       "BringRunningInstanceForward"},
      {"class", [](FakeAppHost& h) { h.registerOk = false; }, kMsgCannotRegister, "RegisterMainClass"},
      {"window", [](FakeAppHost& h) { h.windowOk = false; }, kMsgCannotCreateWindow, "CreateMainWindow"},
      {"form", [](FakeAppHost& h) { h.formOk = false; }, kMsgCannotCreateForm, "CreateMainForm"},
  };
  for (const Case& c : cases) {
    AppRig rig;
    FakeAppHost& h = rig.host;
    QuorlinApp& a = rig.app;
    c.breakIt(h);
    EXPECT_EQ(a.WinMain({}), -1) << c.name;
    std::vector<std::string> log = h.log;
    if (c.message) {
      // Exactly one message, and an ASSERT because the next lines read entry 0.
      ASSERT_EQ(h.messages.shown.size(), 1u) << c.name;
      EXPECT_EQ(h.messages.shown[0].text, c.message);
      EXPECT_EQ(h.messages.shown[0].caption, "Error");
      EXPECT_EQ(h.messages.shown[0].buttons, MsgButtons::Ok);
      ASSERT_GE(log.size(), 2u);
      EXPECT_EQ(log.back(), std::string("Message ") + c.message);
      // Takes the message off the copied log so that its last entry is the failing step itself,
      // which is compared after the branch.
      log.pop_back();
    } else {
      EXPECT_TRUE(h.messages.shown.empty());
    }
    EXPECT_EQ(log.back(), c.lastStep) << c.name;
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "OpenPort"), 0) << c.name;
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "RunMessageLoop"), 0) << c.name;
  }
}

// Settings are filled in by the loader during start-up, so each case needs its own rig and its own
// WinMain call.
TEST_F(AppTest, FirstRunHintOnlyWithTemplatesOnAndNoneKnown) {
  struct Case {
    int use;
    const char* file;
    bool hint;
  } cases[] = {{1, "", true}, {1, "/x/radio.tpl", false}, {0, "", false}};
  for (const Case& c : cases) {
    AppRig rig;
    FakeAppHost& h = rig.host;
    QuorlinApp& a = rig.app;
    h.loadIni = [&c](Settings& s) {
      s.bUseTemplate = c.use;
      s.pszTemplateFile = c.file;
    };
    a.WinMain({});
    // Looks for exactly one hint, so showing it twice in the first case would fail as well.
    const bool shown = std::count(h.log.begin(), h.log.end(),
                                  std::string("Message ") + kMsgFirstRunHint) == 1;
    EXPECT_EQ(shown, c.hint) << c.use << " '" << c.file << "'";
  }
}

TEST(HelpFilePathTest, SitsBesideTheProgram) {
  EXPECT_EQ(HelpFilePath("/usr/local/bin/quorlin"), "/usr/local/bin/quorlin.hlp");
  EXPECT_EQ(HelpFilePath("quorlin"), "quorlin.hlp");
  EXPECT_EQ(HelpFilePath(""), "quorlin.hlp");
  EXPECT_EQ(HelpFilePath("/quorlin"), "/quorlin.hlp");
}

// Covers the search order: beside the program first, then share/quorlin next to the bin folder,
// and the place beside the program again when neither file exists.
TEST(HelpFilePathTest, InstalledOneInShareWhenNoneIsBeside) {
  TempDir dir;
  const std::filesystem::path bin = dir.path() / "bin";
  const std::filesystem::path shared = dir.path() / "share" / "quorlin";
  std::filesystem::create_directories(bin);
  std::filesystem::create_directories(shared);
  const std::string program = (bin / "quorlin").string();
  // Neither: the place beside the program, which the missing-file message names.
  EXPECT_EQ(HelpFilePath(program), (bin / "quorlin.hlp").string());
  std::ofstream(shared / "quorlin.hlp") << "<html></html>";
  EXPECT_EQ(HelpFilePath(program), (shared / "quorlin.hlp").string());
  // The build tree: the one beside the program wins.
  std::ofstream(bin / "quorlin.hlp") << "<html></html>";
  EXPECT_EQ(HelpFilePath(program), (bin / "quorlin.hlp").string());
}

// Runs inside the message loop of a full WinMain call, so the question is asked in the state a
// user would meet. Six cases pair the exit command, the close box and the closing form with Cancel
// and No.
TEST_F(AppTest, ExitCloseBoxAndFormCloseAllAskBeforeLosingChanges) {
  struct Case {
    const char* how;
    MsgAnswer answer;
    bool closed;
  } cases[] = {
      {"exit", MsgAnswer::Cancel, false}, {"exit", MsgAnswer::No, true},
      {"box", MsgAnswer::Cancel, false},  {"box", MsgAnswer::No, true},
      {"form", MsgAnswer::Cancel, false}, {"form", MsgAnswer::No, true},
  };
  for (const Case& c : cases) {
    AppRig rig;
    FakeAppHost& h = rig.host;
    QuorlinApp& a = rig.app;
    h.messages.answers = {MsgAnswer::Ok, c.answer};  // the hint, then the question
    h.loadIni = [](Settings& s) { s.pszTemplateFile.clear(); };
    h.whileRunning = [&] {
      // Marks a change on the form alone; the document learns of it when the closing path reads
      // the form back.
      h.form.Click(IDC_BUSYLED);
      if (std::string(c.how) == "exit") a.OnCommand(CM_EXIT);
      if (std::string(c.how) == "box") a.OnMainClose();
      if (std::string(c.how) == "form") a.OnFormClose();
    };
    a.WinMain({});
    // Two messages: the hint of start-up and the save question. A third would mean that the
    // question was asked twice.
    ASSERT_EQ(h.messages.shown.size(), 2u) << c.how;
    EXPECT_EQ(h.messages.shown[1].text, "NONAME.RDF has been changed.\nSave file before closing?");
    EXPECT_EQ(h.messages.shown[1].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(h.messages.shown[1].icon, MsgIcon::Question);
    EXPECT_EQ(h.destroyed, c.closed) << c.how;
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "CloseHelp"), c.closed ? 1 : 0) << c.how;
  }
}

// Start leaves an unchanged document, so closing goes straight through. The check on the entry
// after CloseHelp keeps the help from being closed once the main window is already gone.
TEST_F(AppTest, CloseWithoutChangesAsksNothingAndClosesHelpFirst) {
  Start();
  app.OnMainClose();
  EXPECT_TRUE(host.messages.shown.empty());
  auto at = std::find(host.log.begin(), host.log.end(), "CloseHelp");
  ASSERT_NE(at, host.log.end());
  EXPECT_EQ(*(at + 1), "DestroyMainWindow");
}

// ---------------------------------------------------------------------------
// Menu
// ---------------------------------------------------------------------------

TEST_F(AppTest, MenuHasEveryBarInPlaceWithLaterCommandsDisabled) {
  // The titles are compared as a full list, so order counts as well as presence, and each "&" is
  // part of the text.
  std::vector<std::string> titles;
  for (const MenuDef& m : MainMenu()) titles.push_back(m.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Radio", "&Memory", "&Paging", "&Autodial",
                                              "&Help"}));
  EXPECT_TRUE(MainMenu().back().rightAligned);
  for (int id : {CM_FILENEW, CM_FILEOPEN, CM_FILESAVE, CM_FILESAVEAS, CM_EXIT, CM_GETDATA,
                 CM_SENDDATA, CM_COMSETUP, CM_CREATETEMPLATE, CM_HELPCONTENTS, CM_HELPSEARCH,
                 CM_HELPHOWTO, CM_ABOUT, CM_CODEMEM, CM_PAGEOPTIONS, CM_AUTODIAL, CM_FILEPRINT,
                 CM_MEMMERGE})
    EXPECT_TRUE(IsCommandBuilt(id)) << id;
  // Only the editors read the settings form back before they run; the file
  // and radio commands do it themselves where they need it.
  for (int id : {CM_MEMVIEW, CM_MEMMERGE, CM_VFOA144, CM_VFOB800, CM_HOMEUHF, CM_CODEMEM,
                 CM_PAGEOPTIONS, CM_AUTODIAL})
    EXPECT_TRUE(ReadsFormFirst(id)) << id;
  for (int id : {CM_FILENEW, CM_FILEOPEN, CM_FILESAVE, CM_FILEPRINT, CM_GETDATA, CM_SENDDATA,
                 CM_CREATETEMPLATE, CM_ABOUT})
    EXPECT_FALSE(ReadsFormFirst(id)) << id;
  // Radio menu in order, with the separator before "Create &template".
  const MenuDef& radio = MainMenu()[1];
  // Stops here if the menu has another size, since entries 0 to 4 are read below.
  ASSERT_EQ(radio.entries.size(), 5u);
  EXPECT_STREQ(radio.entries[0].text, "&Get data from...");
  EXPECT_STREQ(radio.entries[1].text, "&Send data to...");
  EXPECT_STREQ(radio.entries[2].text, "&Com port setup...");
  EXPECT_EQ(radio.entries[3].kind, MenuEntry::Separator);
  EXPECT_STREQ(radio.entries[4].text, "Create &template");
  EXPECT_EQ(radio.entries[4].id, 109);
}

// The four help commands each leave one log entry, and the ids after them leave none. The contents
// and search calls carry the path worked out from the program's own file name at start-up.
TEST_F(AppTest, HelpCommandsUseTheHelpFileAndLaterCommandsDoNothing) {
  Start();
  host.log.clear();
  for (int id : {CM_HELPCONTENTS, CM_HELPSEARCH, CM_HELPHOWTO, CM_ABOUT, CM_MEMMERGE, CM_FILEPRINT, 9999})
    app.OnCommand(id);
  EXPECT_EQ(host.log, (std::vector<std::string>{"HelpContents /opt/quorlin/bin/quorlin.hlp",
                                                "HelpSearch /opt/quorlin/bin/quorlin.hlp",
                                                "HelpHowToUse", "RunDialog About"}));
}

// ---------------------------------------------------------------------------
// Documents: every row of the state table
// ---------------------------------------------------------------------------

TEST_F(AppTest, StartUpAndNewMakeTheFactoryDocument) {
  Start();
  // A reference to the live document state, so the same d shows the results of the Open and the
  // New further down.
  DocState& d = app.doc();
  EXPECT_TRUE(SameDoc(d.Doc, NewDoc()));
  EXPECT_EQ(d.pszDocName, "NONAME.RDF");
  // An empty "DataDir" places the new document in the documents folder.
  EXPECT_EQ(d.pszDocPath, (dir / "Documents" / "NONAME.RDF").string());
  EXPECT_EQ(d.bDocDirty, 0);
  EXPECT_EQ(d.bDocNeedSaveAs, 1);
  EXPECT_EQ(host.title, "Quorlin - NONAME.RDF");
  // The documents folder is just a fallback: using it for a new document does not record it as the
  // data folder.
  EXPECT_TRUE(profile.writes.empty());

  // New after an Open: factory again, in the data folder now known.
  host.choices.push_back(Choice(Put("Radios/a.rdf", MakeDoc("a"))));
  // Opening a.rdf makes "Radios" the data folder. That is why the New after it places NONAME.RDF
  // in "Radios" and no longer in "Documents".
  app.CmFileOpen();
  app.CmFileNew();
  EXPECT_TRUE(SameDoc(d.Doc, NewDoc()));
  EXPECT_EQ(d.pszDocPath, (dir / "Radios" / "NONAME.RDF").string());
  EXPECT_EQ(d.bDocNeedSaveAs, 1);
  EXPECT_EQ(host.title, "Quorlin - NONAME.RDF");
  EXPECT_EQ(host.form.GetText(IDC_COMMENT), "");
}

// After an Open the document equals the file byte for byte, is unchanged, and has a name of its
// own, so a later Save will not ask for one.
TEST_F(AppTest, OpenLoadsTheFileAndShowsIt) {
  Start();
  const FT50DATAFILE file = MakeDoc("from disk");
  const std::string path = Put("Radios/club.rdf", file);
  host.choices.push_back(Choice(path));
  app.CmFileOpen();
  DocState& d = app.doc();
  EXPECT_TRUE(SameDoc(d.Doc, file));
  EXPECT_EQ(d.pszDocName, "club.rdf");
  EXPECT_EQ(d.pszDocPath, path);
  EXPECT_EQ(d.bDocDirty, 0);
  EXPECT_EQ(d.bDocNeedSaveAs, 0);
  EXPECT_EQ(host.title, "Quorlin - club.rdf");
  EXPECT_EQ(host.form.GetText(IDC_COMMENT), "from disk");
  ASSERT_EQ(host.openSpecs.size(), 1u);
  const FileDialogSpec& s = host.openSpecs[0];
  EXPECT_EQ(s.title, "Open Radio File");
  EXPECT_EQ(s.defaultExt, "rdf");
  // The chooser is told to accept existing files only, while the save dialog asks before
  // overwriting instead.
  EXPECT_TRUE(s.mustExist);
  ASSERT_EQ(s.filters.size(), 2u);
  EXPECT_EQ(s.filters[0].text, "Radio Files (*.rdf)");
  EXPECT_EQ(s.filters[0].pattern, "*.rdf");
  EXPECT_EQ(s.filters[1].text, "All files (*.*)");
  EXPECT_EQ(s.filters[1].pattern, "*.*");
}

TEST_F(AppTest, OpenOfABadFileLeavesTheDocumentAlone) {
  Start();
  ChangeForm();
  // The change must reach the document before the copy is taken. CmFileOpen reads the form back
  // too, and without this line the document would differ from the copy for that reason alone.
  app.ReadFormBack();
  const DocState before = app.doc();
  std::ofstream(dir / "junk.rdf") << "not a radio file";
  host.choices.push_back(Choice((dir / "junk.rdf").string()));
  // No answers the save question, and Ok closes the error about the bad file. The error is
  // therefore message 1, not 0.
  host.messages.answers = {MsgAnswer::No, MsgAnswer::Ok};
  app.CmFileOpen();
  ASSERT_EQ(host.messages.shown.size(), 2u);
  EXPECT_EQ(host.messages.shown[1].text, "Not a radio data file:\n" + (dir / "junk.rdf").string());
  EXPECT_TRUE(SameDoc(app.doc().Doc, before.Doc));
  EXPECT_EQ(app.doc().pszDocName, before.pszDocName);
  // Answering No does not clear the flag by itself: the change is given up when a new file has
  // really been loaded, and here none was.
  EXPECT_EQ(app.doc().bDocDirty, 1);
  EXPECT_TRUE(profile.writes.empty());
}

// Counts the title calls instead of comparing the text, because setting the same title again would
// not show in the text.
TEST_F(AppTest, AFormChangeMarksTheDocumentChangedWithoutRetitling) {
  Start();
  const size_t titles = std::count_if(host.log.begin(), host.log.end(),
                                      [](const std::string& s) { return s.rfind("SetMainTitle", 0) == 0; });
  ChangeForm();
  app.ReadFormBack();
  EXPECT_EQ(app.doc().bDocDirty, 1);
  EXPECT_EQ(app.doc().pszDocName, "NONAME.RDF");
  EXPECT_EQ(std::count_if(host.log.begin(), host.log.end(),
                          [](const std::string& s) { return s.rfind("SetMainTitle", 0) == 0; }),
            static_cast<long>(titles));
}

TEST_F(AppTest, SaveWritesTheDocumentAndClearsTheFlag) {
  Start();
  // Starts with the longest possible comment, 79 characters, so that the 11 characters of "new
  // comment" leave a long tail that must be cleared.
  const std::string path = Put("Radios/club.rdf", MakeDoc(std::string(79, 'o').c_str()));
  host.choices.push_back(Choice(path));
  app.CmFileOpen();
  // Typed into the form without a ReadFormBack, so Save has to fetch it before writing.
  host.form.Type(IDC_COMMENT, "new comment");
  const std::string titleBefore = host.title;
  EXPECT_EQ(app.CmFileSave(), 1);
  EXPECT_EQ(app.doc().bDocDirty, 0);
  EXPECT_EQ(app.doc().bDocNeedSaveAs, 0);
  EXPECT_TRUE(host.saveSpecs.empty());  // a named document is saved without asking
  const FT50DATAFILE onDisk = Read(path);
  EXPECT_STREQ(onDisk.Comment(), "new comment");
  // Bytes 100 to 179 of the file hold the new comment and zeros, nothing of
  // the longer comment it replaced.
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_EQ(bytes.size(), static_cast<size_t>(DOC_FILE_SIZE));
  // The field is 80 bytes: 11 for the text and 69 zeros.
  EXPECT_EQ(bytes.substr(100, 80), "new comment" + std::string(69, '\0'));
  // The file holds the synced form of the document. Syncing a copy makes the two comparable
  // without touching the program's own document.
  FT50DATAFILE synced = app.doc().Doc;
  SyncMemCommon(&synced);
  EXPECT_TRUE(SameDoc(onDisk, synced));
  EXPECT_EQ(host.title, titleBefore);
}

// No choice is queued, so the save dialog counts as cancelled and Save returns 0. The document
// must stay changed and unnamed, or a later exit would drop the change without asking.
TEST_F(AppTest, SaveOfANewDocumentAsksForANameAndCancelKeepsItChanged) {
  Start();
  ChangeForm();
  EXPECT_EQ(app.CmFileSave(), 0);
  ASSERT_EQ(host.saveSpecs.size(), 1u);
  const FileDialogSpec& s = host.saveSpecs[0];
  EXPECT_EQ(s.title, "Save Radio File");
  EXPECT_EQ(s.defaultExt, "rdf");
  EXPECT_TRUE(s.confirmOverwrite);
  // No file has been chosen yet in this run, so the dialog proposes nothing, not even NONAME.RDF.
  EXPECT_EQ(s.initialName, "");
  EXPECT_EQ(app.doc().bDocDirty, 1);
  EXPECT_EQ(app.doc().bDocNeedSaveAs, 1);
  EXPECT_EQ(app.doc().pszDocName, "NONAME.RDF");
}

// Save As gives the document its name and clears both flags, after which Save can write without
// asking. The chosen folder goes into the profile for the next start and into the settings for
// this one.
TEST_F(AppTest, SaveAsNamesTheDocumentAndRemembersItsFolder) {
  Start();
  ChangeForm();
  const std::string path = (dir / "Radios" / "mine.rdf").string();
  host.choices.push_back(Choice(path));
  EXPECT_EQ(app.CmFileSaveAs(), 1);
  DocState& d = app.doc();
  EXPECT_EQ(d.pszDocName, "mine.rdf");
  EXPECT_EQ(d.pszDocPath, path);
  EXPECT_EQ(d.bDocDirty, 0);
  EXPECT_EQ(d.bDocNeedSaveAs, 0);
  EXPECT_EQ(host.title, "Quorlin - mine.rdf");
  EXPECT_TRUE(SameDoc(Read(path), d.Doc));
  EXPECT_EQ(profile.entries["DataDir"], (dir / "Radios").string());
  EXPECT_EQ(app.settings().pszDataDir, (dir / "Radios").string());
}

TEST_F(AppTest, ClonedReadMakesAChangedUnnamedDocumentWithAlphaTexts) {
  // Stands for the contents of the radio. Memory 4 is marked as used and gets its name in the
  // radio's own coding, so the test can check that the program turns it into plain text in
  // alpha[4].
  link.radio = [](FT50DATA* img) {
    img->autoPowerOff = 3;
    img->memInfo[4] |= MEMINFO_USED;
    AsciiToChanAlpha(&img->mem[4], "HOME");
  };
  Start();
  host.choices.push_back(Choice(Put("Radios/a.rdf", MakeDoc("a"))));
  app.CmFileOpen();
  app.CmGetData();
  DocState& d = app.doc();
  EXPECT_EQ(link.calls, std::vector<std::string>{"ReadFT50"});
  // What was read exists in memory only, so the document counts as changed and needs a name. If it
  // kept the name a.rdf, a plain Save would overwrite that file with the radio's data.
  EXPECT_EQ(d.bDocDirty, 1);
  EXPECT_EQ(d.bDocNeedSaveAs, 1);
  EXPECT_EQ(d.pszDocName, "NONAME.RDF");
  EXPECT_EQ(d.Doc.image.autoPowerOff, 3);
  EXPECT_STREQ(d.Doc.alpha[4], "HOME");
  EXPECT_STREQ(d.Doc.alpha[5], "");
  EXPECT_EQ(host.form.GetListSel(IDC_APO), 3);  // the form shows what arrived
  // Save asks for a name; the question on exit names NONAME.RDF.
  host.messages.answers = {MsgAnswer::Cancel};
  EXPECT_EQ(app.CheckSaveFile(), 0);
  EXPECT_EQ(host.messages.shown.back().text,
            "NONAME.RDF has been changed.\nSave file before closing?");
  // Returns 0 because no file is queued for the dialog; the dialog having been opened is the point
  // of the check.
  EXPECT_EQ(app.CmFileSave(), 0);
  EXPECT_EQ(host.saveSpecs.size(), 1u);
}

// The document is replaced by the factory one before the radio is read, so a failed read cannot
// bring the old one back. The result is unchanged, and closing will not ask about it.
TEST_F(AppTest, AFailedReadLeavesTheNewFactoryDocumentNotTheOldOne) {
  Start();
  host.choices.push_back(Choice(Put("Radios/a.rdf", MakeDoc("a"))));
  app.CmFileOpen();
  link.result = 0;
  app.CmGetData();
  EXPECT_TRUE(SameDoc(app.doc().Doc, NewDoc()));
  EXPECT_EQ(app.doc().pszDocName, "NONAME.RDF");
  EXPECT_EQ(app.doc().bDocDirty, 0);
  EXPECT_EQ(host.title, "Quorlin - NONAME.RDF");
}

TEST_F(AppTest, TemplateCreationKeepsTheTemplatePathAndAsksForANameOnSave) {
  link.radio = [](FT50DATA* img) { img->lampMode = 2; };
  // Plays the part of the link, which sets the path and both flags once the template is stored.
  // The command must leave these values alone afterwards, or the path checked below would be lost.
  link.onTemplateSaved = [this] {
    app.doc().pszDocPath = (dir / "Radios" / "Template.tpl").string();
    app.doc().bDocDirty = 1;
    app.doc().bDocNeedSaveAs = 1;
  };
  Start();
  app.CmCreateTemplate();
  DocState& d = app.doc();
  EXPECT_EQ(link.calls, std::vector<std::string>{"CreateTemplate"});
  EXPECT_EQ(d.pszDocPath, (dir / "Radios" / "Template.tpl").string());
  EXPECT_EQ(d.bDocDirty, 1);
  EXPECT_EQ(d.bDocNeedSaveAs, 1);
  EXPECT_EQ(d.Doc.image.lampMode, 2);
  EXPECT_EQ(host.form.GetListSel(IDC_LAMPMODE), 2);
}

// The stages build on each other. Cancel leaves the document changed, so the next command asks
// again and gets No; that replaces the document with a clean one, and the last read therefore asks
// nothing.
TEST_F(AppTest, RadioReadsStopWhenNoPortOpensOrTheUserKeepsTheDocument) {
  Start();
  // The save question cancelled: nothing happens at all.
  ChangeForm();
  host.messages.answers = {MsgAnswer::Cancel};
  app.CmGetData();
  EXPECT_TRUE(link.calls.empty());
  EXPECT_EQ(app.doc().bDocDirty, 1);
  // No port and the port dialog cancelled: the new document stays, no read.
  port.open = false;
  port.setupResult = 0;
  host.messages.answers = {MsgAnswer::No};
  app.CmCreateTemplate();
  EXPECT_EQ(port.setups, 1);
  EXPECT_TRUE(link.calls.empty());
  EXPECT_TRUE(SameDoc(app.doc().Doc, NewDoc()));
  // The port dialog opening a port lets the read go ahead.
  port.setupResult = 1;
  app.CmGetData();
  EXPECT_EQ(port.setups, 2);
  EXPECT_EQ(link.calls, std::vector<std::string>{"ReadFT50"});
}

TEST_F(AppTest, SendReadsTheFormBackAndSendsTheDocumentUnchanged) {
  Start();
  // Set on the form only, so the value 4 reaches the radio just if Send reads the form back first.
  host.form.Choose(IDC_TOT, 4);
  app.CmSendData();
  EXPECT_EQ(link.calls, std::vector<std::string>{"WriteFT50"});
  EXPECT_EQ(link.sent.timeOutTimer, 4);
  // The image sent equals the one in the document byte for byte, so sending changes nothing in it.
  // The changed flag stays too, since sending to the radio is not saving to disk.
  EXPECT_EQ(std::memcmp(&link.sent, &app.doc().Doc.image, sizeof link.sent), 0);
  EXPECT_EQ(app.doc().bDocDirty, 1);
  // Without a port and with the port dialog cancelled nothing is sent.
  port.open = false;
  port.setupResult = 0;
  app.CmSendData();
  EXPECT_EQ(link.calls.size(), 1u);
  port.setupResult = 1;
  app.CmSendData();
  EXPECT_EQ(link.calls.size(), 2u);
  // Com port setup runs the dialog even with a port open.
  app.OnCommand(CM_COMSETUP);
  // One dialog for each of the two sends without a port, and one for the menu command: 3. The
  // first send found an open port and asked for none.
  EXPECT_EQ(port.setups, 3);
}

// ---------------------------------------------------------------------------
// The save question
// ---------------------------------------------------------------------------

TEST_F(AppTest, SaveQuestionYesNoCancel) {
  struct Case {
    const char* name;
    MsgAnswer answer;
    bool saveTarget;   // Yes: give Save As a path (else the user cancels it)
    bool goesOn;       // New replaced the document
  } cases[] = {
      {"yes and saved", MsgAnswer::Yes, true, true},
      {"yes but save cancelled", MsgAnswer::Yes, false, false},
      {"no", MsgAnswer::No, false, true},
      {"cancel", MsgAnswer::Cancel, false, false},
  };
  for (const Case& c : cases) {
    // Removes the file left by an earlier case, since its existence is what shows whether this
    // case saved.
    fs::remove(dir / "saved.rdf");
    AppRig rig;
    FakeAppHost& h = rig.host;
    QuorlinApp& a = rig.app;
    bool ran = false;
    h.whileRunning = [&] {
      ran = true;
      h.form.Type(IDC_COMMENT, "edited");
      // Assigned once the loop is running and replacing the whole queue, so the save question is
      // sure to get this answer whatever start-up has used.
      h.messages.answers = {c.answer};
      const std::string target = (dir / "saved.rdf").string();
      if (c.saveTarget) h.choices.push_back({target, "saved.rdf"});
      a.CmFileNew();
      EXPECT_EQ(h.messages.shown.back().text,
                "NONAME.RDF has been changed.\nSave file before closing?")
          << c.name;
      // An empty comment shows that New put up the factory document; "edited" shows that the
      // user's text survived.
      EXPECT_EQ(h.form.GetText(IDC_COMMENT), c.goesOn ? "" : "edited") << c.name;
      EXPECT_EQ(a.doc().bDocDirty, c.goesOn ? 0 : 1) << c.name;
      EXPECT_EQ(fs::exists(target), c.saveTarget) << c.name;
      if (c.saveTarget) {
        EXPECT_STREQ(Read(target).Comment(), "edited");
      }
    };
    EXPECT_EQ(a.WinMain({}), 0) << c.name;
    // The questions were asked inside the message loop: a start-up that
    // failed would have asked none.
    EXPECT_TRUE(ran) << c.name;
  }
}

TEST_F(AppTest, NewOnAnUnchangedDocumentAsksNothing) {
  Start();
  app.CmFileNew();
  EXPECT_TRUE(host.messages.shown.empty());
}

// Takes three failures in turn: a folder in the place of the file, a missing folder, and a write
// that breaks off. Each has to leave the document changed and whatever was on disk untouched.
// Later parts rely on the state left by earlier ones.
TEST_F(AppTest, AFailedSaveKeepsTheOldFileAndTheDocumentState) {
  Start();
  // A folder where the file should go: the rename over it fails.
  fs::create_directories(dir / "taken.rdf" / "inside");
  ChangeForm();
  host.choices.push_back(Choice((dir / "taken.rdf").string()));
  EXPECT_EQ(app.CmFileSaveAs(), 0);
  ASSERT_FALSE(host.messages.shown.empty());
  const ShownMessage& m = host.messages.shown.back();
  EXPECT_EQ(m.text, "Cannot create file:\n" + (dir / "taken.rdf").string());
  EXPECT_EQ(m.icon, MsgIcon::Error);
  EXPECT_EQ(m.caption, "Quorlin");
  EXPECT_TRUE(fs::is_directory(dir / "taken.rdf" / "inside"));
  EXPECT_EQ(app.doc().pszDocName, "NONAME.RDF");
  EXPECT_EQ(app.doc().bDocDirty, 1);
  EXPECT_EQ(app.doc().bDocNeedSaveAs, 1);
  // Nothing is left beside it.
  EXPECT_EQ(Names(dir), (std::set<std::string>{"Radios", "taken.rdf"}));

  // An existing good file survives a failed Save through a missing folder.
  const std::string good = Put("good.rdf", MakeDoc("good"));
  host.choices.push_back(Choice(good));
  // The change from the first part is still pending, so Open asks about it; No lets the good file
  // be loaded.
  host.messages.answers = {MsgAnswer::No};
  app.CmFileOpen();
  // Set directly on the state. The opened document already has a name, so Save goes straight to
  // this path without a dialog.
  app.doc().pszDocPath = (dir / "gone" / "good.rdf").string();
  ChangeForm();
  EXPECT_EQ(app.CmFileSave(), 0);
  EXPECT_EQ(host.messages.shown.back().text, "Cannot create file:\n" + (dir / "gone" / "good.rdf").string());
  EXPECT_STREQ(Read(good).Comment(), "good");
  EXPECT_EQ(app.doc().bDocDirty, 1);

  // A write that stops part way (the file size limit stands in for a full
  // disk): "Error writing file", and the good file is still the old one.
  app.doc().pszDocPath = good;
  // The limit holds for the whole process, so the old value is kept and put back right after the
  // save, before any check runs. Otherwise later file writes of the test program would fail as
  // well.
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write call fail with an error that the program can report. This has to be in place before the
  // limit is lowered.
  auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Starts from the old limits so that the hard limit stays as it was; only then can the soft one
  // be raised again. The 4096 bytes must stay below the size of a document file, or the write
  // would succeed.
  struct rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int saved = app.CmFileSave();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(host.messages.shown.back().text, "Error writing file:\n" + good);
  EXPECT_STREQ(Read(good).Comment(), "good");
  EXPECT_EQ(app.doc().bDocDirty, 1);
  // Three names and no more: the broken-off write has not left a partial file in the folder.
  EXPECT_EQ(Names(dir), (std::set<std::string>{"Radios", "taken.rdf", "good.rdf"}));
}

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

// Passes the case rule in explicitly, so both behaviours are tested on any platform. Ignoring case
// does not loosen anything else: "Radio" and "Radios" differ under both rules, and an empty name
// matches just another empty one.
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
  // Where the file system ignores case this is the same folder as "Radios". The test works either
  // way and branches on kFolderNameCase below.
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
  // The settings take the new spelling under both rules; whether the profile is written as well
  // depends on the rule.
  EXPECT_EQ(app.settings().pszDataDir, (dir / "radios").string());
  if (kFolderNameCase == NameCase::Exact) {
    ASSERT_EQ(profile.writes.size(), 2u);
    EXPECT_EQ(profile.writes[1], (std::pair<std::string, std::string>{"DataDir", (dir / "radios").string()}));
    EXPECT_EQ(profile.entries["DataDir"], (dir / "radios").string());
  } else {
    EXPECT_EQ(profile.writes.size(), 1u);
  }
  app.CmFileOpen();  // the chooser is cancelled
  // Four dialogs so far: two for a.rdf, one for b.rdf and the cancelled one. Index 3 is the
  // cancelled one, whose start folder shows what was remembered.
  ASSERT_EQ(host.openSpecs.size(), 4u);
  EXPECT_EQ(host.openSpecs[3].startDir, (dir / "radios").string());

  const std::string other = Put("other.rdf", MakeDoc("o"));
  host.choices.push_back(Choice(other));
  app.CmFileOpen();
  // The file lies in the temporary folder itself, a different folder under either case rule, so a
  // write must follow.
  EXPECT_EQ(profile.writes.back(), (std::pair<std::string, std::string>{"DataDir", dir.string()}));
}

// A terminal with nobody typing would block a plain read for good, so a program that just opened
// and read the file would hang here instead of failing. Both ways in are tried: the command line
// and the Open dialog.
TEST_F(AppTest, ADeviceNamedAsTheFileIsRefusedWithoutWaitingOnIt) {
  // "quorlin --port /dev/cu.usbserial-1410": the device becomes the file to
  // open, and its name has a "." so nothing is added to it.
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const fs::path device = dir / "cu.usbserial-1410";
  // The link gives the terminal a name of the kind a serial adapter has. The program must judge
  // what the link leads to, not the link itself.
  fs::create_symlink(ttyname(slave), device);
  host.choices.push_back(Choice(device.string()));
  // "--port" is skipped as a switch without a value, so the device after it is the first plain
  // argument and is taken as the file name.
  Start({"--port", device.string()});
  ASSERT_FALSE(host.messages.shown.empty());
  EXPECT_EQ(host.messages.shown[0].text, "Cannot open file:\n" + device.string());
  EXPECT_EQ(host.messages.shown[0].icon, MsgIcon::Error);
  EXPECT_EQ(app.doc().pszDocName, "NONAME.RDF");
  app.CmFileOpen();
  EXPECT_EQ(host.messages.shown.back().text, "Cannot open file:\n" + device.string());
  EXPECT_TRUE(SameDoc(app.doc().Doc, NewDoc()));
  // Both ends stay open until here, so the terminal exists during both attempts.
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

// Follows names from the command line to the loaded document. The bare "myradio" is opened as it
// stands, a name with a folder gets ".rdf", and a full path is not joined to the current folder.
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
    // A rig made in the loop has not been through SetUp, so it needs the folder set again.
    h.cwd = dir.string();
    a.WinMain(c.args);
    if (c.path.empty()) {
      EXPECT_EQ(a.doc().pszDocName, "NONAME.RDF");
      EXPECT_TRUE(SameDoc(a.doc().Doc, NewDoc()));
      ASSERT_FALSE(h.messages.shown.empty());
      // An rfind limited to position 0 tests for a prefix; the path that follows is left open.
      EXPECT_EQ(h.messages.shown[0].text.rfind("Cannot open file:\n", 0), 0u) << h.messages.shown[0].text;
      // A file that could not be opened must not move the data folder.
      EXPECT_TRUE(rig.profile.writes.empty());
      continue;
    }
    EXPECT_EQ(a.doc().pszDocPath, c.path);
    EXPECT_EQ(a.doc().pszDocName, PathName(c.path));
    EXPECT_TRUE(SameDoc(a.doc().Doc, file));
    EXPECT_EQ(a.doc().bDocDirty, 0);
    EXPECT_EQ(a.doc().bDocNeedSaveAs, 0);
    EXPECT_EQ(h.title, "Quorlin - " + PathName(c.path));
    // A file from the command line sets the data folder just as one picked in the dialog does.
    EXPECT_EQ(rig.profile.entries["DataDir"], PathFolder(c.path));
  }
}

}  // namespace

namespace {

// Runs the dialog on a form view held in memory, so no window is needed. Cancel must not end it,
// and OK ends it with 0.
TEST(DlgAboutTest, ShowsNameAndVersionAndEndsOnOk) {
  MemoryFormView view;
  DlgAbout about;
  view.Open(about);
  EXPECT_EQ(view.GetText(IDC_ABOUT_NAME), "Quorlin");
  EXPECT_EQ(view.GetText(IDC_ABOUT_VERSION), "Version 1.07");
  EXPECT_STREQ(kAboutCaption, "About Quorlin");
  view.Key(IDCANCEL);
  EXPECT_FALSE(view.Ended());
  view.Key(IDOK);
  EXPECT_TRUE(view.Ended());
  EXPECT_EQ(view.Result(), 0);
}

// Checks the other way out: closing gives -1 instead of the 0 that OK returns.
TEST(DlgAboutTest, ClosingEndsWithMinusOne) {
  MemoryFormView view;
  DlgAbout about;
  view.Open(about);
  view.Close();
  EXPECT_EQ(view.Result(), -1);
}

}  // namespace
