#include "forms/dlg_find_memory.h"

#include "radio/utf8text.h"

bool DlgFindMemory::OnInit(FormView& view) {
  view_ = &view;
  view.SetTextLimit(IDC_TEXT, kTextLimit);
  view.SetText(IDC_TEXT, Latin1ToUtf8(text_));
  view.SelectAllText(IDC_TEXT);
  view.SetFocus(IDC_TEXT);
  return true;
}

void DlgFindMemory::OnCommand(int id) {
  if (view_ == nullptr) return;
  if (id == IDOK) {
    // The channel lines are the radio's 8-bit text; the typed text is looked
    // for in them as such.
    const std::string text = Utf8ToLatin1(view_->GetText(IDC_TEXT));
    // Nothing to look for: the box waits for a text.
    if (text.find_first_not_of(' ') == std::string::npos) {
      view_->Beep();
      view_->SetFocus(IDC_TEXT);
      return;
    }
    // Spaces around the text are not looked for.
    const std::size_t start = text.find_first_not_of(' ');
    text_ = text.substr(start, text.find_last_not_of(' ') - start + 1);
    view_->EndDialog(0);
  } else if (id == IDCANCEL) {
    view_->EndDialog(-1);
  }
}

void DlgFindMemory::OnClose() {
  if (view_) view_->EndDialog(-1);
}
