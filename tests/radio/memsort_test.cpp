// Sorting channels by frequency, tag or comment, and finding one.

#include <gtest/gtest.h>

#include <string>

#include "common/doc_fixture.h"
#include "radio/memsort.h"

namespace {

// Channels 1 to 6 as a radio owner might have them, 7 not in use, and the
// scan limits L1 and U1 in use.
FT50DATAFILE Mixed() {
  FT50DATAFILE doc = NewDoc();
  // Clearing the info bytes makes all 110 channels free first, so only the ones programmed below
  // are in use. Index 2 stays free between used channels, which lets the sorts show where an
  // unused one goes.
  for (int i = 0; i < 110; ++i) doc.image.memInfo[i] = 0;
  const unsigned char skip = MEMINFO_USED | MEMINFO_SHOWN | MEMINFO_SKIP;
  Program(doc, 0, {.rxKHz = 446000, .tag = "UHF", .comment = "Beta"});
  Program(doc, 1, {.rxKHz = 146520, .tag = "call", .info = skip, .comment = "alpha"});
  Program(doc, 3, {.rxKHz = 145500, .tag = "", .comment = ""});
  Program(doc, 4, {.rxKHz = 146940, .tag = "RPT", .comment = "club"});
  // Same frequency as index 1 but another tag and comment, so that sorting has a tie and searching
  // has a second match.
  Program(doc, 5, {.rxKHz = 146520, .tag = "ZED", .comment = "Alpha 2"});
  Program(doc, 100, {.rxKHz = 144000});
  Program(doc, 101, {.rxKHz = 148000});
  for (int i : {0, 1, 4, 5}) doc.image.mem[i].SetAlphaShown(1);
  return doc;
}

// The frequencies (MHz, "-" not in use) of positions from..to.
std::string Freqs(const FT50DATAFILE& d, int from, int to) {
  std::string out;
  for (int i = from; i <= to; ++i) {
    // GetRxFreq returns whole kHz, so 146.520 MHz appears as 146520.
    out += GetMemChanUsedBit(&d, i) ? std::to_string(GetRxFreq(&d.image.mem[i])) : "-";
    out += i < to ? " " : "";
  }
  return out;
}

TEST(MemSort, SortsByEachKeyWithUnusedChannelsLastAndTheScanLimitsInPlace) {
  struct Case {
    const char* what;
    MemSortKey key;
    std::vector<int> positions;
    const char* order;  // positions 0 to 7
  };
  // In the last case only places 0, 2 and 4 trade contents. They hold 446000, a free channel and
  // 146940, so 146940 goes to 0, 446000 to 2 and the free one to 4, while 1, 3 and 5 keep theirs.
  const Case cases[] = {
      {"by frequency, equal ones in their order", MemSortKey::RxFreq, {},
       "145500 146520 146520 146940 446000 - - -"},
      {"by tag, no tag last, letters without case", MemSortKey::Tag, {},
       "146520 146940 446000 146520 145500 - - -"},
      {"by comment", MemSortKey::Comment, {}, "146520 146520 446000 146940 145500 - - -"},
      {"only the chosen positions", MemSortKey::RxFreq, {0, 2, 4}, "146940 146520 446000 145500 - 146520 - -"},
  };
  for (const Case& c : cases) {
    FT50DATAFILE doc = Mixed();
    // An empty list in the table stands for all numbered channels, which NumberedMemChans
    // supplies.
    SortMemChans(&doc, c.positions.empty() ? NumberedMemChans(&doc) : c.positions, c.key);
    EXPECT_EQ(Freqs(doc, 0, 7), c.order) << c.what;
    EXPECT_EQ(Freqs(doc, 100, 101), "144000 148000") << c.what;
  }
}

TEST(MemSort, AChannelMovesWholeAndTheScanLimitsAreNeverSorted) {
  FT50DATAFILE doc = Mixed();
  // L1 holds 144000, the lowest frequency here. If the scan limits took part, it would land in
  // position 0.
  SortMemChans(&doc, {0, 1, 100, 101}, MemSortKey::RxFreq);
  // Channel 2 (146.520, skipped, "alpha") is now channel 1 with all it has.
  EXPECT_EQ(GetRxFreq(&doc.image.mem[0]), 146520);
  EXPECT_EQ(doc.image.memInfo[0] & MEMINFO_SKIP, MEMINFO_SKIP);
  EXPECT_STREQ(doc.comments[0], "alpha");
  EXPECT_EQ(doc.image.memInfo[1] & MEMINFO_SKIP, 0);
  EXPECT_EQ(Freqs(doc, 100, 101), "144000 148000");
  // The list comes back in rising order, without the repeated 5 and without scan limit 101.
  // Position 99 stays although it is not in use.
  EXPECT_EQ(SortableMemChans(&doc, {101, 5, 99, 5}), (std::vector<int>{5, 99}));
  EXPECT_EQ(NumberedMemChans(&doc).size(), 100u);
}

// The search starts on the line after from, wraps at the end and tries from itself last; -1 starts
// at the top. Frequencies match as MHz text, so 146.52 finds 146.520, and letter case does not
// count. Scan limits are searched too, and an empty text finds nothing.
TEST(MemSort, FindLooksAtFrequencyTagAndCommentAfterTheCurrentLine) {
  const FT50DATAFILE doc = Mixed();
  struct Case {
    const char* text;
    int from;
    int found;
  };
  const Case cases[] = {
      {"146.52", -1, 1},  {"146.52", 1, 5},  {"146.52", 5, 1},  // wraps round
      {"rpt", 0, 4},      {"CLUB", 0, 4},    {"alpha", 1, 5},
      {"144.000", 0, 100}, {"nowhere", 0, -1}, {"", 0, -1},
      {"145.5", 3, 3},    // the current line itself comes last
  };
  for (const Case& c : cases) EXPECT_EQ(FindMemChan(&doc, c.text, c.from), c.found) << c.text << " " << c.from;
}

}  // namespace
