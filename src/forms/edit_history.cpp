#include "forms/edit_history.h"
#include "radio/catalog.h"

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
  if (id == CM_MEMMERGE) return mergedFrom.empty() ? Tr("Merge") : Tr("Merge from ") + mergedFrom;
  for (const StepName& s : kStepNames) {
    if (s.id == id) return s.name;
  }
  // Any other command that changes Doc does so by reading the form back.
  return kUndoSettings;
}

void EditHistory::Start() {
  const DocState& d = documents_.doc();
  history_.Reset(d.bDocDirty);
  generation_ = d.docGeneration;
  Tell();
}

void EditHistory::Begin() {
  const DocState& d = documents_.doc();
  before_ = std::make_unique<FT50DATAFILE>(d.Doc);
  generation_ = d.docGeneration;
}

void EditHistory::End(const std::string& name) {
  const DocState& d = documents_.doc();
  if (d.docGeneration != generation_) {
    Start();
    return;
  }
  if (before_ && !name.empty()) history_.Record(name, *before_, d.Doc);
  before_.reset();
  // A document without changes is the one on disk: a save made it so.
  if (!d.bDocDirty) history_.MarkSaved();
  Tell();
}

void EditHistory::ReadFormBack() {
  Begin();
  documents_.ReadFormBack();
  End(kUndoSettings);
}

void EditHistory::CmEditUndo() { Show(true); }

void EditHistory::CmEditRedo() { Show(false); }

void EditHistory::Show(bool undo) {
  ReadFormBack();
  DocState& d = documents_.doc();
  const bool moved = undo ? history_.Undo(d.Doc, d.bDocDirty) : history_.Redo(d.Doc, d.bDocDirty);
  if (moved && documents_.form()) documents_.form()->FillMainDlg(&d.Doc);
  Tell();
}

void EditHistory::Tell() {
  host_.ShowUndoState(history_.UndoText(), history_.CanUndo(), history_.RedoText(), history_.CanRedo());
}
