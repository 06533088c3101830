// The CW identifier's encoding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "radio/paging.h"

namespace {

using Codes = std::vector<unsigned char>;

// Sixteen positions: the codes given, then 0xFF.
Codes Field(Codes codes) {
  codes.resize(16, CWID_EMPTY);
  return codes;
}

TEST(RadioCwId, AsciiToCWIDFillsSixteenPositionsAndEndsWithZero) {
  struct Case {
    const char* text;
    Codes field;
  };
  const Case cases[] = {
      {"w1aw5", Field({32, 1, 10, 32, 5})},      // upper-cased, then eleven 0xFF
      {"", Field({})},                           // sixteen 0xFF
      {"A,B", Field({10, 36, 11})},              // not in the table: the blank
      {"!", Field({36})},                        // past ":" the identifier sends nothing:
      {"@", Field({36})},                        // the blank, not a code that reads "?"
      {"\xE9", Field({36})},                     // an 8-bit character
      {"ABCDEFGHIJKLMNOPQR", Field({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25})},
      {"0123456789(): +-", Field({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 37, 38, 47, 36, 39, 40})},
  };
  for (const Case& c : cases) {
    const Codes out = AsciiToCWID(c.text, 16);
    ASSERT_EQ(out.size(), 17u) << c.text;
    EXPECT_EQ(Codes(out.begin(), out.begin() + 16), c.field) << c.text;
    EXPECT_EQ(out[16], 0) << c.text;
  }
}

TEST(RadioCwId, CWIDToAsciiEndsAtTheFirstEmptyPositionAndShowsHighCodesAsQuestionMarks) {
  struct Case {
    Codes field;
    std::string text;
  };
  const Case cases[] = {
      {Field({32, 1, 10, 32, 5}), "W1AW5"},
      {Field({}), ""},
      {Field({36, 36}), "  "},                 // blanks are kept; the form strips them
      {Field({10, 48, 49, 59, 254}), "A????"},  // 48 and up decode as "?"
      {Field({45, 46, 47}), "#[:"},             // the last three codes that decode
      {Field({10, CWID_EMPTY, 11}), "A"},       // text ends at the first 0xFF
      {Codes(16, 35), std::string(16, 'Z')},
  };
  for (const Case& c : cases) EXPECT_EQ(CWIDToAscii(c.field.data(), 16), c.text);
}

TEST(RadioCwId, TextInTheProgramsOwnFormComesBackUnchanged) {
  for (const char* text : {"W1AW", "", "DL/K1ABC", "A B", "0123456789ABCDEF"}) {
    const Codes codes = AsciiToCWID(text, 16);
    EXPECT_EQ(CWIDToAscii(codes.data(), 16), text);
  }
}

TEST(RadioCwId, ACallsignBoxKeepsWhatTheIdentifierCanSend) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {"dl/w1aw-(1)", "DL/W1AW-(1)"},
      {"AB!?%@ C", "AB C"},              // "!" and what follows ":" in the table go
      {"K1,ABC\xE9", "K1ABC"},           // so do characters outside the table
      {"0123456789ABCDEFGH", "0123456789ABCDEF"},  // sixteen at the most
      {"=*^#[:", "=*^#[:"},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterCwIdText(c.typed, 16), c.kept) << c.typed;
  EXPECT_TRUE(IsCwIdChar(':'));
  EXPECT_TRUE(IsCwIdChar(' '));
  EXPECT_FALSE(IsCwIdChar('!'));
  EXPECT_FALSE(IsCwIdChar('a'));
  EXPECT_FALSE(IsCwIdChar('\0'));
}

}  // namespace
