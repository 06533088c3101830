/*
 * Keeps whole-document snapshots on two stacks. Undo and Redo exchange the live document with the
 * stored image and move the step across, so one image per step serves both directions. The saved
 * state is remembered as a depth of the undo stack, and the dirty flag follows from comparing
 * depths.
 */
#include "radio/undo.h"
#include "radio/catalog.h"

#include <utility>

void UndoHistory::Reset(int dirty) {
  undo_.clear();
  redo_.clear();
  savedAt_ = dirty ? kNowhere : 0;
}

bool UndoHistory::Record(const std::string& name, const FT50DATAFILE& before, const FT50DATAFILE& after) {
  if (before == after) return false;
  // A saved state among the redo steps can no longer be reached.
  if (savedAt_ > Position()) savedAt_ = kNowhere;
  // Saved at 3 and undone to 1, two new changes would reach position 3 again with another
  // document, hence the reset above.
  redo_.clear();
  undo_.push_back({name, before});
  if (undo_.size() > depth_) {
    undo_.pop_front();
    // When the saved state was the dropped one, 0 becomes kNowhere.
    if (savedAt_ != kNowhere) --savedAt_;
  }
  return true;
}

void UndoHistory::MarkSaved() { savedAt_ = Position(); }

std::string UndoHistory::UndoText() const { return undo_.empty() ? Tr("Undo") : Fill(Tr("Undo %s"), {Tr(undo_.back().name)}); }

std::string UndoHistory::RedoText() const { return redo_.empty() ? Tr("Redo") : Fill(Tr("Redo %s"), {Tr(redo_.back().name)}); }

bool UndoHistory::Undo(FT50DATAFILE& doc, int& dirty) {
  if (undo_.empty()) return false;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  // The step now holds the state being left, which Redo will need.
  std::swap(step.image, doc);
  redo_.push_back(std::move(step));
  dirty = DirtyHere();
  return true;
}

bool UndoHistory::Redo(FT50DATAFILE& doc, int& dirty) {
  if (redo_.empty()) return false;
  Step step = std::move(redo_.back());
  redo_.pop_back();
  std::swap(step.image, doc);
  undo_.push_back(std::move(step));
  dirty = DirtyHere();
  return true;
}
