/*
 * Shows the personal ID and the page code rows from the working copy and stores them back on OK.
 * UpdateCodeMem handles one row at a time, and the first refused row stops OK with the dialog
 * still open.
 */
#include "forms/dlg_page_codes.h"

#include <string>

#include "radio/codemem.h"

bool DlgPageCodes::OnInit(FormView& view) {
  view_ = &view;
  view.SetText(IDC_CODE_PERSONAL, GetCodeMemString(&ed_, CODEMEM_PERSONAL_ID));
  for (int r = 0; r < CODE_ROWS; ++r) {
    view.SetText(IDC_CODE_ROW1 + r, GetCodeMemString(&ed_, r));
    view.SetCheck(IDC_DECODE_ROW1 + r, GetCodeMemDecodeBit(&ed_, r));
  }
  return false;
}

int DlgPageCodes::UpdateCodeMem(int editId, int boxId, int n) {
  std::string text = view_->GetText(editId);
  // The check comes before both stores, so a refused row keeps its old code and its old decode
  // flag.
  if (!IsCodeMemText(text)) {
    view_->ShowMessage(kMsgCodeMemDigits, kInputErrorCaption, MsgIcon::Error, MsgButtons::Ok);
    view_->SetFocus(editId);
    view_->SelectAllText(editId);
    return 0;
  }
  if (text.find_first_not_of(' ') == std::string::npos) text.clear();  // stores 000
  const int decode = boxId == 0 ? 1 : view_->GetCheck(boxId);
  SetCodeMemString(&ed_, n, text);
  SetCodeMemDecodeBit(&ed_, n, decode);
  return 1;
}

void DlgPageCodes::OnCommand(int id) {
  switch (id) {
    case IDOK:
      // Rows before a refused one stay stored in the working copy; they
      // reach the document only with a later OK.
      if (!UpdateCodeMem(IDC_CODE_PERSONAL, 0, CODEMEM_PERSONAL_ID)) return;
      // Both control ids and the code memory index advance together: r = 2 is edit 203, box 303
      // and code memory 2.
      for (int r = 0; r < CODE_ROWS; ++r) {
        if (!UpdateCodeMem(IDC_CODE_ROW1 + r, IDC_DECODE_ROW1 + r, r)) return;
      }
      view_->EndDialog(0);
      break;
    case IDCANCEL: view_->EndDialog(-1); break;
    case IDHELP: view_->OpenHelp(HELP_CODE_MEMORIES); break;
    default: break;
  }
}

void DlgPageCodes::OnClose() { view_->EndDialog(-1); }
