// Edit > Undo and Redo of the open document: every main-menu command that
// changes Doc becomes one named step of its history ("Channel list
// changes", "Merge from club.rdf"), and so does a change of the settings
// form read back into Doc.  A command that makes a new document (New,
// Open, a read from the radio) starts a new history.  Undoing back to the
// state on disk clears the changed flag; redoing away from it sets it.
#pragma once

#include "radio/catalog.h"

#include <memory>
#include <string>

#include "forms/app_host.h"
#include "forms/documents.h"
#include "radio/undo.h"

// The name of the step a settings-form change makes.
inline constexpr const char* kUndoSettings = N_("Settings changes");

class EditHistory {
 public:
  EditHistory(AppHost& host, Documents& documents) : host_(host), documents_(documents) {}

  // A new history for the document as it is now.
  void Start();
  // Around one main-menu command: Begin before it runs (after the form was
  // read back), End after it with the name of its step.  A save has no
  // step (empty name): the common records it rebuilds are no change of the
  // user's, and the state it leaves is the one on disk.
  void Begin();
  void End(const std::string& name);
  // Reads the settings form back into Doc as a step of its own.
  void ReadFormBack();

  // Edit > Undo and Redo: the form's pending changes first become a step,
  // then Doc goes back or forward one step and the form shows it.
  void CmEditUndo();
  void CmEditRedo();

  const UndoHistory& history() const { return history_; }

 private:
  void Show(bool undo);
  void Tell();

  AppHost& host_;
  Documents& documents_;
  UndoHistory history_;
  // Doc and its generation when the command began.
  std::unique_ptr<FT50DATAFILE> before_;
  unsigned generation_ = 0;
};

// The step name of a main-menu command that changes the document in place.
std::string UndoStepName(int id, const std::string& mergedFrom);
