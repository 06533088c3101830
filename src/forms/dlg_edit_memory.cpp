/*
 * Moves one record between the working copy and the dialog's boxes, and keeps the boxes consistent
 * while the user edits. OnInit looks up the target, fills the lists, then sets the boxes from the
 * stored record or, for an unused channel, from the shared defaults; shown_ keeps what was used.
 * Leaving a frequency box checks the receive text, recomputes the transmit text and then corrects
 * the step, with SixMHzPlus_ carrying a result from the second to the third. OK passes the fields
 * to StoreChannelFields, and a refusal keeps the dialog open.
 */
#include "forms/dlg_edit_memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/utf8text.h"
#include "radio/misc.h"
#include "radio/catalog.h"

namespace {

// The controls a VFO or home record does not have, and those of the records
// without a shift.
constexpr int kMemoryOnlyIds[] = {IDC_EM_ALPHAGROUP, IDC_EM_ALPHA,   IDC_EM_SHOW,        IDC_EM_SKIP,
                                  IDC_EM_MASK,       IDC_EM_COMMENTGROUP, IDC_EM_COMMENT};
constexpr int kShiftIds[] = {IDC_EM_MINUS, IDC_EM_PLUS, IDC_EM_SPLIT, IDC_EM_SHIFT};
// The order carries meaning: the box at position k stands for shift mode k + 1, so Minus is 1,
// Plus 2 and Split 3; mode 0 has no box.
constexpr int kDirectionIds[] = {IDC_EM_MINUS, IDC_EM_PLUS, IDC_EM_SPLIT};

// The text limits of the boxes.
struct TextLimit {
  int id;
  int chars;
};
constexpr TextLimit kLimits[] = {
    {IDC_EM_RECEIVE, 10}, {IDC_EM_TRANSMIT, 10}, {IDC_EM_ALPHA, 4}, {IDC_EM_COMMENT, 31}, {IDC_EM_SHIFT, 10},
};

int FocusId(RuleFocus f) {
  switch (f) {
    case RuleFocus::Transmit: return IDC_EM_TRANSMIT;
    case RuleFocus::Shift: return IDC_EM_SHIFT;
    default: return IDC_EM_RECEIVE;
  }
}

// The three digits are the low half of the first byte and both halves of the second; bit 0x20 of
// the first byte adds the star. Bytes 0x21 0x23 with prefix "1" give "1 - 123 *".
std::string CodeMemText(const char* prefix, const unsigned char* code) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s - %d%d%d %c", prefix, code[0] & 0x0F, code[1] >> 4, code[1] & 0x0F,
                (code[0] & 0x20) ? '*' : ' ');
  return buf;
}

// A list position for a stored code, or none when the list has no entry.
int Entry(int code, std::size_t count) { return code >= 0 && code < static_cast<int>(count) ? code : -1; }

}  // namespace

// Needs view_ and target_ set, since the step entries come from the target. Each list is emptied
// before it is filled, and the selections made later are positions in these lists.
void DlgEditMemory::FillLists() {
  FormView& v = *view_;
  auto fill = [&v](int id, auto&& entries) {
    v.ClearList(id);
    for (const auto& e : entries) v.AddListItem(id, Tr(e));
  };
  fill(IDC_EM_TONEMODE, kToneModeEntries);
  fill(IDC_EM_RXMODE, kRxModeEntries);
  v.ClearList(IDC_EM_CTCSS);
  for (unsigned tone : CtcssTable) {
    char buf[16];
    // The table holds tenths, so 885 is shown as "88.5".
    std::snprintf(buf, sizeof buf, "%u.%u", tone / 10, tone % 10);
    v.AddListItem(IDC_EM_CTCSS, buf);
  }
  v.ClearList(IDC_EM_DCS);
  for (unsigned code : DcsTable) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03u", code);
    v.AddListItem(IDC_EM_DCS, buf);
  }
  fill(IDC_EM_LOWPOWER, kLowPowerEntries);
  fill(IDC_EM_SHIFT, kShiftEntries);
  fill(IDC_EM_STEP, StepListEntries(target_.steps));
  fill(IDC_EM_PAGING, kPagingModeEntries);
  v.ClearList(IDC_EM_CODEMEM);
  v.AddListItem(IDC_EM_CODEMEM, "C");
  const auto& codes = ds_.EdDoc.image.codeMem;
  v.AddListItem(IDC_EM_CODEMEM, CodeMemText("P", codes[1]));
  // The entry at list position k + 1 shows codes[k + 1], as "P" at position 1 shows codes[1].
  // Position and index must stay equal because the selection is stored directly as the record's
  // code memory.
  for (int k = 1; k <= 6; ++k) v.AddListItem(IDC_EM_CODEMEM, CodeMemText(std::to_string(k).c_str(), codes[k + 1]));
}

