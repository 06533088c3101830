// The autodial memories and the text forms of their numbers.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/doc_fixture.h"
#include "radio/dial.h"

namespace {

// Length alone decides where dashes go: seven characters split 3-4, eleven split 1-3-3-4, and the
// rest pass unchanged, even a ten-digit number. Each row is also run backwards, so removing the
// dashes must give the digits again.
TEST(RadioDial, DashesGoIntoSevenAndElevenCharacterNumbersOnly) {
  struct Case {
    const char* digits;
    const char* shown;
  };
  const Case cases[] = {
      {"5551234", "555-1234"},
      {"18005551234", "1-800-555-1234"},
      {"", ""},
      {"123456", "123456"},
      {"12345678", "12345678"},
      {"5551234567", "5551234567"},
      {"0123456789ABCDEF", "0123456789ABCDEF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddSepsToDialString(c.digits), c.shown);
    EXPECT_EQ(RemoveSepsFromDialString(c.shown), c.digits);
  }
  // Spaces and dashes are dropped wherever they stand, at the ends or doubled, so text of blanks
  // alone becomes an empty number.
  EXPECT_EQ(RemoveSepsFromDialString(" 5-5 5--1 2 3 4 "), "5551234");
  EXPECT_EQ(RemoveSepsFromDialString("   "), "");
}

TEST(RadioDial, StarAndPoundTradePlacesWithEAndF) {
  // The last E shows that the two conversions are not inverses: "*12#E" becomes "E12FE", and on
  // the way back that E turns into a star as well.
  std::string s = "*12#E";
  ConvertStarPoundToEF(s);
  EXPECT_EQ(s, "E12FE");
  ConvertEFToStarPound(s);
  EXPECT_EQ(s, "*12#*");
  std::string other = "ABCD-09";
  ConvertEFToStarPound(other);
  ConvertStarPoundToEF(other);
  EXPECT_EQ(other, "ABCD-09");
}

TEST(RadioDial, CheckAllowsSixteenHexDigits) {
  struct Case {
    const char* digits;
    DialCheck result;
  };
  const Case cases[] = {
      {"", DialCheck::Ok},
      {"0123456789ABCDEF", DialCheck::Ok},
      {"0123456789ABCDEF0", DialCheck::TooManyDigits},
      {"12G", DialCheck::InvalidDigit},
      {"12a", DialCheck::InvalidDigit},  // the box makes letters upper case
      {"1*2", DialCheck::InvalidDigit},  // * must have been made E first
      {"GGGGGGGGGGGGGGGGG", DialCheck::TooManyDigits},  // the length is checked first
  };
  for (const Case& c : cases) EXPECT_EQ(CheckDialDigits(c.digits), c.result) << c.digits;
}

TEST(RadioDial, DigitsAreStoredUpToSixteenWithEmptyPositionsAfterAndLabelsKept) {
  struct Case {
    const char* digits;
    std::vector<unsigned char> positions;
  };
  const Case cases[] = {
      {"", {}},
      {"5551234", {5, 5, 5, 1, 2, 3, 4}},
      {"E0F", {14, 0, 15}},
      {"0123456789ABCDEF", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
  };
  for (const Case& c : cases) {
    FT50DATAFILE doc = NewDoc();
    // The filler makes each byte that SetAutoDialDigits touches visible: the first four are the
    // label and must stay 0x33, the sixteen after it must all be replaced.
    for (int k = 0; k < 20; ++k) doc.image.autodial[2][k] = 0x33;
    const FT50DATAFILE before = doc;
    SetAutoDialDigits(&doc, 3, c.digits);
    std::vector<unsigned char> want = {0x33, 0x33, 0x33, 0x33};
    want.insert(want.end(), c.positions.begin(), c.positions.end());
    // Unused positions are filled to the end, not just ended once: "5551234" leaves nine of them.
    want.resize(20, DIAL_NO_DIGIT);
    EXPECT_EQ(std::vector<unsigned char>(doc.image.autodial[2], doc.image.autodial[2] + 20), want) << c.digits;
    EXPECT_EQ(GetAutoDialDigits(&doc, 3), c.digits);
    // Putting back the one field that may change lets the whole-document comparison cover the
    // rest.
    std::memcpy(doc.image.autodial[2], before.image.autodial[2], 20);
    EXPECT_TRUE(doc == before) << "only number 3's digits change";
  }
}

TEST(RadioDial, DigitsAreReadUpToTheFirstEmptyPositionAndNumberNineIsNeverWritten) {
  FT50DATAFILE doc = NewDoc();
  EXPECT_EQ(GetAutoDialDigits(&doc, 1), "");  // the factory image holds no numbers
  unsigned char* d1 = doc.image.autodial[0] + 4;
  d1[0] = 1;
  // 0x2C & 0x0F is 12, shown as C. The 7 behind the empty position must not be read.
  d1[1] = 0x2C;  // only the low four bits are a symbol
  d1[2] = DIAL_NO_DIGIT;
  d1[3] = 7;
  EXPECT_EQ(GetAutoDialDigits(&doc, 1), "1C");
  // Number 9 has its own array with 32 positions after the label. Filling them all leaves no empty
  // position, so the read has to stop at the array's end.
  for (int j = 0; j < 32; ++j) doc.image.autodial9[4 + j] = static_cast<unsigned char>(j % 16);
  EXPECT_EQ(GetAutoDialDigits(&doc, 9), "0123456789ABCDEF0123456789ABCDEF");
  EXPECT_EQ(GetAutoDialDigits(&doc, 0), "");
  EXPECT_EQ(GetAutoDialDigits(&doc, 10), "");

  const FT50DATAFILE before = doc;
  // The setter ignores 9 just as it ignores numbers outside the range, although the getter reads
  // 9.
  for (int number : {9, 0, 10, -1}) SetAutoDialDigits(&doc, number, "123");
  EXPECT_TRUE(doc == before);
}

}  // namespace
