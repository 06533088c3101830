// The channel list on the in-memory view: its lines, its commands and their
// beeps, and how OK and Cancel hand the working copy back.
#include "forms/dlg_list_memory.h"

#include <gtest/gtest.h>

#include <string>

#include "common/memory_view.h"
#include "forms/dlg_edit_memory.h"
#include "radio/doc_fixture.h"

namespace {

constexpr int kList = IDC_ML_LIST;

// A document whose channels 1 to 110 are all in use, each on its own
// frequency, so every move can be read from the lines.
FT50DATAFILE FullDoc() {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < 110; ++i) {
    ChanSetup s;
    s.rxKHz = 144000 + 5 * i;
    Program(doc, i, s);
  }
  return doc;
}

struct List {
  DocState ds;
  ChannelDefaults defaults;
  MemoryFormView view;
  DlgListMemory form{ds, defaults};

  explicit List(const FT50DATAFILE& doc) {
    ds.Doc = doc;
    ds.EdDoc = NewDoc();  // whatever it held is replaced on opening
    view.Open(form);
  }
  std::string Line(int i) { return view.GetListItem(kList, i); }
  long Rx(int i) { return GetRxFreq(&ds.EdDoc.image.mem[i]); }
};

TEST(DlgListMemoryTest, OpensWithEveryChannelAndNoSelection) {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < 110; ++i) doc.image.memInfo[i] = 0;
  Program(doc, 0, {});
  Program(doc, 11, {146520, 2, 600, 1, 8, 0, 0, "HOME", MEMINFO_USED | MEMINFO_SHOWN | MEMINFO_SKIP, ""});
  doc.image.mem[11].SetAlphaShown(1);
  List l(doc);
  EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc);
  ASSERT_EQ(l.view.GetListCount(kList), 110);
  EXPECT_EQ(l.view.GetListSel(kList), -1);
  EXPECT_EQ(l.view.TabStops(kList), (std::vector<int>{18, 58, 72, 90, 102, 112}));
  EXPECT_TRUE(l.view.RedrawOn(kList));
  EXPECT_EQ(l.Line(11), "12\t146.520+\t\tE\tS\t\tHOME");
  EXPECT_EQ(l.Line(1), "2");
  EXPECT_EQ(l.Line(100), "L1");
  EXPECT_EQ(l.Line(109), "U5");
  l.view.Key(IDHELP);
  EXPECT_EQ(l.view.help, std::vector<int>{106});
}

TEST(DlgListMemoryTest, CommandsThatDoNotFitTheSelectionBeep) {
  struct Case {
    int command;
    int sel;
  };
  const Case cases[] = {
      {IDC_ML_EDIT, -1},   {IDC_ML_UP, -1},    {IDC_ML_DOWN, -1},    {IDC_ML_CLEAR, -1}, {IDC_ML_INSERT, -1},
      {IDC_ML_DELETE, -1}, {IDC_ML_UP, 0},     {IDC_ML_DOWN, 109},   {IDC_ML_DELETE, 109},
  };
  const FT50DATAFILE doc = FullDoc();
  for (const Case& c : cases) {
    List l(doc);
    if (c.sel >= 0) l.view.Choose(kList, c.sel);
    l.view.Key(c.command);
    EXPECT_EQ(l.view.Beeps(), 1) << c.command << " " << c.sel;
    EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc) << c.command;
    EXPECT_TRUE(l.view.dialogs.empty());
  }
}

TEST(DlgListMemoryTest, MovesRunThroughTheScanLimits) {
  List l(FullDoc());
  l.view.Choose(kList, 99);
  l.view.Key(IDC_ML_DOWN);  // channel 100 and L1 change places
  EXPECT_EQ(l.Rx(100), 144000 + 5 * 99);
  EXPECT_EQ(l.Rx(99), 144000 + 5 * 100);
  EXPECT_EQ(l.view.GetListSel(kList), 100);
  EXPECT_EQ(l.Line(100), "L1\t144.495\t\t\t\t\t");
  EXPECT_TRUE(l.view.RedrawOn(kList));
  l.view.Key(IDC_ML_UP);
  EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc);
  EXPECT_EQ(l.view.GetListSel(kList), 99);
  EXPECT_EQ(l.view.Beeps(), 0);

  // Clear keeps the selection and asks nothing.
  l.view.Key(IDC_ML_CLEAR);
  EXPECT_EQ(l.Line(99), "100");
  EXPECT_EQ(l.view.GetListSel(kList), 99);
  EXPECT_TRUE(l.view.messages.shown.empty());
}