void DlgEditMemory::LimitTexts() {
  for (const TextLimit& l : kLimits) view_->SetTextLimit(l.id, l.chars);
}

std::string DlgEditMemory::Title() const {
  const EditTarget t = FindEditTarget(&ds_.EdDoc, EditMemSel);
  return t.record != nullptr ? t.title : kEditMemoryCaption;
}

bool DlgEditMemory::OnInit(FormView& view) {
  view_ = &view;
  SixMHzPlus_ = 0;
  target_ = FindEditTarget(&ds_.EdDoc, EditMemSel);
  if (EditMemSel < 0) {
    for (int id : kMemoryOnlyIds) view.Enable(id, false);
  }
  if (!target_.hasShift) {
    for (int id : kShiftIds) view.Enable(id, false);
  }
  FillLists();
  // Without a record there is nothing to show, and the code below dereferences the pointer, so the
  // dialog ends here.
  if (target_.record == nullptr) {
    view.EndDialog(-1);
    return true;
  }
  LimitTexts();

  const bool newChannel = target_.memoryChannel && !GetMemChanUsedBit(&ds_.EdDoc, EditMemSel);
  unsigned char info = 0;
  if (newChannel) {
    FT50MCHN& def = defaults_.DefMemChan;
    PrepareNewChannelDefaults(&def);
    unsigned char& stored = *GetMemInfo(&ds_.EdDoc, EditMemSel);
    // Skip is cleared and shown is set, so FillFromRecord opens an unused channel with both Skip
    // and Mask unchecked.
    stored = static_cast<unsigned char>((stored & ~MEMINFO_SKIP) | MEMINFO_SHOWN);
    info = stored;
    shown_ = def;
    view.SetListSel(IDC_EM_SHIFT, NewChannelShiftEntry(defaults_.szDefTxShift));
  } else {
    shown_ = *target_.record;
    if (target_.memoryChannel) info = *GetMemInfo(&ds_.EdDoc, EditMemSel);
    const long rx = GetRxFreq(&shown_);
    const long tx = GetTxFreq(&shown_);
    char buf[16];
    FormatFreq(rx, buf);
    view.SetText(IDC_EM_RECEIVE, buf);
    FormatFreq(tx, buf);
    view.SetText(IDC_EM_TRANSMIT, buf);
    const ShiftBoxStart shift = OpeningShiftBox(rx, tx);
    if (shift.setsDefault) defaults_.szDefTxShift = ShiftDifferenceText(std::labs(rx - tx));
    view.SetListSel(IDC_EM_SHIFT, shift.entry);
    // A negative entry means that no list entry fits the difference, so it goes into the box as
    // text.
    if (shift.entry < 0) view.SetText(IDC_EM_SHIFT, shift.text);
    EnableTransmit(shown_.ShiftMode() == 3);
    const int mode = shown_.ShiftMode();
    for (int k = 0; k < 3; ++k) view.SetCheck(kDirectionIds[k], mode == k + 1 ? 1 : 0);
  }
  FillFromRecord(shown_, info);
  view.SetFocus(IDC_EM_RECEIVE);
  view.SelectAllText(IDC_EM_RECEIVE);
  return true;
}

