// Edit > Undo and Redo of the open document: every main-menu command that
// changes Doc becomes one named step of its history ("Channel list
// changes", "Merge from club.rdf"), and so does each change the user makes
// on the settings form, as soon as it is made.  A command that makes a new
// document (New, Open, a read from the radio) starts a new history.
// Undoing back to the state on disk clears the changed flag; redoing away
// from it sets it.
#pragma once

#include "radio/catalog.h"

#include <memory>
#include <string>

#include "forms/app_host.h"
#include "forms/documents.h"
#include "radio/undo.h"
#include "ui/form.h"

// The name of the step a settings-form change makes.
inline constexpr const char* kUndoSettings = N_("Settings changes");
// The settings form's timer that ends a run of typing in the Comment, and
// the pause after the last key that ends it.
inline constexpr int kTypingPauseTimer = 1;
inline constexpr unsigned kTypingPauseMs = 1000;

class EditHistory {
 public:
  EditHistory(AppHost& host, Documents& documents) : host_(host), documents_(documents) {}

  // A new history for the document as it is now.
  void Start();
  // Around one main-menu command: Begin before it runs (after the form was
  // read back), End after it with the name of its step.  A save has no
  // step (empty name): the common records it rebuilds are no change of the
  // user's, and the state it leaves is the one on disk.
  // End returns whether the command's change was kept as a step.
  void Begin();
  bool End(const std::string& name);
  // Reads the settings form back into Doc as a step of its own (or into the
  // step of the Comment's typing while it runs), and ends that typing.
  void ReadFormBack();

  // The user changed the settings form.  A click of a check box or a choice
  // in a list is a step at once.  The typing of one visit to the Comment is
  // one step: the first key makes it, later keys change it, and it ends when
  // the box loses the focus or the typing pauses (OnFormTimer).
  void OnFormNotice(int id, Notice notice);
  void OnFormTimer(int id);

  // Edit > Undo and Redo: the form's pending changes first become a step,
  // then Doc goes back or forward one step and the form shows it.
  void CmEditUndo();
  void CmEditRedo();

  const UndoHistory& history() const { return history_; }

 private:
  void Show(bool undo);
  void Tell();
  // Reads the form back into Doc: into the open typing step when there is
  // one, as a step of its own otherwise.
  void ReadForm();
  void EndTyping();

  AppHost& host_;
  Documents& documents_;
  UndoHistory history_;
  // Doc and its generation when the command began.
  std::unique_ptr<FT50DATAFILE> before_;
  unsigned generation_ = 0;
  // The Comment's typing is one open step: the history's last one.
  bool typing_ = false;
};

// The settings form's notices and timer, as the hosts deliver them, go to
// the edit history.
class SettingsFormEvents : public Form {
 public:
  explicit SettingsFormEvents(EditHistory& history) : history_(history) {}
  bool OnInit(FormView&) override { return false; }
  void OnCommand(int) override {}
  void OnClose() override {}
  void OnNotify(int id, Notice notice) override { history_.OnFormNotice(id, notice); }
  void OnTimer(int id) override { history_.OnFormTimer(id); }

 private:
  EditHistory& history_;
};

// The step name of a main-menu command that changes the document in place.
std::string UndoStepName(int id, const std::string& mergedFrom);
