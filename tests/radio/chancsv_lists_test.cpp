// Channel lists as spreadsheets and clubs write them: the separator of the
// header line, files that are not UTF-8, rows placed from a first channel,
// names that collide once cut, and the summary's wording.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/doc_fixture.h"
#include "radio/chancsv.h"
#include "radio/chanedit.h"
#include "radio/chantext.h"
#include "radio/memchan.h"

namespace {

CsvImport Read(const std::string& text, const CsvPlacement& placement = {},
               std::vector<std::string>* notices = nullptr) {
  std::istringstream in(text);
  CsvReport report;
  report.onNotice = [&](const std::string& n) {
    if (notices != nullptr) notices->push_back(n);
  };
  return ReadChannelsCsv(in, FT50_MAX_MEM_CHANS, placement, report);
}

TEST(RadioChanCsvLists, SeparatorAndEncodingComeFromTheFile) {
  struct Case {
    const char* name;
    std::string text;
    const char* frequency;  // what channel 2 receives
    const char* comment;    // channel 2's stored comment (Latin-1)
    const char* notice;     // about the whole file, or nullptr
  };
  const char* cp1252 = "The file is not UTF-8: it was read as Windows-1252.";
  const Case cases[] = {
      {"comma", "Location,Frequency,Comment\n2,146.52,a;b\n", "146.520", "a;b", nullptr},
      {"semicolon, decimal point", "Location;Frequency;Comment\n2;146.52;a,b\n", "146.520", "a,b", nullptr},
      {"tab", "Location\tFrequency\tComment\n2\t146.52\tclub, north\n", "146.520", "club, north", nullptr},
      {"a comma inside a quoted header name", "\"Loc,ation\";Location;Frequency\n;2;146.52\n", "146.520", "",
       nullptr},
      {"Windows-1252", "Location,Frequency,Comment\n2,146.52,Caf\xE9 \x80\n", "146.520", "Caf\xE9", cp1252},
      {"UTF-8", "Location,Frequency,Comment\n2,146.52,Caf\xC3\xA9\n", "146.520", "Caf\xE9", nullptr},
  };
  for (const Case& c : cases) {
    std::vector<std::string> notices;
    const CsvImport imp = Read(c.text, {}, &notices);
    ASSERT_EQ(imp.refusal, "") << c.name;
    EXPECT_EQ(notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(imp.notices, notices) << c.name;
    ASSERT_EQ(imp.rows.size(), 1u) << c.name;
    EXPECT_EQ(imp.rows[0].fields.receive, c.frequency) << c.name;
    FT50DATAFILE doc = NewDoc();
    ASSERT_TRUE(ApplyChannelsCsv(&doc, imp, false)) << c.name;
    EXPECT_STREQ(doc.comments[1], c.comment) << c.name;
  }
}

// The bytes 0x80 to 0x9F of a Windows-1252 file are its letters, not
// control characters: the notes name what the comment could not hold as
// the owner typed it (the bytes the code page leaves undefined are not text).
TEST(RadioChanCsvLists, Windows1252LettersAboveLatin1AreNamedInTheNotes) {
  const CsvImport imp = Read("Location,Frequency,Comment\n2,146.52,\x93" "Caf\xE9\x94 \x80 \x85 \x9F \x81\n");
  ASSERT_EQ(imp.rows.size(), 1u);
  EXPECT_EQ(imp.rows[0].notes,
            std::vector<std::string>{"Comment: left out what the file cannot hold: \u201C \u201D \u20AC \u2026 "
                                     "\u0178 a byte that is not UTF-8"});
  FT50DATAFILE doc = NewDoc();
  ASSERT_TRUE(ApplyChannelsCsv(&doc, imp, false));
  EXPECT_STREQ(doc.comments[1], "Caf\xE9");
}

// An unclosed quote refuses the file before a single row is reported.
TEST(RadioChanCsvLists, AnUnclosedQuoteIsFoundBeforeAnyRow) {
  std::istringstream in("Location,Frequency\n2,146.52\n3,foo\n4,\"146.5\n5,146.6\n");
  int reported = 0;
  CsvReport report;
  report.onRow = [&](const CsvChannelRow&) { ++reported; };
  report.onSkip = [&](const CsvSkippedRow&) { ++reported; };
  const CsvImport imp = ReadChannelsCsv(in, FT50_MAX_MEM_CHANS, CsvPlacement{}, report);
  EXPECT_EQ(imp.refusal, "The file cannot be read: the quote opened on line 4 is never closed.");
  EXPECT_EQ(reported, 0);
}

TEST(RadioChanCsvLists, RowsFillTheFreeChannelsFromTheFirstOn) {
  FT50DATAFILE doc = NewDoc();  // channel 1 in use
  ChannelFields f;
  f.receive = "145.000";
  f.shift = "0.600";
  f.highPower = 1;
  ASSERT_EQ(StoreChannelFields(&doc, 3, f, nullptr).action, RuleAction::Pass);  // channel 4
  ASSERT_EQ(StoreChannelFields(&doc, 106, f, nullptr).action, RuleAction::Pass);  // L4
  const std::string csv =
      "Location,Name,Frequency\n"
      "7,A,146.52\n"
      "7,B,146.54\n"     // the Location repeats: no matter
      ",C,50.0\n"        // the radio cannot hold it: left out, uses no channel
      "abc,D,146.56\n";  // neither does a Location that is no number

  struct Case {
    int first;
    bool replace;
    std::vector<int> positions;  // where A, B, D went
    std::string stopped;
    long skipped;    // C, when a channel was free for it
    long unplaced;   // the rows from the stop on
  };
  const Case cases[] = {
      {1, false, {1, 2, 4}, "", 1, 0},
      {1, true, {0, 1, 2}, "", 1, 0},
      {4, false, {4, 5, 6}, "", 1, 0},
      {105, false, {104, 105, 107}, "", 1, 0},  // U3, L4 is taken, U4
      {109, false, {108, 109}, "Line 4: no free channel is left from channel L5 on; the import stops here", 0, 2},
      {110, false, {109}, "Line 3, Location 7: no free channel is left from channel U5 on; the import stops here", 0,
       3},
  };
  for (const Case& c : cases) {
    const CsvImport imp = Read(csv, CsvPlaceFrom(c.first, doc, c.replace));
    ASSERT_EQ(imp.refusal, "") << c.first;
    std::vector<int> got;
    for (const CsvChannelRow& row : imp.rows) got.push_back(row.position);
    EXPECT_EQ(got, c.positions) << c.first;
    EXPECT_EQ(imp.stopped, c.stopped) << c.first;
    EXPECT_EQ(imp.skippedCount, c.skipped) << c.first;
    EXPECT_EQ(imp.unplacedCount, c.unplaced) << c.first;
    ASSERT_FALSE(imp.rows.empty());
    EXPECT_TRUE(imp.rows[0].placed);
    EXPECT_EQ(CsvPlacedLine(imp.rows[0], doc), "Line 2, Location 7: to channel " + GetMemChanName(&doc, c.positions[0] + 1))
        << c.first;
  }
  // Without a Location column the rows can still be placed.
  const CsvImport noLocation = Read("Frequency\n146.52\n", CsvPlaceFrom(2, doc, false));
  EXPECT_EQ(noLocation.refusal, "");
  ASSERT_EQ(noLocation.rows.size(), 1u);
  EXPECT_EQ(noLocation.rows[0].position, 1);
  EXPECT_EQ(Read("Frequency\n146.52\n").refusal, kMsgCsvNoColumns);
}

TEST(RadioChanCsvLists, NamesThatCollideOnceCutAreListed) {
  const CsvImport imp = Read(
      "Location,Name,Frequency\n"
      "20,TAC-1,146.52\n21,TAC-2,146.54\n22,CALL,146.56\n23,tac-3,146.58\n"
      "24,cal,146.60\n101,TAC-9,146.62\n25,,146.64\n");
  const FT50DATAFILE doc = NewDoc();
  EXPECT_EQ(CsvNameCollisions(imp, doc),
            (std::vector<std::string>{"Name \"TAC-\" stands for 4 channels: 20, 21, 23, L1"}));
  EXPECT_TRUE(CsvNameCollisions(Read("Location,Name,Frequency\n2,AB,146.52\n3,ABC,146.54\n"), doc).empty());
}

TEST(RadioChanCsvLists, SummaryWording) {
  EXPECT_EQ(CsvSummary(1, 0), "Imported 1 channel, skipped 0");
  EXPECT_EQ(CsvSummary(2, 1), "Imported 2 channels, skipped 1");
  EXPECT_EQ(CsvSummary(1, 3, true), "Would import 1 channel, skipped 3");
  EXPECT_EQ(CsvSummary(0, 0, true), "Would import 0 channels, skipped 0");
}

}  // namespace
