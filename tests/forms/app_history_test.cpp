// Edit > Undo and Redo of the document as the user reaches them from the
// main menu, the changed flag they leave, and File's files opened last.
#include "app_fixture.h"
#include "forms/dlg_list_memory.h"
#include "forms/menu.h"

namespace {

class AppHistoryTest : public AppTest {
 protected:
  // Memory > View..., Clear on line `line`, OK.
  void ClearChannel(int line) {
    host.runDialog = [line](Form& f, DialogKind kind) {
      EXPECT_EQ(kind, DialogKind::ListMemory);
      MemoryFormView v;
      v.Open(f);
      v.Choose(IDC_ML_LIST, line);
      v.Key(IDC_ML_CLEAR);
      v.Key(IDC_ML_OK);
      return v.Result();
    };
    app.OnCommand(CM_MEMVIEW);
    host.runDialog = nullptr;
  }
  DocState& d() { return app.doc(); }
  // Starts with a file of ten channels in use opened from the command line.
  void StartWithChannels() {
    FT50DATAFILE doc = NewDoc();
    for (int i = 0; i < 10; ++i) Program(doc, i, {.rxKHz = 146000 + 5 * i});
    SyncMemCommon(&doc);
    Start({Put("Radios/ten.rdf", doc)});
  }
};

TEST_F(AppHistoryTest, UndoAndRedoStepThroughTheDocumentAndTheChangedFlag) {
  StartWithChannels();
  const FT50DATAFILE factory = d().Doc;
  EXPECT_FALSE(host.canUndo);
  ClearChannel(4);
  const FT50DATAFILE cleared = d().Doc;
  ASSERT_FALSE(SameDoc(cleared, factory));
  EXPECT_EQ(host.undoText, "Undo Channel list changes");
  EXPECT_TRUE(host.canUndo);

  app.OnCommand(CM_EDITUNDO);
  EXPECT_TRUE(SameDoc(d().Doc, factory));
  EXPECT_EQ(d().bDocDirty, 0);  // back at the state on disk: no question
  EXPECT_EQ(host.redoText, "Redo Channel list changes");
  app.OnCommand(CM_EDITREDO);
  EXPECT_TRUE(SameDoc(d().Doc, cleared));
  EXPECT_EQ(d().bDocDirty, 1);

  // Saved: undoing away from the file sets the flag, redoing back clears it.
  const std::string path = (dir / "Radios" / "mine.rdf").string();
  host.choices.push_back(Choice(path));
  app.OnCommand(CM_FILESAVEAS);
  ASSERT_EQ(d().bDocDirty, 0);
  app.OnCommand(CM_EDITUNDO);
  EXPECT_EQ(d().bDocDirty, 1);
  app.OnCommand(CM_EDITREDO);
  EXPECT_EQ(d().bDocDirty, 0);
  EXPECT_TRUE(SameDoc(Read(path), d().Doc));
  host.messages.answers = {};
  app.OnCommand(CM_FILENEW);  // unchanged: no question
  EXPECT_TRUE(host.messages.Texts().empty());
  EXPECT_FALSE(host.canUndo);  // a new document starts a new history
  EXPECT_FALSE(host.canRedo);
}

TEST_F(AppHistoryTest, ASettingsFormChangeIsAStepOfItsOwn) {
  StartWithChannels();
  const FT50DATAFILE factory = d().Doc;
  const int beep = host.form.GetCheck(IDC_KEYBEEP);
  ChangeForm();
  ClearChannel(2);  // the form is read back first: two steps
  EXPECT_EQ(host.undoText, "Undo Channel list changes");
  app.OnCommand(CM_EDITUNDO);
  EXPECT_EQ(host.undoText, "Undo Settings changes");
  app.OnCommand(CM_EDITUNDO);
  EXPECT_TRUE(SameDoc(d().Doc, factory));
  EXPECT_EQ(host.form.GetCheck(IDC_KEYBEEP), beep);  // the form shows it
  EXPECT_EQ(d().bDocDirty, 0);
  // Undo with nothing left changes nothing.
  app.OnCommand(CM_EDITUNDO);
  EXPECT_TRUE(SameDoc(d().Doc, factory));
}

TEST_F(AppHistoryTest, FileKeepsTheFilesOpenedLast) {
  std::vector<std::string> paths;
  for (const char* name : {"a", "b", "c", "d", "e"}) paths.push_back(Put(std::string("Radios/") + name + ".rdf", MakeDoc(name)));
  Start();
  for (const std::string& p : paths) {
    host.choices.push_back(Choice(p));
    app.OnCommand(CM_FILEOPEN);
  }
  EXPECT_EQ(host.recentFiles, (std::vector<std::string>{"&1 " + paths[4], "&2 " + paths[3], "&3 " + paths[2],
                                                         "&4 " + paths[1]}));
  EXPECT_EQ(profile.entries["RecentFiles"], paths[4] + "|" + paths[3] + "|" + paths[2] + "|" + paths[1]);
  app.OnCommand(CM_FILERECENT1 + 2);  // c.rdf
  EXPECT_EQ(d().pszDocPath, paths[2]);
  EXPECT_STREQ(d().Doc.Comment(), "c");
  EXPECT_EQ(host.recentFiles.front(), "&1 " + paths[2]);
  // A file that is gone is said so and leaves the list.
  std::filesystem::remove(paths[3]);
  app.OnCommand(CM_FILERECENT1 + 2);  // d.rdf
  EXPECT_EQ(host.messages.Texts().size(), 1u);
  EXPECT_EQ(host.recentFiles.size(), 3u);
  EXPECT_EQ(d().pszDocPath, paths[2]);

  // The next start finds them in the profile.
  AppRig next;
  next.profile.entries = profile.entries;
  next.host.loadIni = host.loadIni;
  ASSERT_EQ(next.app.StartUp({}), 0);
  EXPECT_EQ(next.host.recentFiles.size(), 3u);
}

// Opening a file handed over by a second start of the program: after the
// save question, as a new history, and onto the list of files opened last.
TEST_F(AppHistoryTest, AFileHandedOverOpensAsFileOpenDoes) {
  StartWithChannels();
  const std::string other = Put("Radios/other.rdf", MakeDoc("other"));
  ClearChannel(4);
  ChangeForm();
  host.messages.answers = {MsgAnswer::Cancel};  // keeps the changed document
  app.OpenHandedFile({other});
  EXPECT_EQ(host.messages.Texts().size(), 1u);
  EXPECT_NE(d().pszDocPath, other);
  EXPECT_EQ(d().bDocDirty, 1);

  host.messages.answers = {MsgAnswer::No};
  app.OpenHandedFile({other});
  EXPECT_EQ(d().pszDocPath, other);
  EXPECT_STREQ(d().Doc.Comment(), "other");
  EXPECT_FALSE(host.canUndo);  // the earlier document cannot come back into it
  app.OnCommand(CM_EDITUNDO);
  EXPECT_TRUE(SameDoc(d().Doc, Read(other)));
  ASSERT_FALSE(host.recentFiles.empty());
  EXPECT_EQ(host.recentFiles.front(), "&1 " + other);
}

}  // namespace
