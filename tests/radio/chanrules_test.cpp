// The radio's frequency rules and the step rules above 590 MHz.

#include <gtest/gtest.h>

#include <string>

#include "radio/chanrules.h"
#include "radio/misc.h"

namespace {

// Runs tables of receive, shift and transmit values through the rule functions and compares the
// verdicts, which carry an action, a message, the box to focus and whether to empty the receive
// box. Check turns a table row into a RuleInput for CheckOnOk, the full test made on OK, while
// CheckReceiveWhileEditing applies a much smaller set of rules. Frequencies are compared in whole
// kilohertz, so a half kilohertz is dropped and IsHalfKhzRaster has to recognise the remainder.
// The step rules are separate and work on list entries.
struct OkCase {
  const char* what;
  int selector;
  const char* receive;
  // In kilohertz, and may be negative.
  long shift;
  bool split;
  const char* transmit;
  RuleAction action;
  const char* message;
  RuleFocus focus;
  // True where the refused receive text is also to be wiped, as for the blocked bands; a raster or
  // limit error leaves it for correction.
  bool emptyReceive;
};

constexpr RuleFocus kRx = RuleFocus::Receive;
constexpr RuleFocus kTx = RuleFocus::Transmit;
constexpr RuleFocus kShift = RuleFocus::Shift;
constexpr RuleAction kPass = RuleAction::Pass;
constexpr RuleAction kRefuse = RuleAction::Refuse;

RuleVerdict Check(const OkCase& c) {
  RuleInput in;
  in.selector = c.selector;
  // Only a selector with a record definition narrows the limits; for the others RuleInput keeps
  // the limits it starts with. That is why 199.999 is refused in VFO A 144 but passes in a memory
  // channel.
  if (const EditRecordDef* def = FindVfoRecordDef(c.selector)) {
    in.minFreqHz = def->minFreqHz;
    in.maxFreqHz = def->maxFreqHz;
  }
  in.receive = FreqStrToLong(c.receive);
  in.shift = c.shift;
  in.split = c.split;
  // Converted even without split, so that the row with 146.003 can show that CheckOnOk ignores it.
  in.transmit = FreqStrToLong(c.transmit);
  return CheckOnOk(in);
}

TEST(RadioChanRules, ChecksOnOkInTheirOrder) {
  // The blocked bands include their lower end but not their upper one: 200.000 and 824.000 are
  // refused, 300.000 and 849.000 pass. Above 590 MHz a frequency must fit 10 or 12.5 kHz, so
  // 590.010 and 590.025 pass but 590.015 does not. An empty receive box clears channel 2, yet is
  // refused for channel 1 and the home channel. A split transmit frequency may fit 5 or 12.5 kHz:
  // 147.045 and 146.0125 pass, 147.0475 fits neither.
  const OkCase cases[] = {
      // Receive limits of the record.
      {"VFO A 144 top", -1, "199.995", 0, false, "", kPass, nullptr, kRx, false},
      {"VFO A 144 above", -1, "199.999", 0, false, "", kRefuse, kMsgRxLimitedToVfoBand, kRx, false},
      {"VFO A 144 bottom", -1, "76.000", 0, false, "", kPass, nullptr, kRx, false},
      {"VFO A 144 below", -1, "75.995", 0, false, "", kRefuse, kMsgRxLimitedToVfoBand, kRx, false},
      {"VFO A 430 top", -4, "540.000", 0, false, "", kPass, nullptr, kRx, false},
      {"VFO A 430 above", -4, "540.005", 0, false, "", kRefuse, kMsgRxLimitedToVfoBand, kRx, false},
      // The range test comes before the refused band.
      {"VFO B 300 in 200-300", -8, "250.000", 0, false, "", kRefuse, kMsgRxLimitedToVfoBand, kRx, false},
      {"VHF home at 446", -11, "446.000", 0, false, "", kPass, nullptr, kRx, false},
      {"home channel empty", -12, "", 0, false, "", kRefuse, kMsgRxLimitedToVfoBand, kRx, false},
      {"channel 1 empty", 0, "", 0, false, "", kRefuse, kMsgRxRequired, kRx, false},
      {"channel 2 empty", 1, "", 0, false, "", RuleAction::ClearChannel, nullptr, kRx, false},
      {"channel 2 no number", 1, "abc", 0, false, "", RuleAction::ClearChannel, nullptr, kRx, false},
      {"channel 2 too low", 1, "50.000", 0, false, "", kRefuse, kMsgRxRequired, kRx, false},
      {"channel 2 too high", 1, "999.995", 0, false, "", kRefuse, kMsgRxRequired, kRx, false},
      // The 200 to 300 MHz band.
      {"199.999", 5, "199.999", 0, false, "", kPass, nullptr, kRx, false},
      {"250.000", 5, "250.000", 0, false, "", kRefuse, kMsgRx200To300, kRx, true},
      {"200.000", 5, "200.000", 0, false, "", kRefuse, kMsgRx200To300, kRx, true},
      {"300.000", 5, "300.000", 0, false, "", kPass, nullptr, kRx, false},
      // The raster above 590 MHz.
      {"600.0125", 5, "600.0125", 0, false, "", kPass, nullptr, kRx, false},
      {"600.005", 5, "600.005", 0, false, "", kRefuse, kMsgRxRaster590, kRx, false},
      {"590.015", 5, "590.015", 0, false, "", kRefuse, kMsgRxRaster590, kRx, false},
      {"590.010", 5, "590.010", 0, false, "", kPass, nullptr, kRx, false},
      {"590.025", 5, "590.025", 0, false, "", kPass, nullptr, kRx, false},
      {"589.999 below the raster", 5, "589.999", 0, false, "", kPass, nullptr, kRx, false},
      // The cellular bands; the raster test comes first.
      {"824.000", 5, "824.000", 0, false, "", kRefuse, kMsgRxCellular, kRx, true},
      {"848.990", 5, "848.990", 0, false, "", kRefuse, kMsgRxCellular, kRx, true},
      {"849.000", 5, "849.000", 0, false, "", kPass, nullptr, kRx, false},
      {"869.000", 5, "869.000", 0, false, "", kRefuse, kMsgRxCellular, kRx, true},
      {"893.990", 5, "893.990", 0, false, "", kRefuse, kMsgRxCellular, kRx, true},
      {"894.000", 5, "894.000", 0, false, "", kPass, nullptr, kRx, false},
      {"830.001", 5, "830.001", 0, false, "", kRefuse, kMsgRxRaster590, kRx, false},
      // The shift, without Split.
      {"shift 990 MHz", 5, "146.520", 990000, false, "", kPass, nullptr, kRx, false},
      {"shift 990.05 MHz", 5, "146.520", 990050, false, "", kRefuse, kMsgShiftTooLarge, kShift, false},
      {"shift 625", 5, "146.520", 625, false, "", kRefuse, kMsgShiftRaster, kShift, false},
      {"shift -600", 5, "146.520", -600, false, "", kRefuse, kMsgShiftTooLarge, kShift, false},
      {"shift 0", 5, "146.520", 0, false, "", kPass, nullptr, kRx, false},
      {"shift in a 300 VFO", -3, "350.000", 625, false, "", kRefuse, kMsgShiftRaster, kShift, false},
      // A split transmit frequency: general limits and its raster only.
      // A split channel's shift box holds the difference of its frequencies,
      // which the checks leave alone.
      {"split with an 8 kHz difference", 5, "146.520", 8, true, "146.5125", kPass, nullptr, kRx, false},
      {"split with a negative shift", 5, "146.520", -600, true, "146.5125", kPass, nullptr, kRx, false},
      {"split with a huge shift", 5, "146.520", 990050, true, "146.5125", kPass, nullptr, kRx, false},
      {"split 147.045 on a 5 kHz step", 5, "146.520", 0, true, "147.045", kPass, nullptr, kRx, false},
      {"split 147.0475 off every raster", 5, "146.520", 0, true, "147.0475", kRefuse, kMsgTxRaster, kTx, false},
      {"split 146.0125", 5, "146.520", 0, true, "146.0125", kPass, nullptr, kRx, false},
      {"split 146.003", 5, "146.520", 0, true, "146.003", kRefuse, kMsgTxRaster, kTx, false},
      {"split 50.000", 5, "146.520", 0, true, "50.000", kRefuse, kMsgTxRequired, kTx, false},
      {"split 250.000", 5, "146.520", 0, true, "250.000", kPass, nullptr, kRx, false},
      {"split empty", 5, "146.520", 0, true, "", kRefuse, kMsgTxRequired, kTx, false},
      {"split 999.995", 5, "146.520", 0, true, "999.995", kRefuse, kMsgTxRequired, kTx, false},
      {"not split ignores transmit", 5, "146.520", 0, false, "146.003", kPass, nullptr, kRx, false},
      {"VFO 144 split above its band", -1, "146.520", 0, true, "446.000", kPass, nullptr, kRx, false},
  };
  for (const OkCase& c : cases) {
    const RuleVerdict v = Check(c);
    EXPECT_EQ(v.action, c.action) << c.what;
    // Passing and clearing both come without a message, so a null expectation is checked
    // separately from the text comparison.
    if (c.message == nullptr) {
      EXPECT_EQ(v.message, nullptr) << c.what;
    } else {
      EXPECT_STREQ(v.message, c.message) << c.what;
    }
    // Focus and emptyReceive are compared only for refusals. In the other rows those two columns
    // are fillers and prove nothing.
    if (c.action == kRefuse) {
      EXPECT_EQ(v.focus, c.focus) << c.what;
      EXPECT_EQ(v.emptyReceive, c.emptyReceive) << c.what;
    }
  }
}

TEST(RadioChanRules, WhileEditingOnlyTheRefusedBandsCount) {
  struct Case {
    const char* receive;
    const char* message;
  };
  // Text that is still being typed may be out of range or off the raster, so 75.000 and 600.005
  // pass here although OK would refuse them. In the last row all ten digits together would read
  // 250000 kHz, inside a blocked band, so its pass proves the cut.
  const Case cases[] = {
      {"210.000", kMsgRx200To300}, {"75.000", nullptr},       {"600.005", nullptr},
      {"824.000", kMsgRxCellular}, {"869.5", kMsgRxCellular}, {"894.000", nullptr},
      {"", nullptr},
      // Only the first 9 characters are read: 000025000 kHz is 25 MHz.
      {"0000250000", nullptr},
  };
  for (const Case& c : cases) {
    const RuleVerdict v = CheckReceiveWhileEditing(c.receive);
    if (c.message == nullptr) {
      EXPECT_EQ(v.action, RuleAction::Pass) << c.receive;
    } else {
      EXPECT_EQ(v.action, RuleAction::Refuse) << c.receive;
      EXPECT_STREQ(v.message, c.message) << c.receive;
      EXPECT_EQ(v.focus, RuleFocus::Receive);
      // Every refusal in this table asks for the receive box to be emptied, unlike CheckOnOk,
      // where it depends on the rule broken.
      EXPECT_TRUE(v.emptyReceive);
    }
  }
}

TEST(RadioChanRules, HalfKilohertzRasterValues) {
  // These are odd multiples of 12.5 kHz with the half dropped: 590012.5 is held as 590012. Their
  // last two digits are 12, 37, 62 or 87.
  for (long v : {590012L, 590037L, 590062L, 590087L, 146012L}) EXPECT_TRUE(IsHalfKhzRaster(v)) << v;
  // 590025 and 590050 are multiples of 12.5 too, but whole kilohertz, so they do not count as half
  // values; 590013 shows that the half is cut off, not rounded up.
  for (long v : {590010L, 590013L, 590025L, 590050L, 146003L}) EXPECT_FALSE(IsHalfKhzRaster(v)) << v;
}

TEST(RadioChanRules, StepRulesAbove590MHz) {
  // The silent correction turns 5 kHz into 12.5 kHz, nothing else.
  EXPECT_EQ(StepCorrection(true, StepList::Standard, 0), 2);
  EXPECT_EQ(StepCorrection(true, StepList::Standard, 3), -1);
  EXPECT_EQ(StepCorrection(false, StepList::Standard, 0), -1);
  // The same index means another step in the 800 MHz list, whose entry 0 is code 1 and not code 0,
  // so the list must be checked along with the entry.
  EXPECT_EQ(StepCorrection(true, StepList::Band800, 0), -1);

  struct Case {
    bool six;
    StepList list;
    int entry;
    const char* message;
  };
  // Both refused steps, 5 and 15 kHz, are objected to only with the flag set and the standard list
  // in use.
  const Case cases[] = {
      {true, StepList::Standard, 0, kMsgStep5Above590},
      {true, StepList::Standard, 3, kMsgStep15Above590},
      {true, StepList::Standard, 1, nullptr},
      {true, StepList::Standard, 2, nullptr},
      {false, StepList::Standard, 0, nullptr},
      {false, StepList::Standard, 3, nullptr},
      {true, StepList::Band800, 0, nullptr},
      {true, StepList::Band800, 3, nullptr},
  };
  for (const Case& c : cases) {
    const StepVerdict v = StepCheck(c.six, c.list, c.entry);
    if (c.message == nullptr) {
      EXPECT_EQ(v.message, nullptr) << c.entry;
      // An accepted step proposes no replacement, so a caller must not select the returned entry
      // without looking at the message or for -1.
      EXPECT_EQ(v.entry, -1);
    } else {
      EXPECT_STREQ(v.message, c.message);
      // Whichever step was refused, the proposal is entry 2, 12.5 kHz, which passes the same check
      // in the table above.
      EXPECT_EQ(v.entry, 2);
    }
  }
}

}  // namespace
