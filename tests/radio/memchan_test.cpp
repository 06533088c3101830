// Channel records and the operations on them.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/doc_fixture.h"

namespace {

// The record packs several fields into one byte, so each setter must merge its value with what is
// already there. Byte 3 shows how: tone mode 3 fills the top two bits (0xC0) and tone index 38
// (0x26) the low six, which gives 0xE6. These bytes are the stored format, so moving a field
// changes what existing images mean.
TEST(RadioMemChan, RecordFieldsSitWhereTheRadioKeepsThem) {
  FT50MCHN rec;
  std::memset(&rec, 0, sizeof rec);
  rec.SetAlphaShown(1);
  rec.SetStep(6);
  rec.SetLowPower(2);
  rec.SetHighPower(1);
  rec.SetShiftMode(3);
  rec.SetPagingMode(3);
  rec.SetCodeMem(7);
  rec.SetCtcssIndex(38);
  rec.SetToneMode(3);
  rec.SetDcsIndex(103);
  rec.SetRxMode(2);
  rec.SetRefMismatch(1);
  EXPECT_EQ(rec.b[0], 0x81);
  EXPECT_EQ(rec.b[1], 0xC6);
  EXPECT_EQ(rec.b[2], 0xEF);
  EXPECT_EQ(rec.b[3], 0xE6);
  EXPECT_EQ(rec.b[4], 103);
  EXPECT_EQ(rec.b[5], 2);
  rec.SetCtcssIndex(0);  // a field change leaves its neighbours alone
  EXPECT_EQ(rec.b[3], 0xC0);
}

// The tables hold 110 channels, so 109 is the last index and 110 the first refused. Getters answer
// null or 0, and the changing calls do nothing.
TEST(RadioMemChan, IndexesOutsideTheChannelSetAreRefused) {
  FT50DATAFILE doc = NewDoc();
  const FT50DATAFILE before = doc;
  for (int i : {-1, 110, 111, 32767}) {
    EXPECT_EQ(GetMemChan(&doc, i), nullptr) << i;
    EXPECT_EQ(GetMemInfo(&doc, i), nullptr) << i;
    EXPECT_EQ(GetMemChanUsedBit(&doc, i), 0);
    EXPECT_EQ(GetMemChanMaskBit(&doc, i), 0);
    SetMemChanUsedBit(&doc, i, 1);
    SetMemChanMaskBit(&doc, i, 1);
    // Swap and copy are tried with the bad index on either side, since both arguments have to be
    // checked before anything is written to channel 0.
    SwapMemChans(&doc, 0, i);
    SwapMemChans(&doc, i, 0);
    CopyMemChan(&doc, 0, i);
    CopyMemChan(&doc, i, 0);
    ClearMemChan(&doc, i);
  }
  EXPECT_TRUE(doc == before);
  EXPECT_EQ(GetMemChan(&doc, 109), &doc.image.mem[109]);
  // The getters return pointers into the document itself, not copies, so a write through them
  // changes the image. Channel 3's record starts at byte 1542 + 48 = 1590.
  EXPECT_EQ(GetMemInfo(&doc, 0), doc.bytes() + 3320);
  EXPECT_EQ(reinterpret_cast<unsigned char*>(GetMemChan(&doc, 3)), doc.bytes() + 1542 + 16 * 3);
}

// The header's count is input that can exceed the tables. It is cut to 110, and a smaller count
// also narrows what GetMemChan accepts: with a count of 5, index 4 is valid and 5 gives null.
TEST(RadioMemChan, ChannelCountIsTheHeadersBoundedByTheTables) {
  struct Case {
    int header;
    int n;
  };
  for (const Case& c : {Case{110, 110}, Case{0, 0}, Case{5, 5}, Case{111, 110}, Case{65535, 110}}) {
    FT50DATAFILE doc = NewDoc();
    doc.SetU16(FT50DATAFILE::HDR_NUM_CHANS, static_cast<std::uint16_t>(c.header));
    EXPECT_EQ(GetNumMemChans(&doc), c.n) << c.header;
    EXPECT_EQ(GetMemChan(&doc, c.n), nullptr);
    if (c.n > 0) {
      EXPECT_NE(GetMemChan(&doc, c.n - 1), nullptr);
    }
  }
}

TEST(RadioMemChan, BitAccessorsTouchOnlyTheirBit) {
  FT50DATAFILE doc = NewDoc();
  doc.image.memInfo[7] = 0xFC;  // shown, skip and the uninterpreted bits
  // Bit 0 is "used" and bit 1 "shown". Were the 3 not reduced to its lowest bit, it would spill
  // into the shown bit and give 0xFF instead of 0xFD.
  SetMemChanUsedBit(&doc, 7, 3);  // only v & 1 counts
  EXPECT_EQ(doc.image.memInfo[7], 0xFD);
  SetMemChanMaskBit(&doc, 7, 0);
  EXPECT_EQ(doc.image.memInfo[7], 0xFD & ~0x02);
  EXPECT_EQ(GetMemChanUsedBit(&doc, 7), 1);
  EXPECT_EQ(GetMemChanMaskBit(&doc, 7), 0);
  SetMemChanMaskBit(&doc, 7, 1);
  SetMemChanUsedBit(&doc, 7, 0);
  EXPECT_EQ(doc.image.memInfo[7], 0xFE);
}

TEST(RadioMemChan, SwapMovesTheChannelWithItsSkipMark) {
  FT50DATAFILE doc = NewDoc();
  Program(doc, 3, {.rxKHz = 146940, .tag = "AAA", .info = 0x07 | 0x80, .comment = "first"});
  Program(doc, 4, {.rxKHz = 446000, .tag = "BBB", .info = 0x01, .comment = "second"});
  // The text table is separate from the tag codes inside the record, so a swap has to move both,
  // along with the comment.
  std::strcpy(doc.alpha[3], "AAA");
  std::strcpy(doc.alpha[4], "BBB");
  const FT50MCHN rec3 = doc.image.mem[3], rec4 = doc.image.mem[4];
  SwapMemChans(&doc, 3, 4);
  EXPECT_TRUE(doc.image.mem[3] == rec4);
  EXPECT_TRUE(doc.image.mem[4] == rec3);
  // Used, shown and skip changed places; bit 7, not understood, stayed.
  EXPECT_EQ(doc.image.memInfo[3], 0x01 | 0x80);
  // Channel 3 started as 0x87 and channel 4 as 0x01. Only the low three bits travel, so bit 7 does
  // not arrive here.
  EXPECT_EQ(doc.image.memInfo[4], 0x07);
  EXPECT_STREQ(doc.alpha[3], "BBB");
  EXPECT_STREQ(doc.comments[4], "first");
}

TEST(RadioMemChan, CopyTakesTheWholeInfoByteAndLeavesTheSource) {
  FT50DATAFILE doc = NewDoc();
  Program(doc, 10, {.rxKHz = 145500, .info = 0x07 | 0x40, .comment = "skip me"});
  std::strcpy(doc.alpha[10], "TAG");
  const FT50DATAFILE before = doc;
  // The destination comes first, then the source. Unlike a swap, a copy also carries the bits that
  // are not understood, here 0x40.
  CopyMemChan(&doc, 20, 10);
  EXPECT_TRUE(doc.image.mem[20] == doc.image.mem[10]);
  EXPECT_EQ(doc.image.memInfo[20], 0x47);
  EXPECT_STREQ(doc.alpha[20], "TAG");
  EXPECT_STREQ(doc.comments[20], "skip me");
  EXPECT_TRUE(doc.image.mem[10] == before.image.mem[10]);
  EXPECT_EQ(doc.image.memInfo[10], 0x47);
}

TEST(RadioMemChan, ClearKeepsTheRecordBytesAndTheSkipMark) {
  FT50DATAFILE doc = NewDoc();
  Program(doc, 5, {.rxKHz = 146520, .tag = "X", .info = 0x07, .comment = "gone"});
  std::strcpy(doc.alpha[5], "X");
  const FT50MCHN rec = doc.image.mem[5];
  // Clearing drops the used and shown bits, 0x07 to 0x04, and empties both texts. The old
  // frequency stays readable in the record, so a nonzero frequency does not prove that a channel
  // is in use; the used bit decides.
  ClearMemChan(&doc, 5);
  EXPECT_TRUE(doc.image.mem[5] == rec);
  EXPECT_EQ(doc.image.memInfo[5], 0x04);
  EXPECT_EQ(GetMemChanUsedBit(&doc, 5), 0);
  EXPECT_EQ(GetMemChanMaskBit(&doc, 5), 0);
  EXPECT_EQ(doc.alpha[5][0], '\0');
  EXPECT_EQ(doc.comments[5][0], '\0');
  EXPECT_EQ(GetRxFreq(&doc.image.mem[5]), 146520);
}

// The six-digit shift field has two meanings. Modes 1 and 2 subtract or add it as an offset,
// 146940 - 600 = 146340, while mode 3 takes it as the transmit frequency itself. Mode 0 ignores
// it.
TEST(RadioMemChan, TransmitFrequencyFollowsTheShiftMode) {
  struct Case {
    int mode;
    long rx, field, tx;
  };
  const Case cases[] = {
      {0, 146940, 600, 146940},  {1, 146940, 600, 146340}, {2, 146940, 600, 147540},
      {3, 146940, 600, 600},     {1, 500, 600, -100},     // a minus shift may go below zero
      {3, 146520, 146512, 146512},
  };
  for (const Case& c : cases) {
    FT50MCHN rec;
    std::memset(&rec, 0, sizeof rec);
    SetBcd(rec.RxFreqField(), c.rx, 6);
    SetBcd(rec.ShiftField(), c.field, 6);
    rec.SetShiftMode(c.mode);
    EXPECT_EQ(GetRxFreq(&rec), c.rx);
    EXPECT_EQ(GetShiftFreq(rec.ShiftField()), c.field);
    EXPECT_EQ(GetTxFreq(&rec), c.tx) << "mode " << c.mode;
  }
}

// Frequencies are kept in whole kHz, so a 12.5 kHz channel loses its half: 146537.5 becomes
// 146537. The flagged values end in 12 or 37; 146506, which is not such a remainder, is not
// flagged.
TEST(RadioMemChan, ReferenceTestFindsTheLostHalfKilohertz) {
  struct Case {
    long kHz;
    int ref;
  };
  const Case cases[] = {{146512, 1}, {146537, 1}, {146520, 0}, {146525, 0}, {146506, 0},
                        {446012, 1}, {430000, 0}, {0, 0}};
  for (const Case& c : cases) {
    FT50MCHN rec;
    std::memset(&rec, 0, sizeof rec);
    SetBcd(rec.RxFreqField(), c.kHz, 6);
    SetBcd(rec.ShiftField(), c.kHz, 6);
    EXPECT_EQ(GetRxRefFreq(&rec), c.ref) << c.kHz;
    EXPECT_EQ(GetTxRefFreq(&rec), c.ref) << c.kHz;
  }
  // A split channel from 146.520 to 146.5125 MHz: only the transmit side is off.
  FT50MCHN split;
  std::memset(&split, 0, sizeof split);
  SetBcd(split.RxFreqField(), 146520, 6);
  // In mode 3 this field is the transmit frequency, so the half lost from 146512.5 kHz shows up in
  // the transmit test alone.
  SetBcd(split.ShiftField(), FreqStrToLong("146.5125"), 6);
  split.SetShiftMode(3);
  EXPECT_EQ(GetRxRefFreq(&split), 0);
  EXPECT_EQ(GetTxRefFreq(&split), 1);
}

// Tones are looked up in tenths of a hertz and must match exactly: 885 is 88.5 Hz, while 886 gives
// -1. Index 0 is a real tone, 67.0 Hz, so a caller must test for -1, not for zero.
TEST(RadioMemChan, ToneLookupAndAlphaTags) {
  EXPECT_EQ(GetCTCSSNdx(885), 8);
  EXPECT_EQ(GetCTCSSNdx(670), 0);
  EXPECT_EQ(GetCTCSSNdx(2503), 38);
  EXPECT_EQ(GetCTCSSNdx(1000), 12);
  EXPECT_EQ(GetCTCSSNdx(886), -1);
  EXPECT_EQ(GetCTCSSNdx(0), -1);

  FT50MCHN rec;
  std::memset(&rec, 0xFF, sizeof rec);
  char text[5];
  ChanAlphaToAscii(text, &rec);
  EXPECT_STREQ(text, "????");
  // The tag takes bytes 12 to 15, one code per character. Letters are upper-cased and short text
  // is padded with the blank, code 36. Codes with no character read back as "?".
  AsciiToChanAlpha(&rec, "rpt");
  EXPECT_EQ(rec.b[12], 27);
  EXPECT_EQ(rec.b[15], 36);
  EXPECT_EQ(rec.b[11], 0xFF) << "the shift field before the tag is untouched";
  ChanAlphaToAscii(text, &rec);
  EXPECT_STREQ(text, "RPT ");
}

TEST(RadioMemChan, SyncChangesToMemoryKeepsTheCurrentChannelInUse) {
  struct Case {
    const char* what;
    std::vector<int> used;  // channels in use
    int current;            // byte 3502 before
    int expect;             // byte 3502 after
  };
  const Case cases[] = {
      {"current in use stays", {0, 7}, 7, 7},
      {"unused moves to first used", {4, 9}, 2, 4},
      {"none in use gives 0", {}, 50, 0},
      {"index past the table", {3}, 200, 3},
  };
  for (const Case& c : cases) {
    FT50DATAFILE doc = NewDoc();
    for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) doc.image.memInfo[i] = 0x04;  // skip, not in use
    // Shifting the channel number into the upper bits gives each used channel its own info byte,
    // such as 0x23 for 4 and 0x4B for 9, so a byte copied from the wrong channel would show.
    for (int i : c.used) doc.image.memInfo[i] = static_cast<unsigned char>(0x03 | (i << 3));
    doc.image.curMemChan = static_cast<unsigned char>(c.current);
    // A value none of these channels holds, so the check fails unless the sync really refreshes
    // the copy.
    doc.image.curMemInfo = 0xEE;
    SyncChangesToMemory(&doc);
    EXPECT_EQ(doc.image.curMemChan, c.expect) << c.what;
    EXPECT_EQ(doc.image.curMemInfo, doc.image.memInfo[c.expect]) << c.what;
  }
  // A channel count of 0: nothing is in use, the current channel becomes 0.
  FT50DATAFILE empty = NewDoc();
  empty.SetU16(FT50DATAFILE::HDR_NUM_CHANS, 0);
  empty.image.curMemChan = 0;
  SyncChangesToMemory(&empty);
  EXPECT_EQ(empty.image.curMemChan, 0);
  // The byte has the used bit set, yet the count of 0 overrides it: the current channel is still 0
  // and the copy matches that channel's info.
  EXPECT_EQ(empty.image.curMemInfo, 0x03);
}

