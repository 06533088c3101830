// The document commands: every row of the state table and the save question.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "forms/menu.h"
#include "forms/language.h"
#include "forms/menu.h"
#include "radio/factory.h"

#include "app_fixture.h"

namespace {

// ---------------------------------------------------------------------------
// Documents: every row of the state table
// ---------------------------------------------------------------------------

TEST_F(AppTest, StartUpAndNewMakeTheFactoryDocument) {
  Start();
  // A reference to the live document, so the same d also shows what Open and New make of it
  // further down.
  DocState& d = app.doc();
  EXPECT_TRUE(SameDoc(d.Doc, NewDoc()));
  EXPECT_EQ(d.pszDocName, "NONAME.RDF");
  // An empty "DataDir" places the new document in the documents folder.
  EXPECT_EQ(d.pszDocPath, (dir / "Documents" / "NONAME.RDF").string());
  EXPECT_EQ(d.bDocDirty, 0);
  EXPECT_EQ(d.bDocNeedSaveAs, 1);
  EXPECT_EQ(host.title, "Quorlin - NONAME.RDF");
  // Starting up stores nothing in the profile; the data folder is written there once a file has
  // been named, as the Save As test shows.
  EXPECT_TRUE(profile.writes.empty());

  // New after an Open: factory again, in the data folder now known.
  host.choices.push_back(Choice(Put("Radios/a.rdf", MakeDoc("a"))));
  app.CmFileOpen();
  app.CmFileNew();
  EXPECT_TRUE(SameDoc(d.Doc, NewDoc()));
  // The folder comes from the file opened just before: a.rdf lay in Radios, so the new NONAME.RDF
  // is placed there and no longer in Documents.
  EXPECT_EQ(d.pszDocPath, (dir / "Radios" / "NONAME.RDF").string());
  EXPECT_EQ(d.bDocNeedSaveAs, 1);
  EXPECT_EQ(host.title, "Quorlin - NONAME.RDF");
  EXPECT_EQ(host.form.GetText(IDC_COMMENT), "");
}

// The choice queued in the host stands for the user picking the file. The test then follows the
// file into the document, the title and the form, and checks what the file dialog was asked to
// offer.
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
  // Brings the edit from the form into the document before the copy is taken, so that the copy
  // holds the changed data and a failed open can be compared with it.
  app.ReadFormBack();
  const DocState before = app.doc();
  std::ofstream(dir / "junk.rdf") << "not a radio file";
  host.choices.push_back(Choice((dir / "junk.rdf").string()));
  // The answers are used in order: No to the save question for the changed document, then Ok to
  // the error about the file. That is why the error is looked for at index 1.
  host.messages.answers = {MsgAnswer::No, MsgAnswer::Ok};
  app.CmFileOpen();
  ASSERT_EQ(host.messages.shown.size(), 2u);
  EXPECT_EQ(host.messages.shown[1].text, "Not a radio data file:\n" + (dir / "junk.rdf").string());
  EXPECT_TRUE(SameDoc(app.doc().Doc, before.Doc));
  EXPECT_EQ(app.doc().pszDocName, before.pszDocName);
  // Answering No lets Open go on but does not drop the changes. The document is replaced once the
  // file has loaded, so here it stays as it was and still counts as changed.
  EXPECT_EQ(app.doc().bDocDirty, 1);
  // A failed open does not make its folder the data folder.
  EXPECT_TRUE(profile.writes.empty());
}

TEST_F(AppTest, AFormChangeMarksTheDocumentChangedWithoutRetitling) {
  Start();
  // Start-up sets the title itself, so the calls logged so far are counted first and the count
  // must be the same after the change. The rfind at position 0 matches log entries that begin with
  // the call's name.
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
  // 79 characters and the closing zero fill the whole 80-byte comment field, so any byte the
  // shorter comment failed to clear would show up as an 'o'.
  const std::string path = Put("Radios/club.rdf", MakeDoc(std::string(79, 'o').c_str()));
  host.choices.push_back(Choice(path));
  app.CmFileOpen();
  // The form is not read back here: the save has to fetch the typed text from the form by itself.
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
  // Stops the test on a file of the wrong size, since substr would throw if the file ended before
  // byte 100.
  ASSERT_EQ(bytes.size(), static_cast<size_t>(DOC_FILE_SIZE));
  EXPECT_EQ(bytes.substr(100, 80), "new comment" + std::string(69, '\0'));
  // The saved file equals the document after SyncMemCommon, so the sync is done on a copy and the
  // live document is left as the save left it.
  FT50DATAFILE synced = app.doc().Doc;
  SyncMemCommon(&synced);
  EXPECT_TRUE(SameDoc(onDisk, synced));
  EXPECT_EQ(host.title, titleBefore);
}

