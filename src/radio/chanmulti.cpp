#include "radio/chanmulti.h"

#include <algorithm>
#include <cstring>

#include "radio/chantext.h"
#include "radio/editrecs.h"
#include "radio/memchan.h"
#include "radio/misc.h"

namespace {

void PutText(char* dst, std::size_t size, const std::string& text) {
  std::memset(dst, 0, size);
  std::memcpy(dst, text.data(), std::min(text.size(), size - 1));
}

bool Editable(const FT50DATAFILE& doc, int i) {
  return i >= 0 && i < GetNumMemChans(&doc) && GetMemChanUsedBit(&doc, i);
}

// The record with the changed fields set; every other bit stays.
FT50MCHN ChangedRecord(const FT50MCHN& rec, const ChannelChanges& c) {
  FT50MCHN out = rec;
  if (c.step) out.SetStep(*c.step);
  if (c.lowPower) out.SetLowPower(*c.lowPower);
  if (c.highPower) out.SetHighPower(*c.highPower);
  if (c.pagingMode) out.SetPagingMode(*c.pagingMode);
  if (c.codeMem) out.SetCodeMem(*c.codeMem);
  if (c.ctcss) out.SetCtcssIndex(*c.ctcss);
  if (c.toneMode) out.SetToneMode(*c.toneMode);
  if (c.dcs) out.SetDcsIndex(*c.dcs);
  if (c.rxMode) out.SetRxMode(*c.rxMode);
  if (c.alpha) AsciiToChanAlpha(&out, c.alpha->substr(0, DOC_ALPHA_SIZE - 1).c_str());
  if (c.showAlpha) out.SetAlphaShown(*c.showAlpha);
  return out;
}

}  // namespace

bool ChannelChanges::Empty() const {
  return !step && !lowPower && !highPower && !pagingMode && !codeMem && !ctcss && !toneMode && !dcs && !rxMode &&
         !alpha && !showAlpha && !skip && !mask && !comment;
}

RuleVerdict CheckChannelChanges(const FT50DATAFILE& doc, int i, const ChannelChanges& changes) {
  if (!Editable(doc, i)) return {};
  const FT50MCHN rec = ChangedRecord(*GetMemChan(&doc, i), changes);
  // The frequencies are the channel's own, as the editor for one channel
  // would show them.  Only a shift the radio uses (minus or plus) is held
  // to the shift rules; a split channel's field holds its transmit
  // frequency.
  RuleInput in;
  in.selector = i;
  in.receive = GetRxFreq(&rec);
  in.split = rec.ShiftMode() == 3;
  if (in.split) in.transmit = GetTxFreq(&rec);
  else if (rec.ShiftMode() != 0) in.shift = GetShiftFreq(rec.ShiftField());
  RuleVerdict v = CheckOnOk(in);
  // The channel keeps its frequency: it is never cleared here.
  if (v.action == RuleAction::ClearChannel) v = {RuleAction::Refuse, kMsgRxRequired, RuleFocus::Receive, false};
  if (v.action != RuleAction::Pass) return v;
  // The editor for one channel keeps the step list from 5 and 15 kHz above
  // 590 MHz while the user edits; here the step stored is checked instead.
  const int entry = StepEntryForCode(StepList::Standard, rec.Step());
  const StepVerdict step = StepCheck(in.receive >= 590000, StepList::Standard, entry);
  if (step.message != nullptr) return {RuleAction::Refuse, step.message, RuleFocus::Receive, false};
  return {};
}

void ApplyChannelChanges(FT50DATAFILE* doc, int i, const ChannelChanges& changes) {
  if (!Editable(*doc, i)) return;
  FT50MCHN& rec = *GetMemChan(doc, i);
  rec = ChangedRecord(rec, changes);
  unsigned char& info = *GetMemInfo(doc, i);
  if (changes.skip) info = static_cast<unsigned char>(*changes.skip ? info | MEMINFO_SKIP : info & ~MEMINFO_SKIP);
  if (changes.mask) info = static_cast<unsigned char>(*changes.mask ? info & ~MEMINFO_SHOWN : info | MEMINFO_SHOWN);
  if (changes.alpha) {
    // The alpha text is the stored tag, as long as the box's text, so the
    // two never disagree (as the editor for one channel stores them).
    char tag[DOC_ALPHA_SIZE];
    ChanAlphaToAscii(tag, &rec);
    const std::size_t length = *changes.alpha == "----" ? 0 : changes.alpha->substr(0, DOC_ALPHA_SIZE - 1).size();
    PutText(doc->alpha[i], DOC_ALPHA_SIZE, std::string(tag, length));
  }
  if (changes.comment) PutText(doc->comments[i], DOC_COMMENT_SIZE, changes.comment->substr(0, DOC_COMMENT_SIZE - 1));
}

std::vector<RefusedChannel> RefusedChannels(const FT50DATAFILE& doc, const std::vector<int>& positions,
                                            const ChannelChanges& changes) {
  std::vector<RefusedChannel> refused;
  for (int i : positions) {
    const RuleVerdict v = CheckChannelChanges(doc, i, changes);
    if (v.action != RuleAction::Pass) refused.push_back({i, v.message});
  }
  return refused;
}

std::string RefusedChannelsText(const FT50DATAFILE& doc, const std::vector<RefusedChannel>& refused) {
  // One line per reason, in the order the reasons first appear.
  std::vector<std::string> reasons;
  for (const RefusedChannel& r : refused) {
    if (std::find(reasons.begin(), reasons.end(), r.message) == reasons.end()) reasons.emplace_back(r.message);
  }
  std::string text;
  for (const std::string& reason : reasons) {
    std::vector<int> positions;
    for (const RefusedChannel& r : refused) {
      if (reason == r.message) positions.push_back(r.position);
    }
    if (!text.empty()) text += "\n";
    text += MemChanNamesText(doc, positions) + ": " + reason;
  }
  return text;
}

std::string MemChanNamesText(const FT50DATAFILE& doc, const std::vector<int>& positions) {
  std::string text;
  for (std::size_t k = 0; k < positions.size();) {
    std::size_t end = k;
    while (end + 1 < positions.size() && positions[end + 1] == positions[end] + 1) ++end;
    if (!text.empty()) text += ", ";
    if (end - k >= 2) {
      text += GetMemChanName(&doc, positions[k] + 1) + "-" + GetMemChanName(&doc, positions[end] + 1);
      k = end + 1;
    } else {
      text += GetMemChanName(&doc, positions[k] + 1);
      ++k;
    }
  }
  return text;
}