// Copies one summary record out of the document so that a whole record can be compared at once.
std::vector<unsigned char> Common(const FT50DATAFILE& doc, int i) {
  return std::vector<unsigned char>(doc.common[i], doc.common[i] + DOC_COMMON_SIZE);
}

TEST(RadioMemChan, SyncMemCommonSummarisesChannelsInUse) {
  FT50DATAFILE doc = NewDoc();
  std::memset(doc.common, 0x77, sizeof doc.common);  // stale records are wiped
  Program(doc, 1, {.rxKHz = 146940, .shiftMode = 1, .shiftKHz = 600, .toneMode = 2, .ctcss = 12, .info = 0x07});
  Program(doc, 2, {.rxKHz = 146520, .shiftMode = 3, .shiftKHz = 146512, .toneMode = 1, .ctcss = 45});
  Program(doc, 3, {.rxKHz = 446000, .toneMode = 3, .ctcss = 0, .dcs = 5});
  Program(doc, 4, {.rxKHz = 500, .shiftMode = 1, .shiftKHz = 600});
  Program(doc, 5, {.rxKHz = 147000, .info = 0x06});  // frequency but not in use
  // Each summary record is 12 bytes, low byte first: flags, a zero, receive and transmit frequency
  // in 10 Hz units, and the tone in tenths of a hertz. For channel index 0, 144000 kHz is 14400000
  // units, 0x00DBBA00, and 88.5 Hz is 885, 0x0375. Bit 0 of the flags marks a channel in use.
  SyncMemCommon(&doc);

  using B = std::vector<unsigned char>;
  // Channel 1 of the factory image: 144.000 MHz simplex, tone 88.5 Hz.
  EXPECT_EQ(Common(doc, 0), (B{0x01, 0, 0x00, 0xBA, 0xDB, 0x00, 0x00, 0xBA, 0xDB, 0x00, 0x75, 0x03}));
  // Minus shift, tone squelch, skip: 146.940 and 146.340 MHz, tone 100.0 Hz.
  EXPECT_EQ(Common(doc, 1), (B{0x1F, 0, 0x70, 0x36, 0xE0, 0x00, 0x10, 0x4C, 0xDF, 0x00, 0xE8, 0x03}));
  // Split: flags bits 4-5 = 3; tone index 45 gives 1000.
  EXPECT_EQ(Common(doc, 2), (B{0x33, 0, 0x60, 0x92, 0xDF, 0x00, 0x40, 0x8F, 0xDF, 0x00, 0xE8, 0x03}));
  // DCS: no tone bits, still the tone of index 0 (67.0 Hz).
  EXPECT_EQ(Common(doc, 3), (B{0x01, 0, 0xC0, 0x8A, 0xA8, 0x02, 0xC0, 0x8A, 0xA8, 0x02, 0x9E, 0x02}));
  // 500 - 600 kHz is -100 kHz: the unsigned field holds -10000 as it wraps.
  EXPECT_EQ(Common(doc, 4), (B{0x11, 0, 0x50, 0xC3, 0x00, 0x00, 0xF0, 0xD8, 0xFF, 0xFF, 0x75, 0x03}));
  // Index 5 has a frequency but no used bit, so its record is all zeros like the untouched ones,
  // not the 0x77 filled in before.
  for (int i = 5; i < FT50_MAX_MEM_CHANS; ++i) EXPECT_EQ(Common(doc, i), B(12, 0)) << i;

  // Only the first N channels count.
  doc.SetU16(FT50DATAFILE::HDR_NUM_CHANS, 2);
  // A second pass with a smaller count must erase the record that the first pass wrote for index
  // 2, although that channel is still marked in use.
  SyncMemCommon(&doc);
  EXPECT_EQ(Common(doc, 1)[0], 0x1F);
  EXPECT_EQ(Common(doc, 2), B(12, 0));
}

// The texts are derived from the tag codes in the records, so "rpt1" comes back in capitals. A
// channel not in use gets all five bytes zeroed, not just an early terminator, whatever tag its
// record holds.
TEST(RadioMemChan, RebuildAlphaTextsFromTheRecords) {
  FT50DATAFILE doc = NewDoc();
  Program(doc, 1, {.tag = "rpt1"});
  Program(doc, 2, {.tag = "OFF", .info = 0x02});
  std::strcpy(doc.alpha[2], "old");
  RebuildAlphaTexts(&doc);
  EXPECT_STREQ(doc.alpha[0], "    ");  // in use, tag of four spaces
  EXPECT_STREQ(doc.alpha[1], "RPT1");
  EXPECT_EQ(std::vector<char>(doc.alpha[2], doc.alpha[2] + 5), std::vector<char>(5, 0));
}

}  // namespace
