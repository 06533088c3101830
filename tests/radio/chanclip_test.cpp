// Channels copied to the clipboard as CSV text, and pasted text placed from
// a chosen channel on.

#include <gtest/gtest.h>

#include <sstream>

#include "common/doc_fixture.h"
#include "radio/chanclip.h"
#include "radio/chancsv.h"

namespace {

CsvImport Read(const std::string& text) {
  std::istringstream in(text);
  return ReadChannelsCsv(in, 110);
}

TEST(ChanClip, CopyWritesTheChosenChannelsInUseWithTheHeader) {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < 110; ++i) doc.image.memInfo[i] = 0;
  Program(doc, 0, {.rxKHz = 145000});
  Program(doc, 4, {.rxKHz = 146520, .comment = "calling"});
  Program(doc, 6, {.rxKHz = 446000});
  const std::string text = CopyChannelsCsv(doc, {3, 4, 6});
  const CsvImport back = Read(text);
  ASSERT_EQ(back.rows.size(), 2u);
  EXPECT_EQ(back.rows[0].position, 4);
  EXPECT_EQ(back.rows[1].position, 6);
  EXPECT_EQ(text.substr(0, 19), "Location,Name,Frequ");
  EXPECT_NE(text.find("calling"), std::string::npos);
  EXPECT_EQ(text.find("145.000"), std::string::npos);  // channel 1 was not chosen
}

TEST(ChanClip, PastedRowsGoToTheChannelsFromTheFirstOnInOrder) {
  struct Case {
    const char* what;
    const char* text;
    int first;
    std::vector<int> positions;    // where the rows went
    std::vector<std::string> skips;  // the rows left out
  };
  const Case cases[] = {
      {"the Location column is renumbered",
       "Location,Frequency\n7,146.520\n7,146.940\n120,147.000\n", 19, {19, 20, 21}, {}},
      {"a header without Location gets one",
       "Frequency,Name\n146.520,A\n146.940,B\n", 0, {0, 1}, {}},
      {"rows past U5 are named, not lost in silence",
       "Location,Frequency\n1,146.520\n2,146.940\n3,147.000\n", 108, {108, 109},
       {"Line 4, Location 111: left out: Location is outside 1 to 110"}},
      {"blank lines keep the line numbers of the report",
       "Location,Frequency\n\n1,146.520\n\n2,250.000\n", 4, {4}, {"Line 5, Location 6: left out: "}},
      {"a quoted line end keeps the line numbers",
       "Location,Frequency,Comment\n1,146.520,\"two\nlines\"\n2,nonsense,x\n", 0, {0},
       {"Line 4, Location 2: left out: Frequency \"nonsense\" is not a number of MHz"}},
  };
  for (const Case& c : cases) {
    const CsvImport got = Read(PlaceChannelsCsv(c.text, c.first));
    ASSERT_TRUE(got.refusal.empty()) << c.what << ": " << got.refusal;
    std::vector<int> positions;
    for (const CsvChannelRow& r : got.rows) positions.push_back(r.position);
    EXPECT_EQ(positions, c.positions) << c.what;
    ASSERT_EQ(got.skipped.size(), c.skips.size()) << c.what;
    for (std::size_t k = 0; k < c.skips.size(); ++k) {
      EXPECT_EQ(CsvSkipLine(got.skipped[k]).substr(0, c.skips[k].size()), c.skips[k]) << c.what;
    }
  }
}

TEST(ChanClip, TextTheReaderCannotReadIsGivenBackForTheImportToRefuse) {
  const std::string open = "Location,Frequency\n1,\"146.520\n";
  EXPECT_EQ(PlaceChannelsCsv(open, 3), open);
  EXPECT_FALSE(Read(PlaceChannelsCsv(open, 3)).refusal.empty());
  EXPECT_EQ(Read(PlaceChannelsCsv("Name,Comment\nA,b\n", 0)).refusal, kMsgCsvNoColumns);
}

}  // namespace
