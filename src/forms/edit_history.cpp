#include "forms/edit_history.h"
#include "radio/catalog.h"

#include <algorithm>

#include "forms/dlg_main.h"
#include "forms/menu.h"

namespace {

struct StepName {
  int id;
  const char* name;
};

constexpr StepName kStepNames[] = {
    {CM_MEMVIEW, N_("Channel list changes")},    {CM_MEMIMPORT, N_("Import of channels")},
    {CM_VFOA144, N_("VFO A 144 changes")},       {CM_VFOA300, N_("VFO A 300 changes")},
    {CM_VFOA430, N_("VFO A 430 changes")},       {CM_VFOA800, N_("VFO A 800 changes")},
    {CM_VFOB144, N_("VFO B 144 changes")},       {CM_VFOB300, N_("VFO B 300 changes")},
    {CM_VFOB430, N_("VFO B 430 changes")},       {CM_VFOB800, N_("VFO B 800 changes")},
    {CM_HOMEVHF, N_("VHF home channel changes")}, {CM_HOMEUHF, N_("UHF home channel changes")},
    {CM_CODEMEM, N_("Code memory changes")},     {CM_PAGEOPTIONS, N_("Paging options changes")},
    {CM_AUTODIAL, N_("Autodial changes")},
};

}  // namespace

std::string UndoStepName(int id, const std::string& mergedFrom) {
  if (id == CM_MEMMERGE) return mergedFrom.empty() ? Tr("Merge") : Fill(Tr("Merge from %s"), {mergedFrom});
  for (const StepName& s : kStepNames) {
    if (s.id == id) return s.name;
  }
  // Any other command that changes Doc does so by reading the form back.
  return kUndoSettings;
}

void EditHistory::Start() {
  EndTyping();
  const DocState& d = documents_.doc();
  history_.Reset(d.bDocDirty);
  generation_ = d.docGeneration;
  Tell();
}

void EditHistory::Begin() {
  EndTyping();
  const DocState& d = documents_.doc();
  before_ = std::make_unique<FT50DATAFILE>(d.Doc);
  generation_ = d.docGeneration;
}

bool EditHistory::End(const std::string& name) {
  const DocState& d = documents_.doc();
  if (d.docGeneration != generation_) {
    Start();
    return false;
  }
  const bool kept = before_ && !name.empty() && history_.Record(name, *before_, d.Doc);
  before_.reset();
  // A document without changes is the one on disk: a save made it so.
  if (!d.bDocDirty) history_.MarkSaved();
  Tell();
  return kept;
}

void EditHistory::ReadFormBack() {
  ReadForm();
  EndTyping();
}

void EditHistory::ReadForm() {
  if (typing_) {
    documents_.ReadFormBack();
    Tell();
    return;
  }
  Begin();
  documents_.ReadFormBack();
  End(kUndoSettings);
}

void EditHistory::OnFormNotice(int id, Notice notice) {
  if (id == IDC_COMMENT) {
    if (notice == Notice::FocusOut) EndTyping();
    if (notice != Notice::EditChanged) return;
    if (typing_) {
      ReadForm();
    } else {
      Begin();
      documents_.ReadFormBack();
      typing_ = End(kUndoSettings);
    }
    // Each key puts the end of the typing off again.
    if (typing_ && documents_.form()) documents_.form()->view().StartTimer(kTypingPauseTimer, kTypingPauseMs);
    return;
  }
  const bool list = std::any_of(kMainLists.begin(), kMainLists.end(), [id](const MainListDef& l) { return l.id == id; });
  const bool check = std::any_of(kMainChecks.begin(), kMainChecks.end(), [id](const MainCheckDef& c) { return c.id == id; });
  if ((list && notice == Notice::SelChanged) || (check && notice == Notice::Clicked)) {
    // A box reached by its mnemonic leaves the focus in the Comment: its
    // change is a step of its own all the same.
    EndTyping();
    ReadFormBack();
  }
}

void EditHistory::OnFormTimer(int id) {
  if (id == kTypingPauseTimer) EndTyping();
}

void EditHistory::EndTyping() {
  if (!typing_) return;
  typing_ = false;
  if (documents_.form()) documents_.form()->view().StopTimer(kTypingPauseTimer);
}

void EditHistory::CmEditUndo() { Show(true); }

void EditHistory::CmEditRedo() { Show(false); }

void EditHistory::Show(bool undo) {
  // Changes on the form are in the history already; what is left of the
  // Comment's typing joins its step, which the typing then leaves.
  ReadFormBack();
  DocState& d = documents_.doc();
  const bool moved = undo ? history_.Undo(d.Doc, d.bDocDirty) : history_.Redo(d.Doc, d.bDocDirty);
  if (moved && documents_.form()) documents_.form()->FillMainDlg(&d.Doc);
  Tell();
}

void EditHistory::Tell() {
  host_.ShowUndoState(history_.UndoText(), history_.CanUndo(), history_.RedoText(), history_.CanRedo());
  host_.ShowChanged(documents_.doc().bDocDirty != 0);
}
