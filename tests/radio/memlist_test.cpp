// The channel list's lines and its insert and delete moves.

#include <gtest/gtest.h>

#include <string>

#include "common/doc_fixture.h"
#include "radio/memlist.h"

namespace {

// Each case programs index 11, which both texts call channel 12, since positions count from 0 and
// names from 1. GetMemListLine gives seven tab-separated columns: channel, frequency with its
// shift sign, paging, tone, skip, mask and tag. An empty field keeps its tab, so a plain channel
// reads 12, a tab, 146.520 and five more tabs. GetMemListDescription speaks the same record and
// leaves empty fields out.
TEST(RadioMemList, LinesShowTheChannelsFields) {
  FT50DATAFILE doc = NewDoc();
  struct Case {
    ChanSetup chan;
    bool showTag;
    const char* line;
  };
  // A channel in use without MEMINFO_SHOWN is listed as masked, so the ordinary cases need both
  // bits and the masked ones carry MEMINFO_USED alone.
  const unsigned char used = MEMINFO_USED | MEMINFO_SHOWN;
  struct Spoken {
    ChanSetup chan;
    bool showTag;
    const char* description;
  };
  const unsigned char inUse = MEMINFO_USED | MEMINFO_SHOWN;
  // What a screen reader says for the same lines: each field by its name.
  const Spoken spoken[] = {
      {{146520, 2, 600, 1, 8, 0, 0, "HOME", inUse | MEMINFO_SKIP, ""}, true,
       "channel 12, 146.520 MHz plus shift, tone squelch E, skipped, tag HOME"},
      {{146520, 3, 147000, 0, 8, 0, 1, "RPT1", MEMINFO_USED, ""}, true,
       "channel 12, 146.520 MHz split, paging P, masked, tag RPT1"},
      {{446000, 1, 5000, 3, 8, 0, 3, "AB", inUse, ""}, true,
       "channel 12, 446.000 MHz minus shift, paging C, tone squelch DCS, tag AB"},
      {{146520, 0, 0, 0, 8, 0, 0, "ABCD", inUse, ""}, false, "channel 12, 146.520 MHz"},
      {{146520, 0, 0, 0, 8, 0, 0, "", MEMINFO_SKIP, ""}, false, "channel 12, not in use"},
  };
  for (const Spoken& c : spoken) {
    Program(doc, 11, c.chan);
    // Whether the tag is shown is a flag in the record, apart from the tag text. The ABCD cases
    // keep it off to check that a stored tag then stays out of the output.
    doc.image.mem[11].SetAlphaShown(c.showTag ? 1 : 0);
    EXPECT_EQ(GetMemListDescription(&doc, 11), c.description);
  }
  // A default ChanSetup is a plain channel on 146.520 MHz in use. Indexes 100 to 109 are the scan
  // limits in pairs, L1, U1 up to L5, U5, so the last index reads U5.
  Program(doc, 109, {});
  EXPECT_EQ(GetMemListDescription(&doc, 109), "channel U5, 146.520 MHz");
  const Case cases[] = {
      // The worked example: channel 12, plus shift, CTCSS tone, skip, HOME.
      {{146520, 2, 600, 1, 8, 0, 0, "HOME", used | MEMINFO_SKIP, ""}, true, "12\t146.520+\t\tE\tS\t\tHOME"},
      {{146520, 3, 147000, 0, 8, 0, 0, "", used, ""}, false, "12\t146.520\xB1\t\t\t\t\t"},
      {{446000, 1, 5000, 2, 8, 0, 1, "", used, ""}, false, "12\t446.000-\tP\tED\t\t\t"},
      {{76000, 0, 0, 3, 8, 0, 2, "", MEMINFO_USED, ""}, false, "12\t76.000\tTP\tDCS\t\tM\t"},
      {{146520, 0, 0, 0, 8, 0, 3, "ABCD", used, ""}, false, "12\t146.520\tC\t\t\t\t"},
      {{146520, 0, 0, 0, 8, 0, 5, "", used, ""}, false, "12\t146.520\t\t\t\t\t"},
      // Not in use: the name alone, whatever the record holds.
      {{146520, 2, 600, 1, 8, 0, 0, "HOME", MEMINFO_SKIP, ""}, true, "12"},
  };
  for (const Case& c : cases) {
    Program(doc, 11, c.chan);
    doc.image.mem[11].SetAlphaShown(c.showTag ? 1 : 0);
    EXPECT_EQ(GetMemListLine(&doc, 11), c.line);
  }
  Program(doc, 109, {});
  EXPECT_EQ(GetMemListLine(&doc, 109), "U5\t146.520\t\t\t\t\t");
  // Asking for four characters but expecting three proves that the line ends after the number. A
  // channel in use would give a tab as its fourth character.
  EXPECT_EQ(GetMemListLine(&doc, 99).substr(0, 4), "100");
}

// Marks each channel in use with its own frequency, so moves can be read.
FT50DATAFILE Numbered() {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < 110; ++i) {
    ChanSetup s;
    // The index can be read back from the frequency: channel 50 gets 144250 kHz, and (144250 -
    // 144000) / 5 is 50 again.
    s.rxKHz = 144000 + 5 * i;
    // Only odd indexes carry the skip mark, so neighbours differ and a test can see whether the
    // mark moved with its channel.
    s.info = MEMINFO_USED | MEMINFO_SHOWN | (i % 2 ? MEMINFO_SKIP : 0);
    Program(doc, i, s);
    // The first tag byte is a letter in all 110 channels, so a 0 found there later means that the
    // entry was cleared.
    doc.alpha[i][0] = static_cast<char>('A' + i % 26);
  }
  return doc;
}
long Rx(const FT50DATAFILE& d, int i) { return GetRxFreq(&d.image.mem[i]); }

