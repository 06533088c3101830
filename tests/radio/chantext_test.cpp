// Channel names and the fixed-column channel line.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/doc_fixture.h"
#include "radio/chantext.h"

namespace {

// Checks the text forms of a channel, its short name and its one-line listing, against literal
// strings. GetMemChanName takes a position counted from 1, GetMemChanAsText an index counted from
// 0, so index 100 is the channel named L1. The tests start from NewDoc records and change them
// through Program, SetU16 or raw bytes. The return value of GetMemChanAsText tells a channel in
// use (1) from one that is not (0).
TEST(RadioChanText, NamesOfPositions) {
  const FT50DATAFILE doc = NewDoc();
  struct Case {
    int position;
    const char* name;
  };
  const Case cases[] = {{1, "1"},    {12, "12"},   {100, "100"}, {101, "L1"}, {102, "U1"}, {103, "L2"},
                        {104, "U2"}, {105, "L3"},  {106, "U3"},  {107, "L4"}, {108, "U4"}, {109, "L5"},
                        {110, "U5"}, {0, "0"},     {111, "111"}, {-3, "-3"}};
  for (const Case& c : cases) EXPECT_EQ(GetMemChanName(&doc, c.position), c.name) << c.position;

  // The letter names belong to the last ten of however many channels there are.
  FT50DATAFILE small = NewDoc();
  // 12 channels leave 12 - 10 = 2 plain numbers, so 3 becomes L1 and 12 becomes U5; 13 lies past
  // the end and falls back to its number.
  small.SetU16(FT50DATAFILE::HDR_NUM_CHANS, 12);
  EXPECT_EQ(GetMemChanName(&small, 2), "2");
  EXPECT_EQ(GetMemChanName(&small, 3), "L1");
  EXPECT_EQ(GetMemChanName(&small, 12), "U5");
  EXPECT_EQ(GetMemChanName(&small, 13), "13");
}

// Spaces are shown as "·" in the expected lines, as in the written examples.
std::string Dots(std::string s) {
  std::string out;
  for (std::size_t k = 0; k < s.size(); ++k) {
    if (s.compare(k, 2, "\xC2\xB7") == 0) {
      out += ' ';
      // The dot is two bytes in UTF-8. This extra step passes the second one, which would
      // otherwise land in the output after the space.
      ++k;
    } else {
      out += s[k];
    }
  }
  return out;
}

TEST(RadioChanText, LinesOfChannelsInUse) {
  struct Case {
    const char* what;
    int index;
    ChanSetup request;
    const char* line;
  };
  // Minus and plus shifts print only their sign, a split prints the transmit frequency after the
  // slash. An index past its table blanks the tone value but keeps the mode letters. Between info
  // 0x07 and 0x05 the M appears, so a clear bit 0x02 is what prints it.
  const Case cases[] = {
      {"worked example", 11,
       {.rxKHz = 146940, .shiftMode = 1, .shiftKHz = 600, .toneMode = 2, .ctcss = 12, .paging = 1, .tag = "RPT1",
        .info = 0x07, .comment = "club"},
       "12···146.940·-·······100.0·ED··P··S···RPT1·club"},
      {"split shows the transmit frequency", 0,
       {.rxKHz = 146520, .shiftMode = 3, .shiftKHz = 146512, .toneMode = 1, .ctcss = 8, .paging = 2},
       "1····146.520·/146.512···88.5·E···TP··········"},
      {"plus shift, DCS", 99, {.rxKHz = 446500, .shiftMode = 2, .shiftKHz = 5000, .toneMode = 3, .dcs = 5, .paging = 3},
       "100··446.500·+·······036···DCS·C···········"},
      {"tone index past the table", 100, {.rxKHz = 147000, .toneMode = 1, .ctcss = 45},
       "L1···147.000···············E···············"},
      {"DCS index past the table", 109, {.rxKHz = 147000, .toneMode = 3, .dcs = 104},
       "U5···147.000···············DCS·············"},
      {"masked and skipped", 1, {.rxKHz = 76000, .paging = 5, .info = 0x05},
       "2····76.000······················S·M······"},
      {"dashes tag prints as spaces", 2, {.rxKHz = 146000, .tag = "----", .comment = "x"},
       "3····146.000·······························x"},
      {"tag of spaces", 3, {.rxKHz = 146000, .tag = "    "},
       "4····146.000·······························"},
      {"tag shown whatever its bit", 4, {.rxKHz = 999990, .tag = "@!AB"},
       "5····999.990··························??AB·"},
      {"comment of 31 characters", 5, {.rxKHz = 146000, .comment = "abcdefghijklmnopqrstuvwxyz01234"},
       "6····146.000·······························abcdefghijklmnopqrstuvwxyz01234"},
  };
  for (const Case& c : cases) {
    FT50DATAFILE doc = NewDoc();
    Program(doc, c.index, c.request);
    char out[MEMCHAN_TEXT_MAX + 1];
    EXPECT_EQ(GetMemChanAsText(&doc, c.index, out), 1) << c.what;
    EXPECT_EQ(std::string(out), Dots(c.line)) << c.what;
  }
}

TEST(RadioChanText, ChannelNotInUseIsItsPaddedName) {
  FT50DATAFILE doc = NewDoc();
  char out[MEMCHAN_TEXT_MAX + 1];
  EXPECT_EQ(GetMemChanAsText(&doc, 1, out), 0);
  // A return of 0 still leaves a terminated string in the buffer, the name padded to five
  // characters.
  EXPECT_STREQ(out, "2    ");
  EXPECT_EQ(GetMemChanAsText(&doc, 105, out), 0);
  EXPECT_STREQ(out, "U3   ");
}

TEST(RadioChanText, HostileRecordsStayInsideTheLine) {
  // Every nibble above 9, every mode at its largest, and a comment without a
  // terminator: the line is the longest the format allows and ends at its
  // field, not in the next channel's comment.
  FT50DATAFILE doc = NewDoc();
  std::memset(&doc.image.mem[0], 0xFF, sizeof(FT50MCHN));
  doc.image.memInfo[0] = 0xFF;
  std::memset(doc.comments[0], 'C', DOC_COMMENT_SIZE);
  std::memset(doc.comments[1], 'N', DOC_COMMENT_SIZE);
  char out[MEMCHAN_TEXT_MAX + 1];
  ASSERT_EQ(GetMemChanAsText(&doc, 0, out), 1);
  const std::string line = out;
  // Six digits of 15 add up to 15 * 111111 = 1666665 kHz, printed as 1666.665.
  EXPECT_EQ(line, "1    1666.665 /1666.665        DCS    S   ???? " + std::string(31, 'C'));
  // 47 characters come before the comment and 31 of its bytes are printed, 78 in all.
  EXPECT_EQ(line.size(), static_cast<std::size_t>(MEMCHAN_TEXT_MAX));
}

}  // namespace
