// The channel list with several lines selected: clear, move, insert and
// delete of them all, the beeps of what cannot apply, and the list's own
// undo of its pending changes.
#include <gtest/gtest.h>

#include <vector>

#include "forms/list_fixture.h"
#include "radio/memlist.h"

namespace {

// Drives the channel list through an in-memory view: a test opens a list on a full document,
// selects lines, sends command ids and reads back order, selection and beeps. Commands change
// ds.EdDoc while ds.Doc stays as opened, so comparing the two tells whether anything is pending.
// Positions count from 0, with 100 to 109 being the scan limits L1 to U5. In the full list, Order
// shows the position a channel started from, or a dash where none is in use.
constexpr int kList = IDC_ML_LIST;

TEST(DlgListMemoryMulti, CommandsOnSeveralLines) {
  struct Case {
    const char* what;
    std::vector<int> lines;
    int command;
    int from, to;          // the positions compared
    const char* order;     // their channels afterwards
    const char* selected;  // the selection afterwards
  };
  // Insert puts its blanks together at the first selected line: 2, 5 and 6 give blanks at 2, 3 and
  // 4, and old channel 2 lands at 5.
  const Case cases[] = {
      {"Clear clears them all", {2, 4}, IDC_ML_CLEAR, 1, 5, "1 - 3 - 5", "2,4"},
      {"Move Up moves the run", {3, 4, 5}, IDC_ML_UP, 1, 6, "1 3 4 5 2 6", "2,3,4"},
      {"Move Down moves the run", {3, 4, 5}, IDC_ML_DOWN, 2, 7, "2 6 3 4 5 7", "4,5,6"},
      {"Move Down into the scan limits", {98, 99}, IDC_ML_DOWN, 97, 101, "97 100 98 99 101", "99,100"},
      {"Delete removes them all", {1, 3, 4}, IDC_ML_DELETE, 0, 3, "0 2 5 6", "1"},
      {"Delete of several may include U5", {108, 109}, IDC_ML_DELETE, 107, 109, "107 - -", "108"},
      {"Insert Blank inserts one per line", {2, 5, 6}, IDC_ML_INSERT, 1, 6, "1 - - - 2 3", "2,3,4"},
  };
  for (const Case& c : cases) {
    OpenList l(FullListDoc());
    // Three blanks push three channels in use off the end, so Insert Blank asks and needs this Yes
    // to go on.
    l.view.messages.answers = {MsgAnswer::Yes};
    l.view.ChooseLines(kList, c.lines);
    l.view.Key(c.command);
    EXPECT_EQ(l.view.Beeps(), 0) << c.what;
    EXPECT_EQ(l.Order(c.from, c.to), c.order) << c.what;
    EXPECT_EQ(l.Selection(), c.selected) << c.what;
    // Every line shows its channel as it is now.
    for (int i = c.from; i <= c.to; ++i) EXPECT_EQ(l.Line(i), GetMemListLine(&l.ds.EdDoc, i)) << c.what;
    EXPECT_TRUE(l.view.RedrawOn(kList)) << c.what;
  }
}

TEST(DlgListMemoryMulti, WhatCannotApplyToTheSelectionBeeps) {
  struct Case {
    const char* what;
    std::vector<int> lines;
    int command;
  };
  const Case cases[] = {
      {"a scattered selection does not move up", {3, 5}, IDC_ML_UP},
      {"a scattered selection does not move down", {3, 5}, IDC_ML_DOWN},
      {"a run at the top does not move up", {0, 1}, IDC_ML_UP},
      {"a run ending at U5 does not move down", {108, 109}, IDC_ML_DOWN},
      {"nothing to undo", {3}, IDC_ML_UNDO},
  };
  for (const Case& c : cases) {
    OpenList l(FullListDoc());
    l.view.ChooseLines(kList, c.lines);
    l.view.Key(c.command);
    // One beep for the whole command, however many lines are selected.
    EXPECT_EQ(l.view.Beeps(), 1) << c.what;
    EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc) << c.what;
    EXPECT_TRUE(l.view.dialogs.empty()) << c.what;
  }
}

TEST(DlgListMemoryMulti, InsertBlankNamesTheChannelsItWouldPushOut) {
  FT50DATAFILE doc = FullListDoc();
  // Three blanks push out positions 107 to 109. With 108 (L5) free, the question names only U4 and
  // U5.
  ClearMemChan(&doc, 108);
  for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    OpenList l(doc);
    l.view.ChooseLines(kList, {10, 11, 12});
    l.view.messages.answers = {answer};
    l.view.Key(IDC_ML_INSERT);
    ASSERT_EQ(l.view.messages.shown.size(), 1u);
    EXPECT_EQ(l.view.messages.shown[0].text, "Memory channel U4, U5 is active and will be deleted\nProceed?");
    EXPECT_EQ(l.view.messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(l.ds.EdDoc == l.ds.Doc, answer == MsgAnswer::No);
  }
}

TEST(DlgListMemoryMulti, UndoAndRedoTakeTheListsOwnChangesOneByOne) {
  OpenList l(FullListDoc());
  l.view.ChooseLines(kList, {3, 4});
  // Positions 3 to 5 now hold 5 3 4 and the selection follows to 4 and 5, which Clear then
  // empties.
  l.view.Key(IDC_ML_DOWN);
  const FT50DATAFILE afterMove = l.ds.EdDoc;
  l.view.Key(IDC_ML_CLEAR);
  l.view.Key(IDC_ML_UNDO);
  EXPECT_TRUE(l.ds.EdDoc == afterMove);
  EXPECT_EQ(l.Line(4), GetMemListLine(&afterMove, 4));
  EXPECT_EQ(l.Selection(), "4,5");
  l.view.Key(IDC_ML_UNDO);
  EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc);
  // Redo takes the steps again, in order; with none left it beeps.
  l.view.Key(IDC_ML_REDO);
  l.view.Key(IDC_ML_REDO);
  // This 5 is the label of the empty line at position 4; the 5 in Order below is the channel moved
  // up from position 5.
  EXPECT_EQ(l.Line(4), "5");
  EXPECT_EQ(l.Order(3, 5), "5 - -");
  EXPECT_EQ(l.view.Beeps(), 0);
  l.view.Key(IDC_ML_REDO);
  EXPECT_EQ(l.view.Beeps(), 1);
  l.view.Key(IDC_ML_UNDO);
  l.view.Key(IDC_ML_UNDO);
  // Back at the opened state: Cancel asks nothing.
  l.view.Key(IDCANCEL);
  EXPECT_TRUE(l.view.messages.shown.empty());
  EXPECT_TRUE(l.view.Ended());
  // Beeps add up over the list's life: still 1 means that neither the last two undos nor Cancel
  // beeped.
  EXPECT_EQ(l.view.Beeps(), 1);
}

}  // namespace
