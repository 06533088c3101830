/*
 * Picks channels from a source file and merges them into the open document. OnInit fills the
 * controls from the settings and both files; OnNotify writes key and filter changes straight into
 * the shared settings and recounts the selection. The settings are held by reference, so those
 * edits outlive a Cancel. The document itself changes only in Ok, once CheckMerge has passed.
 */
#include "forms/dlg_merge_mem.h"

#include "radio/catalog.h"
#include "radio/memchan.h"
#include "radio/utf8text.h"

namespace {

// The field as an unsigned number the way a dialog reads one: digits with
// spaces around them; anything else is 0, which no channel has.
long FieldNumber(const std::string& text) {
  std::size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos) return 0;
  const std::size_t b = text.find_last_not_of(' ');
  long n = 0;
  for (std::size_t k = a; k <= b; ++k) {
    if (text[k] < '0' || text[k] > '9') return 0;
    // The value stops growing at seven digits (at most 9999999), so a long entry cannot overflow,
    // while the loop still checks the remaining characters: "12345678x" gives 0.
    if (n < 1000000) n = n * 10 + (text[k] - '0');
  }
  return n;
}

}  // namespace

bool DlgMergeMem::OnInit(FormView& view) {
  view_ = &view;
  view.SetTextLimit(IDC_MERGE_KEY, MERGE_KEY_MAX);
  // SetKey runs before the count and before the key is shown, so both use the key as it leaves it.
  set_.SetKey(set_.key);
  view.SetText(IDC_MERGE_AVAILABLE, std::to_string(CountAvailable(src_)));
  SetSelectedCount();
  view.SetText(IDC_MERGE_RADIOTYPE, Fill(Tr("Radio Type: %s"), {Latin1ToUtf8(src_.hdr.radioName)}));
  view.SetText(IDC_MERGE_KEY, set_.key);
  view.SetCheck(IDC_MERGE_USEKEY, set_.bUseKey);
  view.SetCheck(IDC_MERGE_HAMONLY, set_.bHamOnly);
  view.SetCheck(IDC_MERGE_OVERWRITE, set_.bOverwrite);
  // The position found is shown one higher: 20 appears as 21. Ok passes the typed number on
  // without subtracting one.
  view.SetText(IDC_MERGE_START, std::to_string(FindStartBiggestUnusedMemory(&doc_) + 1));
  return false;
}

void DlgMergeMem::SetSelectedCount() {
  view_->SetText(IDC_MERGE_SELECTED, std::to_string(CountSelected(src_, set_)));
}

void DlgMergeMem::OnNotify(int id, Notice notice) {
  if (id == IDC_MERGE_KEY && notice == Notice::EditChanged) {
    set_.SetKey(view_->GetText(IDC_MERGE_KEY));
    // The key is stored either way, but the count is refreshed only while the key is in use.
    if (set_.bUseKey) SetSelectedCount();
  } else if (id == IDC_MERGE_USEKEY && notice == Notice::Clicked) {
    set_.bUseKey = view_->GetCheck(IDC_MERGE_USEKEY);
    SetSelectedCount();
  } else if (id == IDC_MERGE_HAMONLY && notice == Notice::Clicked) {
    set_.bHamOnly = view_->GetCheck(IDC_MERGE_HAMONLY);
    SetSelectedCount();
  }
}

void DlgMergeMem::OnCommand(int id) {
  switch (id) {
    case IDOK: Ok(); break;
    case IDCANCEL: view_->EndDialog(-1); break;
    case IDHELP: view_->OpenHelp(HELP_MERGE); break;
    default: break;
  }
}

void DlgMergeMem::OnClose() { view_->EndDialog(-1); }

void DlgMergeMem::Ok() {
  const long start = FieldNumber(view_->GetText(IDC_MERGE_START));
  set_.bOverwrite = view_->GetCheck(IDC_MERGE_OVERWRITE);
  // An illegal start or a merge that cannot fit leaves the dialog open for another try; an empty
  // selection ends it as a Cancel does.
  switch (CheckMerge(&doc_, src_, set_, start)) {
    case MergeCheck::IllegalStart:
      owner_.ShowMessage(kMsgIllegalStart, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
      view_->SetFocus(IDC_MERGE_START);
      return;
    case MergeCheck::NoneSelected:
      owner_.ShowMessage(kMsgNoneSelected, MsgBoxCaption, MsgIcon::Information, MsgButtons::Ok);
      view_->EndDialog(-1);
      return;
    case MergeCheck::CannotFit:
      owner_.ShowMessage(kMsgCannotFit, MsgBoxCaption, MsgIcon::Error, MsgButtons::Ok);
      return;
    case MergeCheck::Ok: break;
  }
  DoMerge(&doc_, src_, set_, static_cast<int>(start));
  SyncChangesToMemory(&doc_);
  dirty_ = 1;
  view_->EndDialog(0);
}
