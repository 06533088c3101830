#include "forms/dlg_list_memory.h"

#include <cstdio>

#include "forms/dlg_edit_memory.h"
#include "radio/chantext.h"
#include "radio/memchan.h"
#include "radio/memlist.h"

int DlgListMemory::Count() const { return GetNumMemChans(&ds_.EdDoc); }

bool DlgListMemory::OnInit(FormView& view) {
  view_ = &view;
  ds_.EdDoc = ds_.Doc;
  view.SetTabStops(IDC_ML_LIST, {kMemListTabStops.begin(), kMemListTabStops.end()});
  LoadMemList(-1);
  return false;
}

void DlgListMemory::SetMemListDraw(bool on) { view_->SetRedraw(IDC_ML_LIST, on); }

void DlgListMemory::PutMemListItem(int id, const FT50DATAFILE* doc, int position) {
  view_->DeleteListItem(id, position);
  view_->InsertListItem(id, position, GetMemListLine(doc, position));
  view_->SetListItemDescription(id, position, GetMemListDescription(doc, position));
}

void DlgListMemory::LoadMemList(int position) {
  SetMemListDraw(false);
  view_->ClearList(IDC_ML_LIST);
  for (int i = 0; i < Count(); ++i) {
    view_->AddListItem(IDC_ML_LIST, GetMemListLine(&ds_.EdDoc, i));
    view_->SetListItemDescription(IDC_ML_LIST, i, GetMemListDescription(&ds_.EdDoc, i));
  }
  if (position >= 0) view_->SetListSel(IDC_ML_LIST, position);
  SetMemListDraw(true);
}

void DlgListMemory::OnNotify(int id, Notice notice) {
  if (id == IDC_ML_LIST && notice == Notice::DoubleClicked) Edit();
}

void DlgListMemory::Edit() {
  const int sel = view_->GetListSel(IDC_ML_LIST);
  if (sel < 0) {
    view_->Beep();
    return;
  }
  DlgEditMemory editor(ds_, defaults_, sel);
  if (view_->RunDialog(editor, DialogKind::EditMemory) >= 0) {
    PutMemListItem(IDC_ML_LIST, &ds_.EdDoc, sel);
    view_->SetListSel(IDC_ML_LIST, sel);
  }
}

void DlgListMemory::Move(int from, int to) {
  SetMemListDraw(false);
  SwapMemChans(&ds_.EdDoc, from, to);
  PutMemListItem(IDC_ML_LIST, &ds_.EdDoc, from);
  PutMemListItem(IDC_ML_LIST, &ds_.EdDoc, to);
  view_->SetListSel(IDC_ML_LIST, to);
  SetMemListDraw(true);
}

void DlgListMemory::InsertBlank(int sel) {
  const int top = view_->GetListTop(IDC_ML_LIST);
  const int last = Count() - 1;
  if (GetMemChanUsedBit(&ds_.EdDoc, last)) {
    char text[128];
    std::snprintf(text, sizeof text, kMsgLastChannelActive, GetMemChanName(&ds_.EdDoc, last + 1).c_str());
    if (view_->ShowMessage(text, MsgBoxCaption, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  }
  InsertBlankMemChan(&ds_.EdDoc, sel);
  LoadMemList(sel);
  view_->SetListTop(IDC_ML_LIST, top);
}

void DlgListMemory::Delete(int sel) {
  const int top = view_->GetListTop(IDC_ML_LIST);
  DeleteMemChanAt(&ds_.EdDoc, sel);
  LoadMemList(sel);
  view_->SetListTop(IDC_ML_LIST, top);
}

void DlgListMemory::Ok() {
  if (!GetMemChanUsedBit(&ds_.EdDoc, 0)) {
    view_->ShowMessage(kMsgChannel1Required, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    view_->SetListSel(IDC_ML_LIST, 0);
    view_->SetFocus(IDC_ML_LIST);
    return;
  }
  if (!(ds_.EdDoc == ds_.Doc)) {
    SyncChangesToMemory(&ds_.EdDoc);
    ds_.Doc = ds_.EdDoc;
    ds_.bDocDirty = 1;
  }
  view_->EndDialog(0);
}

void DlgListMemory::Cancel() {
  if (!(ds_.EdDoc == ds_.Doc) &&
      view_->ShowMessage(kMsgCancelChannelChanges, MsgBoxCaption, MsgIcon::Question, MsgButtons::YesNo) !=
          MsgAnswer::Yes) {
    return;
  }
  view_->EndDialog(-1);
}

void DlgListMemory::OnCommand(int id) {
  const int sel = view_->GetListSel(IDC_ML_LIST);
  const int last = Count() - 1;
  // Each command and the selection it needs; without it the command beeps.
  struct Command {
    int id;
    bool valid;
  };
  const Command commands[] = {
      {IDC_ML_UP, sel > 0},
      {IDC_ML_DOWN, sel >= 0 && sel < last},
      {IDC_ML_CLEAR, sel >= 0},
      {IDC_ML_INSERT, sel >= 0},
      {IDC_ML_DELETE, sel >= 0 && sel < last},
  };
  for (const Command& c : commands) {
    if (c.id == id && !c.valid) {
      view_->Beep();
      return;
    }
  }
  switch (id) {
    case IDC_ML_EDIT: Edit(); break;
    case IDC_ML_UP: Move(sel, sel - 1); break;
    case IDC_ML_DOWN: Move(sel, sel + 1); break;
    case IDC_ML_CLEAR:
      ClearMemChan(&ds_.EdDoc, sel);
      PutMemListItem(IDC_ML_LIST, &ds_.EdDoc, sel);
      view_->SetListSel(IDC_ML_LIST, sel);
      break;
    case IDC_ML_INSERT: InsertBlank(sel); break;
    case IDC_ML_DELETE: Delete(sel); break;
    case IDC_ML_OK: Ok(); break;
    case IDCANCEL: Cancel(); break;
    case IDHELP: view_->OpenHelp(HELP_CHANNEL_LIST); break;
    default: break;
  }
}

void DlgListMemory::OnClose() { view_->EndDialog(-1); }
