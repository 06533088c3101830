// The settings form's changes as undo steps: each made as the user makes
// it, undone and redone from the Edit menu, with the changed flag and the
// title's mark following the saved state.
#include "app_fixture.h"
#include "forms/menu.h"

namespace {

class FormUndoTest : public AppTest {
 protected:
  DocState& d() { return app.doc(); }
  void StartWithFile() { Start({Put("Radios/club.rdf", MakeDoc("club"))}); }
  // File > Open of club.rdf: a new history.
  void OpenAgain() {
    host.choices.push_back(Choice((dir / "Radios" / "club.rdf").string()));
    app.OnCommand(CM_FILEOPEN);
  }
  // The Comment typed key by key from where it stands.
  void TypeKeys(const std::string& keys) {
    for (char k : keys) host.form.Type(IDC_COMMENT, host.form.GetText(IDC_COMMENT) + k);
  }
};

struct FormChange {
  const char* what;
  std::function<void(MemoryFormView&)> change;
  std::function<std::string(MemoryFormView&)> shown;
};

TEST_F(FormUndoTest, EachKindOfControlIsAStepAtOnceUndoneAndRedone) {
  const FormChange changes[] = {
      {"check box", [](MemoryFormView& f) { f.Click(IDC_KEYBEEP); },
       [](MemoryFormView& f) { return std::to_string(f.GetCheck(IDC_KEYBEEP)); }},
      {"drop-down list", [](MemoryFormView& f) { f.Choose(IDC_LAMPMODE, 2); },
       [](MemoryFormView& f) { return std::to_string(f.GetListSel(IDC_LAMPMODE)); }},
      {"comment", [](MemoryFormView& f) { f.Type(IDC_COMMENT, "club net"); },
       [](MemoryFormView& f) { return f.GetText(IDC_COMMENT); }},
  };
  StartWithFile();
  for (const FormChange& c : changes) {
    SCOPED_TRACE(c.what);
    OpenAgain();
    const FT50DATAFILE saved = d().Doc;
    const std::string before = c.shown(host.form);
    ASSERT_FALSE(host.canUndo);
    ASSERT_FALSE(host.changedMark);

    c.change(host.form);
    const FT50DATAFILE changed = d().Doc;
    const std::string after = c.shown(host.form);
    EXPECT_FALSE(SameDoc(changed, saved));  // in the document already
    EXPECT_TRUE(host.canUndo);
    EXPECT_EQ(host.undoText, "Undo Settings changes");
    EXPECT_EQ(d().bDocDirty, 1);
    EXPECT_TRUE(host.changedMark);

    app.OnCommand(CM_EDITUNDO);
    EXPECT_TRUE(SameDoc(d().Doc, saved));
    EXPECT_EQ(c.shown(host.form), before);
    EXPECT_EQ(d().bDocDirty, 0);
    EXPECT_FALSE(host.changedMark);
    EXPECT_FALSE(host.canUndo);
    EXPECT_EQ(host.redoText, "Redo Settings changes");

    app.OnCommand(CM_EDITREDO);
    EXPECT_TRUE(SameDoc(d().Doc, changed));
    EXPECT_EQ(c.shown(host.form), after);
    EXPECT_EQ(d().bDocDirty, 1);
    EXPECT_TRUE(host.changedMark);

    // Back at the file: the question before closing is not asked.
    app.OnCommand(CM_EDITUNDO);
    const std::size_t asked = host.messages.Texts().size();
    EXPECT_EQ(app.CheckSaveFile(), 1);
    EXPECT_EQ(host.messages.Texts().size(), asked);
  }
}

TEST_F(FormUndoTest, AChangeThenSaveIsOneStep) {
  StartWithFile();
  const FT50DATAFILE saved = d().Doc;
  host.form.Click(IDC_BUSYLED);
  app.OnCommand(CM_FILESAVE);
  EXPECT_EQ(d().bDocDirty, 0);
  EXPECT_FALSE(host.changedMark);
  EXPECT_EQ(app.history().history().UndoCount(), 1u);
  app.OnCommand(CM_EDITUNDO);
  EXPECT_TRUE(SameDoc(d().Doc, saved));
  EXPECT_FALSE(host.canUndo);
  EXPECT_EQ(d().bDocDirty, 1);  // away from what is on disk now
  EXPECT_TRUE(host.changedMark);
}

TEST_F(FormUndoTest, OneVisitOfTypingInTheCommentIsOneStep) {
  StartWithFile();
  host.form.Focus(IDC_COMMENT);
  TypeKeys(" net");
  EXPECT_EQ(app.history().history().UndoCount(), 1u);
  EXPECT_STREQ(d().Doc.Comment(), "club net");
  // A command reads the form back: nothing new to record.
  app.OnCommand(CM_FILESAVE);
  EXPECT_EQ(app.history().history().UndoCount(), 1u);

  // That ended the step; so does leaving the box, and a pause in the typing.
  TypeKeys("s");
  EXPECT_EQ(app.history().history().UndoCount(), 2u);
  host.form.Focus(IDC_LAMPMODE);
  host.form.Focus(IDC_COMMENT);
  TypeKeys("t");
  EXPECT_EQ(app.history().history().UndoCount(), 3u);
  ASSERT_TRUE(host.form.TimerRunning(kTypingPauseTimer));
  host.form.Tick(kTypingPauseTimer);
  EXPECT_FALSE(host.form.TimerRunning(kTypingPauseTimer));
  TypeKeys("!!");
  EXPECT_EQ(app.history().history().UndoCount(), 4u);

  for (const char* shown : {"club netst", "club nets", "club net"}) {
    app.OnCommand(CM_EDITUNDO);
    EXPECT_EQ(host.form.GetText(IDC_COMMENT), shown);
  }
  EXPECT_EQ(d().bDocDirty, 0);  // saved there
  app.OnCommand(CM_EDITUNDO);
  EXPECT_EQ(host.form.GetText(IDC_COMMENT), "club");
  EXPECT_STREQ(d().Doc.Comment(), "club");
  // A box changed while the typing runs (by its mnemonic: the focus stays)
  // is a step of its own.
  host.form.Focus(IDC_COMMENT);
  TypeKeys("y");
  host.form.Click(IDC_KEYBEEP);
  EXPECT_EQ(app.history().history().UndoCount(), 2u);
  app.OnCommand(CM_EDITUNDO);
  EXPECT_EQ(host.form.GetText(IDC_COMMENT), "cluby");
  app.OnCommand(CM_EDITUNDO);
  EXPECT_EQ(host.form.GetText(IDC_COMMENT), "club");
  // Typing after an undo starts a step of its own, and drops the redo steps.
  TypeKeys("x");
  EXPECT_EQ(app.history().history().UndoCount(), 1u);
  EXPECT_FALSE(host.canRedo);
}

}  // namespace
