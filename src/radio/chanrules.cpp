#include "radio/chanrules.h"

#include "radio/misc.h"

bool IsHalfKhzRaster(long kHz) {
  const long long v = kHz;
  return (10 * v + 5) % 125 == 0;
}

namespace {

bool OutOfRange(const RuleInput& in) { return in.receive < in.minFreqHz || in.receive > in.maxFreqHz; }
bool In200To300(long rx) { return rx >= 200000 && rx < 300000; }
bool InCellular(long rx) { return (rx >= 824000 && rx < 849000) || (rx >= 869000 && rx < 894000); }

// One check of the table: when `fails` holds, `verdict` is the result.
struct Rule {
  bool (*fails)(const RuleInput& in);
  RuleVerdict verdict;
};

constexpr RuleVerdict Refuse(const char* message, RuleFocus focus, bool emptyReceive = false) {
  return {RuleAction::Refuse, message, focus, emptyReceive};
}

// The checks on OK, in the order the editor makes them.  The receive range
// comes first, so a value both out of range and in a refused band gets the
// range message.  A split channel does not use its shift, so the shift
// checks run only without Split (the shift box of a split channel shows the
// difference of its two frequencies, which need not be a usable shift); a
// split transmit frequency is held to the general limits and its raster.
const Rule kOkRules[] = {
    // An emptied memory channel other than channel 1 is cleared.
    {[](const RuleInput& in) { return OutOfRange(in) && in.selector > 0 && in.receive == 0; },
     {RuleAction::ClearChannel, nullptr, RuleFocus::Receive, false}},
    {[](const RuleInput& in) { return OutOfRange(in) && in.selector < 0; },
     Refuse(kMsgRxLimitedToVfoBand, RuleFocus::Receive)},
    {[](const RuleInput& in) { return OutOfRange(in); }, Refuse(kMsgRxRequired, RuleFocus::Receive)},
    {[](const RuleInput& in) { return In200To300(in.receive); },
     Refuse(kMsgRx200To300, RuleFocus::Receive, true)},
    {[](const RuleInput& in) {
       return in.receive >= 590000 && in.receive % 10 != 0 && in.receive % 25 != 0 && !IsHalfKhzRaster(in.receive);
     },
     Refuse(kMsgRxRaster590, RuleFocus::Receive)},
    {[](const RuleInput& in) { return InCellular(in.receive); }, Refuse(kMsgRxCellular, RuleFocus::Receive, true)},
    {[](const RuleInput& in) { return !in.split && (in.shift < 0 || in.shift > 990000); },
     Refuse(kMsgShiftTooLarge, RuleFocus::Shift)},
    {[](const RuleInput& in) { return !in.split && in.shift % 50 != 0; }, Refuse(kMsgShiftRaster, RuleFocus::Shift)},
    {[](const RuleInput& in) { return in.split && (in.transmit < MINFREQHZ || in.transmit > MAXFREQHZ); },
     Refuse(kMsgTxRequired, RuleFocus::Transmit)},
    {[](const RuleInput& in) { return in.split && in.transmit % 5 != 0 && !IsHalfKhzRaster(in.transmit); },
     Refuse(kMsgTxRaster, RuleFocus::Transmit)},
};

// While the user moves between boxes only the refused bands are checked.
const Rule kEditingRules[] = {
    {[](const RuleInput& in) { return In200To300(in.receive); },
     Refuse(kMsgRx200To300, RuleFocus::Receive, true)},
    {[](const RuleInput& in) { return InCellular(in.receive); }, Refuse(kMsgRxCellular, RuleFocus::Receive, true)},
};

template <std::size_t N>
RuleVerdict FirstFailure(const Rule (&rules)[N], const RuleInput& in) {
  for (const Rule& r : rules) {
    if (r.fails(in)) return r.verdict;
  }
  return {};
}

}  // namespace

RuleVerdict CheckOnOk(const RuleInput& in) { return FirstFailure(kOkRules, in); }

RuleVerdict CheckReceiveWhileEditing(const std::string& receiveText) {
  RuleInput in;
  // The check reads the first 9 characters of the box.
  in.receive = FreqStrToLong(receiveText.substr(0, 9).c_str());
  return FirstFailure(kEditingRules, in);
}

int StepCorrection(bool sixMHzPlus, StepList list, int stepEntry) {
  if (sixMHzPlus && list == StepList::Standard && stepEntry == kStepEntry5) return kStepEntry12_5;
  return -1;
}

StepVerdict StepCheck(bool sixMHzPlus, StepList list, int newEntry) {
  if (!sixMHzPlus || list != StepList::Standard) return {};
  if (newEntry == kStepEntry5) return {kMsgStep5Above590, kStepEntry12_5};
  if (newEntry == kStepEntry15) return {kMsgStep15Above590, kStepEntry12_5};
  return {};
}