void DlgEditMemory::FillFromRecord(const FT50MCHN& rec, unsigned char info) {
  FormView& v = *view_;
  v.SetListSel(IDC_EM_TONEMODE, rec.ToneMode());
  // A code beyond the list selects nothing rather than a wrong entry: mode 3 has no place among
  // three entries and gives -1. Sel later turns that back into the stored 3, so an untouched box
  // does not change it.
  v.SetListSel(IDC_EM_RXMODE, Entry(rec.RxMode(), kRxModeEntries.size()));
  // A tone or code index beyond its table shows the first entry.
  v.SetListSel(IDC_EM_CTCSS, rec.CtcssIndex() < CTCSS_COUNT ? rec.CtcssIndex() : 0);
  v.SetListSel(IDC_EM_DCS, rec.DcsIndex() < DCS_COUNT ? rec.DcsIndex() : 0);
  if (target_.memoryChannel) {
    // A comment read from a file need not end inside its field; the box
    // takes what the field holds up to its limit.
    const char* comment = ds_.EdDoc.comments[EditMemSel];
    v.SetText(IDC_EM_COMMENT, Latin1ToUtf8(std::string(comment, strnlen(comment, DOC_COMMENT_SIZE - 1))));
  }
  v.SetCheck(IDC_EM_HIGH, rec.HighPower());
  v.SetListSel(IDC_EM_LOWPOWER, Entry(rec.LowPower(), kLowPowerEntries.size()));
  v.SetListSel(IDC_EM_STEP, StepEntryForCode(target_.steps, rec.Step()));
  char alpha[5];
  ChanAlphaToAscii(alpha, &rec);
  v.SetText(IDC_EM_ALPHA, alpha);
  v.SetCheck(IDC_EM_SHOW, rec.AlphaShown());
  v.SetListSel(IDC_EM_PAGING, Entry(rec.PagingMode(), kPagingModeEntries.size()));
  v.SetListSel(IDC_EM_CODEMEM, rec.CodeMem());
  if (target_.memoryChannel) {
    v.SetCheck(IDC_EM_SKIP, (info & MEMINFO_SKIP) ? 1 : 0);
    // The box is the inverse of the stored bit: a channel with the shown bit set is not masked.
    v.SetCheck(IDC_EM_MASK, (info & MEMINFO_SHOWN) ? 0 : 1);
  }
}

int DlgEditMemory::GetDlgShiftDir() {
  for (int k = 0; k < 3; ++k) {
    if (view_->GetCheck(kDirectionIds[k])) return k + 1;
  }
  return 0;
}

std::string DlgEditMemory::FreqText(int id) { return FreqBoxText(view_->GetText(id)); }

// The leading :: reaches the free function; the plain name would find this method and not accept
// the argument.
long DlgEditMemory::GetDlgShiftFreq() { return ::GetDlgShiftFreq(FreqText(IDC_EM_SHIFT)); }

// Stores SixMHzPlus_ before anything reads it for the step, so callers that also correct the step
// must call this first. The transmit box is rewritten and enabled or disabled as the result says.
void DlgEditMemory::UpdateTxFreq() {
  const TxUpdate u =
      ::UpdateTxFreq(GetDlgShiftDir(), GetDlgShiftFreq(), FreqText(IDC_EM_RECEIVE), FreqText(IDC_EM_TRANSMIT));
  SixMHzPlus_ = u.sixMHzPlus ? 1 : 0;
  view_->SetText(IDC_EM_TRANSMIT, u.transmitText);
  EnableTransmit(u.enableTransmit);
}

// txEnabled_ must follow the control's state because OnNotify decides by it whether the transmit
// box may keep the focus, so later changes should go through here.
void DlgEditMemory::EnableTransmit(bool on) {
  txEnabled_ = on;
  view_->Enable(IDC_EM_TRANSMIT, on);
}

// Works silently, and a negative result leaves the selection as it is. StepCheck, run when the
// user picks a step, shows a message before replacing the choice.
void DlgEditMemory::StepCorrection() {
  const int entry = ::StepCorrection(SixMHzPlus_ != 0, target_.steps, view_->GetListSel(IDC_EM_STEP));
  if (entry >= 0) view_->SetListSel(IDC_EM_STEP, entry);
}

