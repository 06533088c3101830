// The channel editor's arithmetic: shift texts, the transmit update, the
// record tables, and building and storing a whole record.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "common/doc_fixture.h"
#include "radio/chanedit.h"
#include "radio/editrecs.h"

namespace {

// Feeds the channel editor's helpers plain inputs and compares what comes back. Shift and
// frequency texts become kilohertz counts, a selector becomes a pointer into the document, and a
// ChannelFields value becomes a 16-byte record. The storing tests run the whole path:
// StoreChannelFields checks the fields, then either writes the document and the defaults, clears
// the channel, or refuses and leaves both alone. Repeater() supplies the sample fields that the
// record tests alter one at a time.
TEST(RadioChanEdit, ShiftBoxTextsAreKilohertz) {
  struct Case {
    const char* text;
    long kHz;
  };
  // A bare whole number counts as kilohertz, while a decimal point or an MHz suffix in either case
  // makes it megahertz, so ".6" and "0.6 MHz" both give 600. Text without a number gives 0, a
  // minus sign survives, and a number too big for long stops at the maximum instead of wrapping.
  const Case cases[] = {
      {"600", 600},       {"600 kHz", 600},   {"0.6 MHz", 600},   {".6", 600},    {"1.6 MHz", 1600},
      {"1600", 1600},     {"1 MHz", 1000},    {"5 MHz", 5000},    {"7.6 mhz", 7600}, {"", 0},
      {"abc", 0},         {"-600", -600},     {"  25", 25},       {"990.05 MHz", 990050},
      {"1.000 MHz", 1000}, {"99999999999999999999999", std::numeric_limits<long>::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(GetDlgShiftFreq(c.text), c.kHz) << c.text;
}

TEST(RadioChanEdit, ShiftBoxOnOpening) {
  struct Case {
    long rx;
    long tx;
    // Index into the shift list, or -1 when the box takes the text instead, which may itself be
    // empty.
    int entry;
    const char* text;
    bool setsDefault;
  };
  // Unequal frequencies give their distance whatever its direction: 442000 to 447000 is 5000 kHz.
  // The match is on text, not value, so "5.000 MHz" finds no entry even though simplex 70 cm
  // selects entry 4.
  const Case cases[] = {
      {146520, 146520, 0, "", false},          // simplex 2 m: 600 kHz
      {446000, 446000, 4, "", false},          // simplex 70 cm: 5 MHz
      {300000, 300000, -1, "", false},         // elsewhere nothing
      {100000, 100000, -1, "", false},         // the band ends are outside
      {146940, 146340, 0, "", true},           // 600 kHz is an entry
      {146940, 147940, -1, "1.000 MHz", true}, // no entry begins with it
      {146520, 146470, -1, " 50 kHz", true},
      {442000, 447000, -1, "5.000 MHz", true},
  };
  for (const Case& c : cases) {
    const ShiftBoxStart s = OpeningShiftBox(c.rx, c.tx);
    EXPECT_EQ(s.entry, c.entry) << c.rx << " " << c.tx;
    EXPECT_EQ(s.text, c.text) << c.rx << " " << c.tx;
    EXPECT_EQ(s.setsDefault, c.setsDefault) << c.rx << " " << c.tx;
  }
  EXPECT_EQ(ShiftDifferenceText(600), "600 kHz");
  EXPECT_EQ(ShiftDifferenceText(1600), "1.600 MHz");
  // Unlike OpeningShiftBox, this lookup falls back to entry 0 when nothing matches. A beginning
  // such as "1.6" is enough, and case is ignored.
  EXPECT_EQ(NewChannelShiftEntry(""), 0);
  EXPECT_EQ(NewChannelShiftEntry("1.6"), 2);
  EXPECT_EQ(NewChannelShiftEntry("7.6 MHZ"), 5);
  EXPECT_EQ(NewChannelShiftEntry("1.000 MHz"), 0);
}

TEST(RadioChanEdit, TransmitUpdate) {
  struct Case {
    // 0 is simplex, 1 subtracts the shift, 2 adds it and 3 is split.
    int dir;
    long shift;
    const char* rx;
    const char* tx;
    const char* expect;
    bool six;
  };
  // In the first row 146940 + 600 = 147540 kHz, written back with three decimals. In the last row
  // the sum would not fit in a long, so the receive frequency is expected instead.
  const Case cases[] = {
      {2, 600, "146.940", "", "147.540", false},
      {0, 600, "146.940", "147.540", "146.940", false},
      {1, 600, "146.940", "", "146.340", false},
      {3, 600, "146.940", "446.5", "446.500", false},  // split keeps the typed value
      {1, 600, "0.5", "", "0.500", false},             // below zero: the receive frequency
      {2, 600, "", "", "", false},                     // no receive frequency
      {3, 0, "146.940", "", "", false},                // split with nothing typed
      {0, 0, "590.000", "", "590.000", true},
      {0, 0, "589.995", "", "589.995", false},
      {2, std::numeric_limits<long>::max(), "146.940", "", "146.940", false},
  };
  for (const Case& c : cases) {
    const TxUpdate u = UpdateTxFreq(c.dir, c.shift, c.rx, c.tx);
    EXPECT_EQ(u.transmitText, c.expect) << c.dir << " " << c.rx;
    // The flag follows the receive frequency and includes its limit: 590.000 sets it, 589.995 does
    // not.
    EXPECT_EQ(u.sixMHzPlus, c.six) << c.rx;
    EXPECT_EQ(u.enableTransmit, c.dir == 3);
  }
}

TEST(RadioChanEdit, RecordTableAndStepCodes) {
  FT50DATAFILE doc = NewDoc();
  struct Case {
    int selector;
    int offset;
    const char* title;
  };
  // Records are 16 bytes apart. VFO selectors count downwards, so -4 lies three records after -1:
  // 1934 + 48 = 1982. Memory selectors count from 0, so 11 is channel 12 at 42 + 176 = 218.
  const Case cases[] = {
      {-1, 1934, "Edit VFO A 144"}, {-3, 1966, "Edit VFO A 300"},         {-4, 1982, "Edit VFO A 430"},
      {-5, 1998, "Edit VFO A 800"}, {-6, 2014, "Edit VFO B 144"},         {-8, 2046, "Edit VFO B 300"},
      {-9, 2062, "Edit VFO B 430"}, {-10, 2078, "Edit VFO B 800"},        {-11, 10, "Edit VHF Home Channel"},
      {-12, 26, "Edit UHF Home Channel"}, {11, 42 + 16 * 11, "Edit Memory Channel 12"},
      {100, 42 + 16 * 100, "Edit Memory Channel L1"},
  };
  for (const Case& c : cases) {
    const EditTarget t = FindEditTarget(&doc, c.selector);
    ASSERT_NE(t.record, nullptr) << c.selector;
    // The subtraction only makes sense if the record points into this document's image. A pointer
    // to a copy would fail here, and edits through it would be lost.
    EXPECT_EQ(reinterpret_cast<unsigned char*>(t.record) - doc.image.bytes(), c.offset) << c.selector;
    EXPECT_EQ(t.title, c.title);
  }
  // -2 and -7 sit inside the VFO numbering yet name no record, and 110 is past the memory
  // channels. Callers have to test the record for null.
  for (int selector : {-2, -7, -13, 110, 200}) EXPECT_EQ(FindEditTarget(&doc, selector).record, nullptr);
  EXPECT_FALSE(FindEditTarget(&doc, -3).hasShift);
  EXPECT_TRUE(FindEditTarget(&doc, -4).hasShift);
  EXPECT_EQ(FindEditTarget(&doc, -10).steps, StepList::Band800);
  // The limit is held in kilohertz: 540000 stands for 540.000 MHz.
  EXPECT_EQ(FindEditTarget(&doc, -9).maxFreqHz, 540000);

  // The 800 MHz list stands for the codes 1, 2, 4, 5 and 6.
  const int codes800[] = {-1, 0, 1, -1, 2, 3, 4, -1};
  // Runs code to entry for codes 0 to 7 and back again where an entry exists. Code 4, for example,
  // is entry 2 of the 800 MHz list, and entry 2 must give code 4 again.
  for (int code = 0; code < 8; ++code) {
    EXPECT_EQ(StepEntryForCode(StepList::Band800, code), codes800[code]) << code;
    if (codes800[code] >= 0) {
      EXPECT_EQ(StepCodeForEntry(StepList::Band800, codes800[code]), code);
    }
    EXPECT_EQ(StepEntryForCode(StepList::Standard, code), code < 7 ? code : -1);
  }
  EXPECT_EQ(StepCodeForEntry(StepList::Band800, 5), -1);
  EXPECT_EQ(StepListEntries(StepList::Band800)[2], std::string("20 kHz"));
  EXPECT_EQ(StepListEntries(StepList::Standard).size(), 7u);
}

// Sample fields whose shift text agrees with the frequencies: 146.940 - 146.340 = 600 kHz. Most
// values are nonzero, so a field that is not carried into the record shows up as a difference.
ChannelFields Repeater() {
  ChannelFields f;
  f.receive = "146.940";
  f.transmit = "146.340";
  f.shift = "600 kHz";
  f.shiftMode = 1;
  f.step = 5;
  f.lowPower = 2;
  f.highPower = 1;
  f.pagingMode = 3;
  f.codeMem = 7;
  f.ctcss = 12;
  f.toneMode = 2;
  f.dcs = 103;
  f.rxMode = 2;
  f.alpha = "RPT";
  f.showAlpha = 1;
  return f;
}

TEST(RadioChanEdit, RecordIsBuiltFromZero) {
  const FT50MCHN rec = BuildChannelRecord(Repeater());
  // The frequencies are packed two decimal digits to a byte: 146.940 appears as 0x14 0x69 0x40,
  // followed by the 600 kHz shift as 0x00 0x06 0x00.
  const unsigned char expect[16] = {0x80, 0xC5, 0xED, 0x8C, 103, 2, 0x14, 0x69, 0x40, 0x00, 0x06, 0x00,
                                    27,   25,   29,   36};
  EXPECT_EQ(0, std::memcmp(rec.b, expect, 16));

  // Split: the transmit frequency fills the shift field and its own
  // reference flag; they differ from the receive flag, so the mismatch bit.
  ChannelFields split = Repeater();
  split.shiftMode = 3;
  split.receive = "146.520";
  split.transmit = "146.5125";
  const FT50MCHN s = BuildChannelRecord(split);
  // Bit 2 is the transmit flag, bit 1 the receive flag and bit 0 the mismatch. Here only transmit
  // has a half kilohertz, giving 4 + 1 = 5; in the unsplit case below both flags are set and
  // agree, giving 4 + 2 = 6.
  EXPECT_EQ(s.b[0] & 7, 0x05);
  EXPECT_EQ(GetTxFreq(&s), 146512);
  // Not split: the transmit flag copies the receive flag.
  ChannelFields half = Repeater();
  half.receive = "146.5125";
  EXPECT_EQ(BuildChannelRecord(half).b[0] & 7, 0x06);
}

TEST(RadioChanEdit, StoringAMemoryChannel) {
  FT50DATAFILE doc = NewDoc();
  // Old text and stray info bits are planted first, so that anything the store fails to overwrite
  // is caught below.
  std::memset(doc.alpha[11], 'x', DOC_ALPHA_SIZE);
  std::memset(doc.comments[11], 'y', DOC_COMMENT_SIZE);
  doc.image.memInfo[11] = 0xF8;
  ChannelDefaults def;
  ChannelFields f = Repeater();
  // "----" stands for no tag: the document's text becomes empty, while the record itself still
  // decodes to the dashes.
  f.alpha = "----";
  f.skip = 1;
  // A masked channel loses MEMINFO_SHOWN; the second store, with mask 0, gets it back.
  f.mask = 1;
  f.comment = "Club repeater";
  const RuleVerdict v = StoreChannelFields(&doc, 11, f, &def);
  EXPECT_EQ(v.action, RuleAction::Pass);
  EXPECT_EQ(doc.image.memInfo[11], MEMINFO_USED | MEMINFO_SKIP);
  EXPECT_EQ(std::string(doc.alpha[11]), "");
  EXPECT_EQ(doc.alpha[11][4], 0);  // nothing of the old text stays
  EXPECT_EQ(std::string(doc.comments[11]), "Club repeater");
  EXPECT_EQ(doc.comments[11][31], 0);
  char tag[5];
  ChanAlphaToAscii(tag, &doc.image.mem[11]);
  EXPECT_STREQ(tag, "----");
  EXPECT_TRUE(def.DefMemChan == doc.image.mem[11]);
  EXPECT_EQ(def.szDefTxShift, "600 kHz");

  f.alpha = "HOME";
  f.mask = 0;
  // The defaults pointer may be null; the channel is still stored.
  StoreChannelFields(&doc, 11, f, nullptr);
  EXPECT_EQ(std::string(doc.alpha[11]), "HOME");
  EXPECT_EQ(doc.image.memInfo[11], MEMINFO_USED | MEMINFO_SHOWN | MEMINFO_SKIP);
}

TEST(RadioChanEdit, StoringRefusedClearedAndVfoRecords) {
  FT50DATAFILE doc = NewDoc();
  Program(doc, 1, {});
  ChannelDefaults def;
  def.szDefTxShift = "keep";

  // A refusal changes nothing, defaults included.
  const FT50DATAFILE before = doc;
  ChannelFields f = Repeater();
  f.receive = "250.000";
  EXPECT_STREQ(StoreChannelFields(&doc, 1, f, &def).message, kMsgRx200To300);
  // Compares the whole document, so a partial write before the refusal would be noticed.
  EXPECT_TRUE(doc == before);
  EXPECT_EQ(def.szDefTxShift, "keep");

  // An emptied channel 2 is cleared.
  f.receive = "";
  EXPECT_EQ(StoreChannelFields(&doc, 1, f, &def).action, RuleAction::ClearChannel);
  EXPECT_EQ(GetMemChanUsedBit(&doc, 1), 0);
  EXPECT_EQ(def.szDefTxShift, "keep");

  // A VFO record: only its 16 bytes; the defaults keep the shift, not a
  // split transmit frequency.
  FT50DATAFILE vfo = NewDoc();
  const FT50DATAFILE vfoBefore = vfo;
  f = Repeater();
  f.shiftMode = 3;
  f.transmit = "147.000";
  f.shift = "1.6 MHz and some more";
  ASSERT_EQ(StoreChannelFields(&vfo, -6, f, &def).action, RuleAction::Pass);
  EXPECT_EQ(GetTxFreq(&vfo.image.vfo[VFO_B144]), 147000);
  // The image starts 1500 bytes into the file and VFO B 144 at 2014 within it. The two comparisons
  // cover everything except bytes 3514 to 3529, the record itself.
  EXPECT_EQ(std::memcmp(vfo.bytes(), vfoBefore.bytes(), 1500 + 2014), 0);
  EXPECT_EQ(std::memcmp(vfo.bytes() + 1500 + 2030, vfoBefore.bytes() + 1500 + 2030, DOC_FILE_SIZE - 3530), 0);
  EXPECT_EQ(GetShiftFreq(def.DefMemChan.ShiftField()), 1600);
  // The default shift text is cut to nine characters.
  EXPECT_EQ(def.szDefTxShift, "1.6 MHz a");

  // A selector that names no record.
  EXPECT_EQ(StoreChannelFields(&vfo, -2, Repeater(), &def).message, nullptr);
  // The refusal carries no message here, so a caller must check for null before showing one.
  EXPECT_EQ(StoreChannelFields(&vfo, -2, Repeater(), &def).action, RuleAction::Refuse);
}

TEST(RadioChanEdit, NewChannelDefaultsKeepStepPowerAndTones) {
  FT50MCHN def = BuildChannelRecord(Repeater());
  // Works on the record in place. The tone indexes stay although the tone mode goes to 0, and the
  // tag returns to dashes.
  PrepareNewChannelDefaults(&def);
  EXPECT_EQ(def.Step(), 5);
  EXPECT_EQ(def.LowPower(), 2);
  EXPECT_EQ(def.HighPower(), 1);
  EXPECT_EQ(def.CtcssIndex(), 12);
  EXPECT_EQ(def.DcsIndex(), 103);
  EXPECT_EQ(def.RxMode(), 2);
  EXPECT_EQ(def.CodeMem(), 7);
  EXPECT_EQ(def.ShiftMode(), 0);
  EXPECT_EQ(def.PagingMode(), 0);
  EXPECT_EQ(def.ToneMode(), 0);
  EXPECT_EQ(def.AlphaShown(), 0);
  char tag[5];
  ChanAlphaToAscii(tag, &def);
  EXPECT_STREQ(tag, "----");
}

}  // namespace