TEST(DlgListMemoryTest, InsertBlankAsksWhenTheLastChannelIsInUse) {
  for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    List l(FullDoc());
    l.view.SetListTop(kList, 90);
    l.view.Choose(kList, 99);
    l.view.messages.answers = {answer};
    l.view.Key(IDC_ML_INSERT);
    ASSERT_EQ(l.view.messages.shown.size(), 1u);
    EXPECT_EQ(l.view.messages.shown[0].text, "Memory channel U5 is active and will be deleted\nProceed?");
    EXPECT_EQ(l.view.messages.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(l.view.messages.shown[0].buttons, MsgButtons::YesNo);
    if (answer == MsgAnswer::No) {
      EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc);
      continue;
    }
    EXPECT_EQ(l.Line(99), "100");
    EXPECT_EQ(l.Rx(100), 144000 + 5 * 99);  // channel 100 became L1
    EXPECT_EQ(l.view.GetListSel(kList), 99);
    EXPECT_EQ(l.view.GetListTop(kList), 90);
  }
  // With the last channel free there is no question.
  FT50DATAFILE doc = FullDoc();
  doc.image.memInfo[109] = 0;
  List l(doc);
  l.view.Choose(kList, 5);
  l.view.Key(IDC_ML_INSERT);
  EXPECT_TRUE(l.view.messages.shown.empty());
  EXPECT_EQ(l.Rx(6), 144000 + 25);
}

TEST(DlgListMemoryTest, DeleteMovesTheRestUp) {
  List l(FullDoc());
  l.view.Choose(kList, 108);
  l.view.Key(IDC_ML_DELETE);  // the last channel moves up one place
  EXPECT_EQ(l.Rx(108), 144000 + 5 * 109);
  EXPECT_EQ(l.Line(109), "U5");
  EXPECT_EQ(l.view.GetListSel(kList), 108);

  List m(FullDoc());
  m.view.Choose(kList, 50);
  m.view.Key(IDC_ML_DELETE);
  EXPECT_EQ(m.Rx(99), 144000 + 5 * 100);  // L1's content is channel 100 now
  EXPECT_TRUE(m.view.messages.shown.empty());
}