TEST(RadioMemList, InsertBlankShiftsThroughTheScanLimits) {
  FT50DATAFILE doc = Numbered();
  // Positions 98 to 108 each move down one place and 98 becomes free. The shift runs on past index
  // 99 into the scan limits, and what stood at 109 has nowhere to go.
  InsertBlankMemChan(&doc, 98);
  EXPECT_EQ(GetMemChanUsedBit(&doc, 98), 0);
  EXPECT_EQ(GetMemChanMaskBit(&doc, 98), 0);
  EXPECT_EQ(doc.alpha[98][0], 0);
  EXPECT_EQ(Rx(doc, 99), 144000 + 5 * 98);   // channel 99 is now 100
  EXPECT_EQ(Rx(doc, 100), 144000 + 5 * 99);  // channel 100 is now L1
  EXPECT_EQ(Rx(doc, 109), 144000 + 5 * 108);  // the old U5 is lost
  // Index 100 is even and had no skip mark. It now holds the channel from 99, which is odd and had
  // one.
  EXPECT_EQ(doc.image.memInfo[100] & MEMINFO_SKIP, MEMINFO_SKIP);  // the skip mark travels
  EXPECT_EQ(Rx(doc, 97), 144000 + 5 * 97);

  FT50DATAFILE last = Numbered();
  InsertBlankMemChan(&last, 109);  // on the last line it only clears
  EXPECT_EQ(GetMemChanUsedBit(&last, 109), 0);
  EXPECT_EQ(Rx(last, 108), 144000 + 5 * 108);
}

TEST(RadioMemList, DeleteShiftsThroughTheScanLimits) {
  FT50DATAFILE doc = Numbered();
  // The channels from 51 to 109 each move up one place, which leaves the last position free and
  // cleared, tag included.
  DeleteMemChanAt(&doc, 50);
  EXPECT_EQ(Rx(doc, 50), 144000 + 5 * 51);
  EXPECT_EQ(Rx(doc, 99), 144000 + 5 * 100);  // L1's content is now channel 100
  EXPECT_EQ(Rx(doc, 108), 144000 + 5 * 109);
  EXPECT_EQ(GetMemChanUsedBit(&doc, 109), 0);
  EXPECT_EQ(doc.alpha[109][0], 0);

  FT50DATAFILE second = Numbered();
  DeleteMemChanAt(&second, 108);  // the last channel moves up one place
  EXPECT_EQ(Rx(second, 108), 144000 + 5 * 109);
  EXPECT_EQ(GetMemChanUsedBit(&second, 109), 0);
  EXPECT_EQ(Rx(second, 107), 144000 + 5 * 107);
}

