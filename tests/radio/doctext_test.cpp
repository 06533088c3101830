// The lines of the printed channel list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/doc_fixture.h"
#include "radio/doctext.h"

namespace {

const std::string kRule(74, '-');
const std::string kHeading = " #    Rx      Tx      CTCSS    Pg S M A/N  Comment";

TEST(RadioDocText, TitleHeadingAndOneLinePerChannelInUse) {
  FT50DATAFILE doc = NewDoc();
  Program(doc, 11, {.rxKHz = 146940, .shiftMode = 1, .shiftKHz = 600, .toneMode = 2, .ctcss = 12, .paging = 1,
                    .tag = "RPT1", .info = 0x07, .comment = "club"});
  Program(doc, 109, {.rxKHz = 446000});
  Program(doc, 50, {.rxKHz = 146000, .info = 0x06});  // not in use: no line
  const std::vector<std::string> expect = {
      "Quorlin file: club.rdf",
      "",
      kRule,
      kHeading,
      kRule,
      "1    144.000" + std::string(31, ' '),
      "12   146.940 -       100.0 ED  P  S   RPT1 club",
      "U5   446.000" + std::string(31, ' '),
  };
  EXPECT_EQ(GetDocTextLines(doc, "club.rdf"), expect);
}

TEST(RadioDocText, NoChannelsGivesOnlyTheHeading) {
  FT50DATAFILE doc = NewDoc();
  doc.SetU16(FT50DATAFILE::HDR_NUM_CHANS, 0);
  EXPECT_EQ(GetDocTextLines(doc, "NONAME.RDF"),
            (std::vector<std::string>{"Quorlin file: NONAME.RDF", "", kRule, kHeading, kRule}));
  // A header count above the tables lists the 110 channels there are.
  doc.SetU16(FT50DATAFILE::HDR_NUM_CHANS, 65535);
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) doc.image.memInfo[i] = 0x03;
  EXPECT_EQ(GetDocTextLines(doc, "x").size(), 5u + FT50_MAX_MEM_CHANS);
}

TEST(RadioDocText, TitleIsCutWhereALineBufferEnds) {
  const std::string name(300, 'n');
  const std::vector<std::string> lines = GetDocTextLines(NewDoc(), name);
  EXPECT_EQ(lines.front(), "Quorlin file: " + std::string(259 - 14, 'n'));
}

// The title holds the file's name as the system spells it, in the list's
// Latin-1: what Latin-1 lacks, and what is no character, shows as "?".
TEST(RadioDocText, TheTitleSpellsTheFileNameInLatin1) {
  struct Case {
    std::string name, title;
  };
  const Case cases[] = {{"Caf\xC3\xA9.rdf", "Caf\xE9.rdf"},
                        {"\xE6\x97\xA5\xE6\x9C\xAC.rdf", "??.rdf"},
                        {"Omega-\xCE\xA9.rdf", "Omega-?.rdf"},
                        {"bad\xFF.rdf", "bad?.rdf"}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetDocTextLines(NewDoc(), c.name).front(), "Quorlin file: " + c.title) << c.name;
  }
}

}  // namespace
