/*
 * Shows which channels are to be sorted and the keys to choose from, starting at the last choice.
 * Only OK writes the selection back through the caller's key reference, ending with 0; Cancel and
 * closing leave it alone and end with -1.
 */
#include "forms/dlg_sort_memory.h"
#include "radio/catalog.h"

bool DlgSortMemory::OnInit(FormView& view) {
  view_ = &view;
  // TRANSLATORS: %s is "The 3 selected channels" or "Channels 1 to 100".
  view.SetText(IDC_WHAT, Fill(Tr("%s are put in order; L1 to U5 stay where they are, and channels not in use go to "
                                 "the end."),
                              {what_}));
  view.ClearList(IDC_KEY);
  for (const char* k : kKeys) view.AddListItem(IDC_KEY, Tr(k));
  view.SetListSel(IDC_KEY, static_cast<int>(key_));
  view.SetFocus(IDC_KEY);
  return true;
}

void DlgSortMemory::OnCommand(int id) {
  if (view_ == nullptr) return;
  if (id == IDOK) {
    const int sel = view_->GetListSel(IDC_KEY);
    // A selection outside kKeys, a negative one included, falls back to 0, so the cast only yields
    // a value with an entry in the list.
    key_ = static_cast<MemSortKey>(sel >= 0 && sel < static_cast<int>(std::size(kKeys)) ? sel : 0);
    view_->EndDialog(0);
  } else if (id == IDCANCEL) {
    view_->EndDialog(-1);
  }
}

void DlgSortMemory::OnClose() {
  if (view_) view_->EndDialog(-1);
}