void DlgEditMemory::StepCheck() {
  const StepVerdict v = ::StepCheck(SixMHzPlus_ != 0, target_.steps, view_->GetListSel(IDC_EM_STEP));
  if (v.message == nullptr) return;
  view_->ShowMessage(v.message, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
  view_->SetListSel(IDC_EM_STEP, v.entry);
}

void DlgEditMemory::ShowRefusal(const RuleVerdict& v) {
  view_->ShowMessage(v.message, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
  if (v.emptyReceive) view_->SetText(IDC_EM_RECEIVE, "");
  view_->SetFocus(FocusId(v.focus));
}

// A refused receive text returns before the update, so the transmit box, SixMHzPlus_ and the step
// keep their former values until the text is acceptable.
void DlgEditMemory::CheckOnLeave() {
  const RuleVerdict v = CheckReceiveWhileEditing(FreqText(IDC_EM_RECEIVE));
  if (v.action == RuleAction::Refuse) {
    ShowRefusal(v);
    return;
  }
  UpdateTxFreq();
  StepCorrection();
}

void DlgEditMemory::OnNotify(int id, Notice notice) {
  switch (id) {
    case IDC_EM_RECEIVE:
      if (notice == Notice::FocusOut) CheckOnLeave();
      else StepCorrection();
      break;
    case IDC_EM_TRANSMIT:
      if (notice == Notice::FocusOut) {
        CheckOnLeave();
      } else if (notice == Notice::FocusIn) {
        // A disabled transmit box passes the focus on to the directions.
        if (!txEnabled_) view_->SetFocus(IDC_EM_MINUS);
      } else {
        StepCorrection();
      }
      break;
    case IDC_EM_MINUS:
    case IDC_EM_PLUS:
    case IDC_EM_SPLIT:
      if (notice != Notice::Clicked) break;
      // Only the other two are cleared; the clicked box keeps its new state. Unchecking it
      // therefore leaves none checked, which GetDlgShiftDir reads as 0.
      for (int other : kDirectionIds) {
        if (other != id) view_->SetCheck(other, 0);
      }
      UpdateTxFreq();
      break;
    case IDC_EM_SHIFT:
      // Leaving the box counts as well as selecting, since a typed shift makes no list selection.
      if (notice == Notice::SelChanged || notice == Notice::FocusOut) UpdateTxFreq();
      break;
    case IDC_EM_STEP:
      if (notice == Notice::SelChanged) StepCheck();
      break;
    case IDC_EM_ALPHA:
      if (notice == Notice::EditChanged) FilterAlpha();
      break;
    default: break;
  }
}

void DlgEditMemory::FilterAlpha() {
  // The box shows only what the tag can hold, whichever way the text came.
  const std::string typed = view_->GetText(IDC_EM_ALPHA);
  const std::string kept = FilterAlphaText(typed);
  // Writing only when something was filtered out keeps this from repeating itself if SetText
  // raises another edit notice.
  if (kept != typed) view_->SetText(IDC_EM_ALPHA, kept);
}

int DlgEditMemory::Sel(int id, int storedCode) {
  const int sel = view_->GetListSel(id);
  return sel >= 0 ? sel : storedCode;
}

ChannelFields DlgEditMemory::ReadFields() {
  FormView& v = *view_;
  ChannelFields f;
  f.receive = FreqText(IDC_EM_RECEIVE);
  f.transmit = FreqText(IDC_EM_TRANSMIT);
  f.shift = FreqText(IDC_EM_SHIFT);
  f.shiftMode = GetDlgShiftDir();
  // A list left without a selection stores the code it was opened with.
  const int stepEntry = v.GetListSel(IDC_EM_STEP);
  f.step = stepEntry >= 0 ? StepCodeForEntry(target_.steps, stepEntry) : shown_.Step();
  f.lowPower = Sel(IDC_EM_LOWPOWER, shown_.LowPower());
  f.highPower = v.GetCheck(IDC_EM_HIGH);
  f.pagingMode = Sel(IDC_EM_PAGING, shown_.PagingMode());
  f.codeMem = Sel(IDC_EM_CODEMEM, shown_.CodeMem());
  f.ctcss = Sel(IDC_EM_CTCSS, shown_.CtcssIndex());
  f.toneMode = Sel(IDC_EM_TONEMODE, shown_.ToneMode());
  f.dcs = Sel(IDC_EM_DCS, shown_.DcsIndex());
  f.rxMode = Sel(IDC_EM_RXMODE, shown_.RxMode());
  f.alpha = FilterAlphaText(v.GetText(IDC_EM_ALPHA));
  f.showAlpha = v.GetCheck(IDC_EM_SHOW);
  // A VFO or home record has no skip, mask or comment, so these fields keep the initial values of
  // ChannelFields.
  if (target_.memoryChannel) {
    f.skip = v.GetCheck(IDC_EM_SKIP);
    f.mask = v.GetCheck(IDC_EM_MASK);
    f.comment = Utf8ToLatin1(v.GetText(IDC_EM_COMMENT));
  }
  return f;
}

// The rules are applied again to all fields here, since the checks made while editing do not cover
// everything. A refusal shows its message, moves the focus to the box concerned and leaves the
// dialog open for correction.
void DlgEditMemory::OnOk() {
  const RuleVerdict v = StoreChannelFields(&ds_.EdDoc, EditMemSel, ReadFields(), &defaults_);
  if (v.action == RuleAction::Refuse) {
    ShowRefusal(v);
    return;
  }
  view_->EndDialog(0);
}

void DlgEditMemory::OnCommand(int id) {
  switch (id) {
    case IDOK: OnOk(); break;
    case IDCANCEL: view_->EndDialog(-1); break;
    case IDHELP: view_->OpenHelp(target_.memoryChannel ? HELP_CHANNEL_EDITOR : HELP_VFO_EDITOR); break;
    default: break;
  }
}

void DlgEditMemory::OnClose() { view_->EndDialog(-1); }
