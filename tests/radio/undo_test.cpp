// The undo history: whole document images, named steps, the depth kept and
// the changed flag following the saved state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/doc_fixture.h"
#include "radio/undo.h"

namespace {

// A document with channel 12 at a frequency of its own, so each image of a
// test differs from the others in known bytes.
FT50DATAFILE Version(long rxKHz) {
  FT50DATAFILE doc = NewDoc();
  Program(doc, 11, {.rxKHz = rxKHz});
  return doc;
}

// Applies a recorded change: doc becomes after.
void Change(UndoHistory& h, FT50DATAFILE& doc, int& dirty, const std::string& name, const FT50DATAFILE& after) {
  ASSERT_TRUE(h.Record(name, doc, after));
  doc = after;
  dirty = 1;
}

TEST(UndoHistory, UndoAndRedoGiveBackEveryImageByteForByte) {
  const std::vector<FT50DATAFILE> v = {Version(146520), Version(146940), Version(446000), Version(145000)};
  UndoHistory h;
  FT50DATAFILE doc = v[0];
  int dirty = 0;
  h.Reset(0);
  Change(h, doc, dirty, "Channel list changes", v[1]);
  Change(h, doc, dirty, "Merge from club.rdf", v[2]);
  Change(h, doc, dirty, "Paste", v[3]);
  EXPECT_EQ(h.UndoText(), "Undo Paste");
  EXPECT_EQ(h.RedoText(), "Redo");

  for (int i = 2; i >= 0; --i) {
    ASSERT_TRUE(h.Undo(doc, dirty));
    EXPECT_TRUE(doc == v[static_cast<std::size_t>(i)]) << "after undo to step " << i;
  }
  EXPECT_FALSE(h.Undo(doc, dirty));
  EXPECT_TRUE(doc == v[0]);
  EXPECT_EQ(h.UndoText(), "Undo");
  EXPECT_EQ(h.RedoText(), "Redo Channel list changes");

  ASSERT_TRUE(h.Redo(doc, dirty));
  EXPECT_TRUE(doc == v[1]);
  EXPECT_EQ(h.UndoText(), "Undo Channel list changes");
  EXPECT_EQ(h.RedoText(), "Redo Merge from club.rdf");
  ASSERT_TRUE(h.Redo(doc, dirty));
  ASSERT_TRUE(h.Redo(doc, dirty));
  EXPECT_TRUE(doc == v[3]);
  EXPECT_FALSE(h.Redo(doc, dirty));
  EXPECT_TRUE(doc == v[3]);
}

TEST(UndoHistory, ANewChangeDropsTheRedoStepsAndNoChangeIsNoStep) {
  UndoHistory h;
  FT50DATAFILE doc = Version(146520);
  int dirty = 0;
  h.Reset(0);
  Change(h, doc, dirty, "Channel list changes", Version(146940));
  ASSERT_TRUE(h.Undo(doc, dirty));
  EXPECT_TRUE(h.CanRedo());
  Change(h, doc, dirty, "VFO A 144", Version(147000));
  EXPECT_FALSE(h.CanRedo());
  EXPECT_EQ(h.UndoCount(), 1u);
  EXPECT_FALSE(h.Record("Settings", doc, doc));
  EXPECT_EQ(h.UndoText(), "Undo VFO A 144");
}

TEST(UndoHistory, KeepsTheLatestHundredSteps) {
  UndoHistory h;
  FT50DATAFILE doc = Version(146000);
  int dirty = 0;
  h.Reset(0);
  for (int i = 1; i <= 105; ++i) Change(h, doc, dirty, "Step " + std::to_string(i), Version(146000 + 5 * i));
  EXPECT_EQ(h.UndoCount(), kUndoDepth);
  int undone = 0;
  while (h.Undo(doc, dirty)) ++undone;
  EXPECT_EQ(undone, 100);
  // The oldest image kept is the one before step 6.
  EXPECT_TRUE(doc == Version(146000 + 5 * 5));
  EXPECT_EQ(h.RedoText(), "Redo Step 6");
  // The saved state fell out of the history: no state is clean any more.
  EXPECT_EQ(dirty, 1);
}

TEST(UndoHistory, ChangedFlagFollowsTheSavedState) {
  struct Case {
    const char* what;
    int resetDirty;    // how the history began
    int saveAfter;     // changes made before Save (-1: never saved)
    int undos;         // then undone
    int redos;         // then redone
    int dirty;         // the flag afterwards
  };
  const Case cases[] = {
      {"undo back to the opened file", 0, -1, 2, 0, 0},
      {"one step short of the opened file", 0, -1, 1, 0, 1},
      {"redo away from the opened file", 0, -1, 2, 1, 1},
      {"undo back to the state saved after one change", 0, 1, 1, 0, 0},
      {"undo past the saved state", 0, 1, 2, 0, 1},
      {"redo back onto the saved state", 0, 1, 2, 1, 0},
      {"a clone read is never clean", 1, -1, 2, 0, 1},
      {"saved after a clone read", 1, 2, 1, 1, 0},
  };
  for (const Case& c : cases) {
    UndoHistory h;
    FT50DATAFILE doc = Version(146000);
    int dirty = c.resetDirty;
    h.Reset(c.resetDirty);
    for (int i = 1; i <= 2; ++i) {
      Change(h, doc, dirty, "Step", Version(146000 + 5 * i));
      if (i == c.saveAfter) {
        h.MarkSaved();
        dirty = 0;
      }
    }
    for (int i = 0; i < c.undos; ++i) ASSERT_TRUE(h.Undo(doc, dirty)) << c.what;
    for (int i = 0; i < c.redos; ++i) ASSERT_TRUE(h.Redo(doc, dirty)) << c.what;
    EXPECT_EQ(dirty, c.dirty) << c.what;
  }
}

TEST(UndoHistory, ASavedStateAmongTheRedoStepsIsLostByANewChange) {
  UndoHistory h;
  FT50DATAFILE doc = Version(146000);
  int dirty = 0;
  h.Reset(0);
  Change(h, doc, dirty, "Step", Version(146005));
  h.MarkSaved();
  ASSERT_TRUE(h.Undo(doc, dirty));
  EXPECT_EQ(dirty, 1);
  Change(h, doc, dirty, "Other", Version(146010));
  // As many steps from the start as the saved state was, but another one.
  ASSERT_TRUE(h.Undo(doc, dirty));
  ASSERT_TRUE(h.Redo(doc, dirty));
  EXPECT_EQ(dirty, 1);
}

TEST(UndoHistory, ResetStartsANewHistory) {
  UndoHistory h;
  FT50DATAFILE doc = Version(146000);
  int dirty = 0;
  h.Reset(0);
  Change(h, doc, dirty, "Step", Version(146005));
  ASSERT_TRUE(h.Undo(doc, dirty));
  h.Reset(0);
  EXPECT_FALSE(h.CanUndo());
  EXPECT_FALSE(h.CanRedo());
  EXPECT_FALSE(h.Redo(doc, dirty));
  EXPECT_TRUE(doc == Version(146000));
}

}  // namespace
