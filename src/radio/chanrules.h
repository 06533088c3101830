// The radio's frequency rules as the channel editor enforces them: the
// receive range of the record, the two receive bands the radio refuses, the
// channel raster above 590 MHz, the limits of the repeater shift and the
// transmit raster of a split channel, and the steps the radio cannot use
// above 590 MHz.  All values are kHz.
//
// The checks stand in one table, in the order the editor makes them; the
// first that fails decides.  Each says which message to show, which box
// gets the focus afterwards and whether the receive box is emptied.
#pragma once

#include "radio/catalog.h"

#include <string>

#include "editrecs.h"

inline constexpr const char* kMsgRxLimitedToVfoBand = N_("Receive frequency is limited to VFO band");
inline constexpr const char* kMsgRxRequired = N_("A valid receive frequency is required");
inline constexpr const char* kMsgRx200To300 = N_("Receive frequencies between 200MHz and 300MHz are not allowed.");
inline constexpr const char* kMsgRxRaster590 =
    N_("Receive frequencies above 590MHz must be multiples of 10kHz or 12.5kHz.");
inline constexpr const char* kMsgRxCellular = N_("Frequencies between 824 - 849MHZ and 869 - 894MHz are not valid");
inline constexpr const char* kMsgShiftTooLarge = N_("TX Shift must 990 MHz or less");
inline constexpr const char* kMsgShiftRaster = N_("TX Shift must be a multiple of 50 kHz");
inline constexpr const char* kMsgTxRequired = N_("A valid transmit frequency is required");
inline constexpr const char* kMsgTxRaster = N_("Transmit frequency not valid");
inline constexpr const char* kMsgStep5Above590 = N_("5KHz steps are not valid above 590MHz");
inline constexpr const char* kMsgStep15Above590 = N_("15KHz steps are not valid above 590MHz");

// Where the keyboard focus goes after a refusal.
enum class RuleFocus { Receive, Transmit, Shift };

enum class RuleAction {
  Pass,          // every check passed
  Refuse,        // show the message, move the focus, keep the editor open
  ClearChannel,  // an emptied memory channel (not channel 1): clear it, close
};

struct RuleVerdict {
  RuleAction action = RuleAction::Pass;
  const char* message = nullptr;  // for Refuse
  RuleFocus focus = RuleFocus::Receive;
  bool emptyReceive = false;      // the receive box's text is emptied
};

// The values the checks on OK look at.
struct RuleInput {
  int selector = 0;        // 0 or more: a memory channel; negative: VFO or home
  long minFreqHz = MINFREQHZ;
  long maxFreqHz = MAXFREQHZ;
  long receive = 0;        // FreqStrToLong of the receive box
  long shift = 0;          // GetDlgShiftFreq of the shift box
  bool split = false;
  long transmit = 0;       // FreqStrToLong of the transmit box (split only)
};

// The checks on OK, in order.
RuleVerdict CheckOnOk(const RuleInput& in);
// The checks when the receive or transmit box loses the focus: only the two
// refused receive bands.  receiveText is the receive box's text.
RuleVerdict CheckReceiveWhileEditing(const std::string& receiveText);

// The values on the 12.5 kHz raster that lost their half kHz when stored:
// v + 0.5 kHz is an odd multiple of 12.5 kHz.
bool IsHalfKhzRaster(long kHz);

// The step lists' rules above 590 MHz; entries are those of the standard
// list.  sixMHzPlus is 1 while the receive box last held 590 MHz or more.
inline constexpr int kStepEntry5 = 0;
inline constexpr int kStepEntry12_5 = 2;
inline constexpr int kStepEntry15 = 3;
// The silent correction: the entry the step list is set to, or -1 to leave it.
int StepCorrection(bool sixMHzPlus, StepList list, int stepEntry);
// The check on a change of selection: the message (nullptr when none) and
// the entry the list returns to.
struct StepVerdict {
  const char* message = nullptr;
  int entry = -1;
};
StepVerdict StepCheck(bool sixMHzPlus, StepList list, int newEntry);