TEST(DlgListMemoryTest, OkRefusesWhileChannel1IsNotInUse) {
  for (int command : {IDC_ML_INSERT, IDC_ML_CLEAR, IDC_ML_DELETE}) {
    FT50DATAFILE doc = FullDoc();
    doc.image.memInfo[109] = 0;
    if (command == IDC_ML_DELETE) doc.image.memInfo[1] = 0;
    List l(doc);
    l.view.Choose(kList, 0);
    l.view.Key(command);
    EXPECT_EQ(l.view.GetListSel(kList), 0);
    l.view.Choose(kList, 30);
    l.view.Focus(IDC_ML_OK);
    l.view.Key(IDC_ML_OK);
    EXPECT_FALSE(l.view.Ended());
    ASSERT_EQ(l.view.messages.Texts(), std::vector<std::string>{"Memory channel 1 must always be programmed"});
    EXPECT_EQ(l.view.messages.shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(l.view.messages.shown[0].caption, MsgBoxErrCaption);
    EXPECT_EQ(l.view.GetListSel(kList), 0);
    EXPECT_EQ(l.view.GetFocus(), kList);
    EXPECT_FALSE(l.ds.EdDoc == l.ds.Doc);
    EXPECT_EQ(l.ds.bDocDirty, 0);
  }
}

TEST(DlgListMemoryTest, OkHandsChangesBackAndCancelAsksOnlyWhenBytesDiffer) {
  // OK with a change: Doc takes the copy, brought in line, and is dirty.
  FT50DATAFILE doc = FullDoc();
  doc.image.curMemChan = 5;
  List ok(doc);
  ok.view.Choose(kList, 5);
  ok.view.Key(IDC_ML_CLEAR);
  ok.view.Key(IDC_ML_OK);
  EXPECT_EQ(ok.view.Result(), 0);
  EXPECT_EQ(ok.ds.bDocDirty, 1);
  EXPECT_EQ(GetMemChanUsedBit(&ok.ds.Doc, 5), 0);
  EXPECT_EQ(ok.ds.Doc.image.curMemChan, 0);

  // OK without a change leaves the flag alone.
  List same(FullDoc());
  same.view.Key(IDC_ML_OK);
  EXPECT_EQ(same.view.Result(), 0);
  EXPECT_EQ(same.ds.bDocDirty, 0);

  // Cancel without a change: no question.
  List plain(FullDoc());
  plain.view.Key(IDCANCEL);
  EXPECT_EQ(plain.view.Result(), -1);
  EXPECT_TRUE(plain.view.messages.shown.empty());

  // A move and its way back: no question.
  List back(FullDoc());
  back.view.Choose(kList, 3);
  back.view.Key(IDC_ML_DOWN);
  back.view.Key(IDC_ML_UP);
  back.view.Key(IDCANCEL);
  EXPECT_EQ(back.view.Result(), -1);
  EXPECT_TRUE(back.view.messages.shown.empty());

  // A real change asks; No stays with the changes, Yes drops them.
  List changed(FullDoc());
  const FT50DATAFILE original = changed.ds.Doc;
  changed.view.Choose(kList, 3);
  changed.view.Key(IDC_ML_DOWN);
  changed.view.messages.answers = {MsgAnswer::No, MsgAnswer::Yes};
  changed.view.Key(IDCANCEL);
  EXPECT_FALSE(changed.view.Ended());
  EXPECT_EQ(changed.view.messages.Texts(), std::vector<std::string>{"Cancel all changes to memory channels?"});
  EXPECT_EQ(changed.view.messages.shown[0].buttons, MsgButtons::YesNo);
  changed.view.Key(IDCANCEL);
  EXPECT_EQ(changed.view.Result(), -1);
  EXPECT_TRUE(changed.ds.Doc == original);

  // The close box ends at once, without the question.
  List closed(FullDoc());
  closed.view.Choose(kList, 3);
  closed.view.Key(IDC_ML_DOWN);
  closed.view.Close();
  EXPECT_EQ(closed.view.Result(), -1);
  EXPECT_TRUE(closed.view.messages.shown.empty());
}

TEST(DlgListMemoryTest, EditRunsTheEditorOnTheSelectedChannel) {
  FT50DATAFILE doc = FullDoc();
  doc.image.memInfo[40] = 0;
  List l(doc);
  // The editor runs nested on a view of its own: the user types a
  // repeater into channel 41 and presses OK.
  l.view.runDialog = [](Form& form, DialogKind kind) {
    EXPECT_EQ(kind, DialogKind::EditMemory);
    MemoryFormView editor;
    editor.Open(form);
    editor.Type(IDC_EM_RECEIVE, "146.940");
    editor.Click(IDC_EM_MINUS);
    editor.Key(IDOK);
    return editor.Result();
  };
  l.view.DoubleClick(kList, 40);
  EXPECT_EQ(l.Line(40), "41\t146.940-\t\t\t\t\t");
  EXPECT_EQ(l.view.GetListSel(kList), 40);
  EXPECT_EQ(GetTxFreq(&l.ds.EdDoc.image.mem[40]), 146340);
  EXPECT_EQ(l.ds.bDocDirty, 0);  // only the list's OK reaches Doc

  // Cancelled on a channel not in use: the line stays, but the editor's
  // opening changed the info byte, so the list's Cancel asks.
  List c(doc);
  c.ds.Doc.image.memInfo[40] = MEMINFO_SKIP;
  c.ds.EdDoc = c.ds.Doc;
  c.view.runDialog = [](Form& form, DialogKind) {
    MemoryFormView editor;
    editor.Open(form);
    editor.Key(IDCANCEL);
    return editor.Result();
  };
  c.view.Choose(kList, 40);
  c.view.Key(IDC_ML_EDIT);
  EXPECT_EQ(c.view.dialogs.size(), 1u);
  EXPECT_EQ(c.Line(40), "41");
  EXPECT_EQ(c.ds.EdDoc.image.memInfo[40], MEMINFO_SHOWN);
  c.view.messages.answers = {MsgAnswer::Yes};
  c.view.Key(IDCANCEL);
  EXPECT_EQ(c.view.messages.Texts(), std::vector<std::string>{"Cancel all changes to memory channels?"});
}

}  // namespace
