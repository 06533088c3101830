// The undo history of a document: every change is kept as the whole
// 9184-byte record as it was before the change, with a name that says what
// the change was ("Channel list changes", "Merge from club.rdf").  The menu
// offers "Undo <name>" and "Redo <name>".
//
// The history also knows which of its states is the one on disk, so that
// undoing back to the saved state clears the changed flag and redoing away
// from it sets the flag again.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "ft50.h"

// Steps kept before the oldest is dropped.
inline constexpr std::size_t kUndoDepth = 100;

class UndoHistory {
 public:
  explicit UndoHistory(std::size_t depth = kUndoDepth) : depth_(depth == 0 ? 1 : depth) {}

  // A new history for a document made new, opened or received: nothing to
  // undo or redo.  dirty tells whether the document as it stands is the one
  // on disk (0) or not (1: a clone read, a backup opened as new).
  void Reset(int dirty);

  // Records a change: before is the whole document as it was, name what the
  // change was.  Redo steps are dropped.  A step whose before equals after
  // is no change and is not kept; returns whether a step was kept.
  bool Record(const std::string& name, const FT50DATAFILE& before, const FT50DATAFILE& after);

  // The document was written to disk as it stands.
  void MarkSaved();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // "Undo <name>" / "Redo <name>"; "Undo" / "Redo" when there is none.
  std::string UndoText() const;
  std::string RedoText() const;
  std::size_t UndoCount() const { return undo_.size(); }
  std::size_t RedoCount() const { return redo_.size(); }

  // Puts the document back as it was before the last change (Undo) or
  // again after it (Redo), and sets dirty by the saved state: 0 exactly
  // when the document is again the one on disk.  false, and nothing
  // changed, when there is no such step.
  bool Undo(FT50DATAFILE& doc, int& dirty);
  bool Redo(FT50DATAFILE& doc, int& dirty);

 private:
  struct Step {
    std::string name;
    FT50DATAFILE image;
  };
  // Position of the current state: the number of undo steps below it.  The
  // saved state is at savedAt_; kNowhere when no state of the history is
  // the one on disk.
  static constexpr long kNowhere = -1;
  long Position() const { return static_cast<long>(undo_.size()); }
  int DirtyHere() const { return Position() == savedAt_ ? 0 : 1; }

  std::size_t depth_;
  std::deque<Step> undo_;  // oldest first
  std::deque<Step> redo_;  // the next redo last
  long savedAt_ = 0;
};