// Which original channel each position from..to holds ("-" when not in
// use), read from the frequencies Numbered() gave them.
std::string Order(const FT50DATAFILE& d, int from, int to) {
  std::string out;
  for (int i = from; i <= to; ++i) {
    // The division is exact because the frequencies lie 5 kHz apart: 144015 gives 3. A cleared
    // position prints a dash, so no leftover frequency is mistaken for a channel.
    out += GetMemChanUsedBit(&d, i) ? std::to_string((Rx(d, i) - 144000) / 5) : "-";
    out += i < to ? " " : "";
  }
  return out;
}

TEST(RadioMemList, BlocksOfChannelsMoveInsertAndDelete) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. Each one also checks
    // the result of the move it makes, and the loop compares the order afterwards.
    void (*run)(FT50DATAFILE*);
    // First and last position to compare, both included, chosen to take in the neighbours of the
    // changed places.
    int from, to;
    const char* order;
  };
  // Positions passed to DeleteMemChans refer to the list before anything is deleted, in whatever
  // order they come. Deleting {4, 1, 2} leaves 0 3 5 6 7; removing them one by one as given would
  // take out channel 3 instead of channel 2, because the places shift after each step.
  const Case cases[] = {
      {"a run moves up: the channel above goes below it",
       [](FT50DATAFILE* d) { EXPECT_TRUE(MoveMemChanBlock(d, 3, 5, -1)); }, 1, 6, "1 3 4 5 2 6"},
      {"a run moves down: the channel below goes above it",
       [](FT50DATAFILE* d) { EXPECT_TRUE(MoveMemChanBlock(d, 3, 5, 1)); }, 2, 7, "2 6 3 4 5 7"},
      {"a run at the top does not move up",
       [](FT50DATAFILE* d) { EXPECT_FALSE(MoveMemChanBlock(d, 0, 2, -1)); }, 0, 3, "0 1 2 3"},
      {"a run ending at U5 does not move down",
       [](FT50DATAFILE* d) { EXPECT_FALSE(MoveMemChanBlock(d, 107, 109, 1)); }, 106, 109, "106 107 108 109"},
      {"a run moves down through the scan limits",
       [](FT50DATAFILE* d) { EXPECT_TRUE(MoveMemChanBlock(d, 98, 99, 1)); }, 97, 101, "97 100 98 99 101"},
      {"three blanks push three channels out",
       [](FT50DATAFILE* d) { InsertBlankMemChans(d, 2, 3); }, 0, 6, "0 1 - - - 2 3"},
      {"blanks near the end only clear",
       [](FT50DATAFILE* d) { InsertBlankMemChans(d, 108, 5); }, 106, 109, "106 107 - -"},
      {"scattered channels deleted, the rest closes up",
       [](FT50DATAFILE* d) { DeleteMemChans(d, {4, 1, 2}); }, 0, 4, "0 3 5 6 7"},
      {"the freed places at the end are cleared",
       [](FT50DATAFILE* d) { DeleteMemChans(d, {1, 2, 109}); }, 105, 109, "107 108 - - -"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh document, since the moves change it in place.
    FT50DATAFILE doc = Numbered();
    c.run(&doc);
    EXPECT_EQ(Order(doc, c.from, c.to), c.order) << c.what;
  }
}

TEST(RadioMemList, BlanksTellWhichChannelsInUseTheyWouldPushOut) {
  FT50DATAFILE doc = Numbered();
  ClearMemChan(&doc, 108);
  // Three blanks at the top push out what stands at 107, 108 and 109. Position 108 was cleared
  // above, so only the two channels in use are reported.
  EXPECT_EQ(MemChansPushedOut(&doc, 0, 3), (std::vector<int>{107, 109}));
  // From the last position there is room for one blank only, so the count of 3 is cut and just 109
  // is lost.
  EXPECT_EQ(MemChansPushedOut(&doc, 109, 3), std::vector<int>{109});
  EXPECT_TRUE(MemChansPushedOut(&doc, 0, 0).empty());
  EXPECT_TRUE(IsContiguous({4, 5, 6}));
  EXPECT_TRUE(IsContiguous({4}));
  EXPECT_FALSE(IsContiguous({4, 6}));
}

}  // namespace
