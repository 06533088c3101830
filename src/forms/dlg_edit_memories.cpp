/*
 * Edits several channels through the single-channel form by opening its boxes undecided and
 * collecting only what was set. The constructor reduces the given lines to channels in use, and
 * OnInit sets up the base form's state before clearing the boxes. OK reads one set of changes,
 * tests it against the channels and applies it to those not refused. Notices and the commands
 * other than OK are handled by the base class.
 */
#include "forms/dlg_edit_memories.h"
#include "radio/catalog.h"

#include <algorithm>
#include <optional>

#include "radio/memchan.h"
#include "radio/utf8text.h"

namespace {

// The boxes that belong to one channel's own frequencies.
constexpr int kFrequencyIds[] = {IDC_EM_RECEIVE, IDC_EM_TRANSMIT, IDC_EM_MINUS,
                                 IDC_EM_PLUS,    IDC_EM_SPLIT,    IDC_EM_SHIFT};
constexpr int kListIds[] = {IDC_EM_RXMODE, IDC_EM_TONEMODE, IDC_EM_CTCSS,  IDC_EM_DCS,
                            IDC_EM_LOWPOWER, IDC_EM_STEP,   IDC_EM_PAGING, IDC_EM_CODEMEM};
constexpr int kCheckIds[] = {IDC_EM_HIGH, IDC_EM_SHOW, IDC_EM_SKIP, IDC_EM_MASK};

// A title longer than this would be cut by the title bar.
constexpr std::size_t kTitleNamesMax = 40;

std::vector<int> InUse(const FT50DATAFILE& doc, std::vector<int> lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  std::vector<int> used;
  for (int i : lines) {
    if (i >= 0 && i < GetNumMemChans(&doc) && GetMemChanUsedBit(&doc, i)) used.push_back(i);
  }
  return used;
}

// The format must contain "%s": without it find returns npos and replace throws. Only the first
// one is replaced.
std::string WithNames(const char* format, const std::string& names) {
  std::string text = format;
  text.replace(text.find("%s"), 2, names);
  return text;
}

}  // namespace

// The base is built before channels_, so it gets -1 until the body sets the real selector. With no
// channel in use that is the channel count, one past the last position, and OnInit ends the
// dialog.
DlgEditMemories::DlgEditMemories(DocState& ds, ChannelDefaults& defaults, const std::vector<int>& lines)
    : DlgEditMemory(ds, defaults, -1), channels_(InUse(ds.EdDoc, lines)) {
  // The first channel stands for all of them where the editor needs one
  // record (its kind, its step list and its help).
  EditMemSel = channels_.empty() ? GetNumMemChans(&ds.EdDoc) : channels_.front();
}

std::string DlgEditMemories::Title() const {
  const std::string names = MemChanNamesText(ds_.EdDoc, channels_);
  // TRANSLATORS: %s lists the channels, as "1, 2, 5".
  if (names.size() <= kTitleNamesMax) return Fill(Tr("Edit Memory Channels %s"), {names});
  // TRANSLATORS: %s is how many channels (more than a few).
  return Fill(Tr("Edit %s Memory Channels"), {std::to_string(channels_.size())});
}

bool DlgEditMemories::OnInit(FormView& view) {
  view_ = &view;
  SixMHzPlus_ = 0;
  target_ = FindEditTarget(&ds_.EdDoc, EditMemSel);
  if (channels_.empty() || !target_.memoryChannel) {
    view.EndDialog(-1);
    return true;
  }
  FillLists();
  LimitTexts();
  // Each channel keeps its own frequencies.
  for (int id : kFrequencyIds) view.Enable(id, false);
  // The loop has already disabled the box; this call also clears txEnabled_, which OnNotify reads
  // when the box gets the focus.
  EnableTransmit(false);
  for (int id : kListIds) view.SetListSel(id, -1);
  view.SetListSel(IDC_EM_SHIFT, -1);
  view.SetText(IDC_EM_SHIFT, "");
  for (int id : kCheckIds) view.SetCheck(id, kCheckUndecided);
  view.SetText(IDC_EM_ALPHA, "");
  view.SetText(IDC_EM_COMMENT, "");
  view.SetFocus(IDC_EM_RXMODE);
  return true;
}

ChannelChanges DlgEditMemories::ReadChanges() {
  FormView& v = *view_;
  auto list = [&v](int id) -> std::optional<int> {
    const int sel = v.GetListSel(id);
    return sel >= 0 ? std::optional<int>(sel) : std::nullopt;
  };
  auto check = [&v](int id) -> std::optional<int> {
    const int state = v.GetCheck(id);
    return state == kCheckUndecided ? std::nullopt : std::optional<int>(state);
  };
  // An edit field left empty changes nothing.
  auto text = [](const std::string& t) { return t.empty() ? std::nullopt : std::optional<std::string>(t); };
  ChannelChanges c;
  // A step's list position is not its code, so it is converted with the first channel's step list,
  // the one FillLists showed.
  if (const auto entry = list(IDC_EM_STEP)) c.step = StepCodeForEntry(target_.steps, *entry);
  c.lowPower = list(IDC_EM_LOWPOWER);
  c.highPower = check(IDC_EM_HIGH);
  c.pagingMode = list(IDC_EM_PAGING);
  c.codeMem = list(IDC_EM_CODEMEM);
  c.ctcss = list(IDC_EM_CTCSS);
  c.toneMode = list(IDC_EM_TONEMODE);
  c.dcs = list(IDC_EM_DCS);
  c.rxMode = list(IDC_EM_RXMODE);
  c.alpha = text(FilterAlphaText(v.GetText(IDC_EM_ALPHA)));
  c.showAlpha = check(IDC_EM_SHOW);
  c.skip = check(IDC_EM_SKIP);
  c.mask = check(IDC_EM_MASK);
  c.comment = text(Utf8ToLatin1(v.GetText(IDC_EM_COMMENT)));
  return c;
}

void DlgEditMemories::OnOk() {
  const ChannelChanges changes = ReadChanges();
  const std::vector<RefusedChannel> refused = RefusedChannels(ds_.EdDoc, channels_, changes);
  if (!refused.empty()) {
    // Nothing is stored until the user agrees to leave the named channels.
    const std::string names = RefusedChannelsText(ds_.EdDoc, refused);
    if (refused.size() == channels_.size()) {
      view_->ShowMessage(WithNames(kMsgNoChannelTakesChanges, names), MsgBoxErrCaption, MsgIcon::Error,
                         MsgButtons::Ok);
      return;
    }
    if (view_->ShowMessage(WithNames(kMsgChannelsBreakRules, names), MsgBoxCaption, MsgIcon::Question,
                           MsgButtons::YesNo) != MsgAnswer::Yes) {
      return;
    }
  }
  // With channels 3, 4 and 7 edited and 4 refused, the changes go into 3 and 7 only.
  for (int i : channels_) {
    const bool left = std::any_of(refused.begin(), refused.end(), [i](const RefusedChannel& r) { return r.position == i; });
    if (!left) ApplyChannelChanges(&ds_.EdDoc, i, changes);
  }
  view_->EndDialog(0);
}

// The base OnCommand would call its own OnOk, which is not virtual and stores a single record, so
// OK has to be caught here.
void DlgEditMemories::OnCommand(int id) {
  if (id == IDOK) OnOk();
  else DlgEditMemory::OnCommand(id);
}