TEST_F(AppTest, SaveOfANewDocumentAsksForANameAndCancelKeepsItChanged) {
  Start();
  ChangeForm();
  // No choice is queued, so the dialog counts as cancelled and the save returns 0; what the dialog
  // was asked for is recorded all the same.
  EXPECT_EQ(app.CmFileSave(), 0);
  ASSERT_EQ(host.saveSpecs.size(), 1u);
  const FileDialogSpec& s = host.saveSpecs[0];
  EXPECT_EQ(s.title, "Save Radio File");
  EXPECT_EQ(s.defaultExt, "rdf");
  EXPECT_TRUE(s.confirmOverwrite);
  EXPECT_EQ(s.initialName, "");
  EXPECT_EQ(app.doc().bDocDirty, 1);
  EXPECT_EQ(app.doc().bDocNeedSaveAs, 1);
  EXPECT_EQ(app.doc().pszDocName, "NONAME.RDF");
}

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
  // The folder goes both to the profile, for later starts, and to the settings in use.
  EXPECT_EQ(profile.entries["DataDir"], (dir / "Radios").string());
  EXPECT_EQ(app.settings().pszDataDir, (dir / "Radios").string());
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
    // The first case leaves this file behind; without the removal the later cases would find it
    // and fail the check that nothing was saved.
    fs::remove(dir / "saved.rdf");
    // A new application for each case, so that no document, answer or file choice carries over
    // from the one before.
    AppRig rig;
    FakeAppHost& h = rig.host;
    QuorlinApp& a = rig.app;
    bool ran = false;
    // The host calls this from within WinMain below. It captures the loop's locals by reference,
    // which is sound because WinMain returns before they go out of scope.
    h.whileRunning = [&] {
      ran = true;
      h.form.Type(IDC_COMMENT, "edited");
      h.messages.answers = {c.answer};
      const std::string target = (dir / "saved.rdf").string();
      if (c.saveTarget) h.choices.push_back({target, "saved.rdf"});
      a.CmFileNew();
      EXPECT_EQ(h.messages.shown.back().text,
                "NONAME.RDF has been changed.\nSave file before closing?")
          << c.name;
      // For "yes but save cancelled" New is given up: the comment stays "edited" and the changed
      // flag stays 1. For "no" the comment is empty and the flag 0.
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
  // The factory document still needs a name (bDocNeedSaveAs is 1) but is not changed; the question
  // depends on the changed flag alone.
  app.CmFileNew();
  EXPECT_TRUE(host.messages.shown.empty());
}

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
  // Name and flags change after a successful write, so a failed Save As leaves the document
  // unnamed and changed.
  EXPECT_EQ(app.doc().pszDocName, "NONAME.RDF");
  EXPECT_EQ(app.doc().bDocDirty, 1);
  EXPECT_EQ(app.doc().bDocNeedSaveAs, 1);
  // Nothing is left beside it.
  EXPECT_EQ(Names(dir), (std::set<std::string>{"Radios", "taken.rdf"}));

  // An existing good file survives a failed Save through a missing folder.
  const std::string good = Put("good.rdf", MakeDoc("good"));
  host.choices.push_back(Choice(good));
  // The failed save left the document changed, so this Open asks the save question first.
  host.messages.answers = {MsgAnswer::No};
  app.CmFileOpen();
  // Points the open document at a folder that does not exist. Save takes its path from here and
  // reports the failure instead of creating the folder.
  app.doc().pszDocPath = (dir / "gone" / "good.rdf").string();
  ChangeForm();
  EXPECT_EQ(app.CmFileSave(), 0);
  EXPECT_EQ(host.messages.shown.back().text, "Cannot create file:\n" + (dir / "gone" / "good.rdf").string());
  EXPECT_STREQ(Read(good).Comment(), "good");
  EXPECT_EQ(app.doc().bDocDirty, 1);

  // A write that stops part way (the file size limit stands in for a full
  // disk): "Error writing file", and the good file is still the old one.
  app.doc().pszDocPath = good;
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
  // error that the save can report.
  auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Lowering the soft limit alone lets the process raise it again afterwards. The value must stay
  // below DOC_FILE_SIZE, or the write would succeed.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked after the limit and the handler are restored, so the checks and
  // their output do not run under the small limit.
  const int saved = app.CmFileSave();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(host.messages.shown.back().text, "Error writing file:\n" + good);
  EXPECT_STREQ(Read(good).Comment(), "good");
  EXPECT_EQ(app.doc().bDocDirty, 1);
  EXPECT_EQ(Names(dir), (std::set<std::string>{"Radios", "taken.rdf", "good.rdf"}));
}

}  // namespace

// Help > Language stores the choice for the next start and says so; the
// document is not touched.
TEST_F(AppTest, TheLanguageChosenIsStoredForTheNextStart) {
  Start();
  struct Case {
    int id;
    const char* stored;
  };
  // Covers both ends of the language range and one inside it; the system entry stores an empty
  // string instead of a code.
  const Case cases[] = {{CM_LANGUAGE_FIRST + 1, "de"}, {CM_LANGUAGE_LAST, "ja"}, {CM_LANGUAGE_FIRST, "en"},
                        {CM_LANGUAGE_SYSTEM, ""}};
  for (const Case& c : cases) {
    // Leaves the message of this choice as the sole one, so the count of 1 and index 0 hold in
    // every round.
    host.messages.shown.clear();
    app.OnCommand(c.id);
    EXPECT_EQ(profile.entries["Language"], c.stored) << c.id;
    ASSERT_EQ(host.messages.shown.size(), 1u) << c.id;
    EXPECT_EQ(host.messages.shown[0].text,
              "Quorlin speaks the language chosen from its next start.\nThe help stays in English.");
    EXPECT_EQ(host.messages.shown[0].caption, "Quorlin");
  }
  EXPECT_EQ(app.doc().bDocDirty, 0);
  // The language in use is the one of the start.
  EXPECT_EQ(LanguageInUse(), "en");
}
