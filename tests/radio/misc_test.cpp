// Packed BCD, the radio's character codes, frequency text and the small
// string helpers.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "radio/misc.h"

namespace {

using Bytes3 = std::array<unsigned char, 3>;

// Six digits take three bytes, two digits to a byte with the higher one in the upper nibble, so
// 146520 becomes 0x14, 0x65, 0x20. Shorter values get leading zeros: 600 becomes 0x00, 0x06, 0x00.
TEST(RadioBcd, SetBcdWritesSixDigitsMostSignificantFirst) {
  struct Case {
    long value;
    Bytes3 bytes;
  };
  const Case cases[] = {
      {146520, {0x14, 0x65, 0x20}},
      {1234567, {0x23, 0x45, 0x67}},  // only the low six digits fit
      {-600, {0x00, 0x06, 0x00}},     // the sign is dropped
      {0, {0x00, 0x00, 0x00}},
      {999999, {0x99, 0x99, 0x99}},
  };
  for (const Case& c : cases) {
    // Bytes around the field show that nothing outside it is written.
    unsigned char buf[5] = {0xAA, 0xEE, 0xEE, 0xEE, 0xAA};
    SetBcd(buf + 1, c.value, 6);
    EXPECT_EQ((Bytes3{buf[1], buf[2], buf[3]}), c.bytes) << c.value;
    EXPECT_EQ(buf[0], 0xAA);
    EXPECT_EQ(buf[4], 0xAA);
  }
}

// Each nibble is weighted by its decimal place with no range check, so six nibbles of 15 give 15 *
// 111111 = 1666665. A caller has to recognise such a value itself, because no error is reported.
TEST(RadioBcd, GetBcdReadsNibblesAboveNineAsValues) {
  struct Case {
    Bytes3 bytes;
    long value;
  };
  const Case cases[] = {
      {{0x14, 0x65, 0x20}, 146520},
      {{0xFF, 0xFF, 0xFF}, 1666665},  // a never-programmed record
      {{0x00, 0x00, 0x00}, 0},
      {{0x43, 0x00, 0x00}, 430000},
  };
  for (const Case& c : cases) EXPECT_EQ(GetBcd(c.bytes.data(), 6), c.value);
  // The round trip holds only for values from 0 to 999999, since SetBcd drops the sign and any
  // higher digits.
  for (long v : {0L, 600L, 76000L, 146512L, 999990L}) {
    unsigned char buf[3];
    SetBcd(buf, v, 6);
    EXPECT_EQ(GetBcd(buf, 6), v);
  }
}

// Codes 0 to 9 are the digits, 10 to 35 the letters and 36 the space. Lower case is folded to
// upper case, so "ab" gives 10, 11 and then two spaces up to the count of 4.
TEST(RadioCharset, AsciiToFT50PadsWithSpacesAndMapsUnknownToSpace) {
  struct Case {
    const char* text;
    int count;
    std::vector<unsigned char> codes;
  };
  const Case cases[] = {
      {"ab", 4, {10, 11, 36, 36}},
      {"\xC3\xA9", 2, {36, 36}},  // "é" in UTF-8: neither byte is a radio character
      {"|", 1, {36}},
      {"!", 1, {48}},
      {"@", 1, {59}},
      {"09Z(", 4, {0, 9, 35, 37}},
      {"", 3, {36, 36, 36}},
      {"TOOLONG", 4, {29, 24, 24, 21}},  // cut to count
  };
  for (const Case& c : cases) {
    // The extra byte past count keeps its 0xEE only if the encoder stops exactly at count.
    std::vector<unsigned char> out(c.count + 1, 0xEE);
    AsciiToFT50(out.data(), c.text, c.count);
    EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + c.count), c.codes) << c.text;
    EXPECT_EQ(out[c.count], 0xEE) << "no terminator is written";
  }
}

TEST(RadioCharset, FT50ToAsciiDecodesBelow48AndShowsTheRestAsQuestionMarks) {
  struct Case {
    std::vector<unsigned char> codes;
    const char* text;
  };
  const Case cases[] = {
      {{36, 36, 36, 36}, "    "},
      {{10, 11, 0, 9}, "AB09"},
      {{47}, ":"},
      {{48}, "?"},  // "!" encodes to 48 but does not decode
      {{59, 255}, "??"},
      {{0xFF, 0xFF, 0xFF, 0xFF}, "????"},
  };
  for (const Case& c : cases) {
    char out[8];
    // The fill leaves no zero byte in the buffer, so the string comparison passes only if
    // FT50ToAscii writes the terminator itself. Eight bytes allow at most seven codes in a case.
    std::memset(out, 'x', sizeof out);
    FT50ToAscii(out, c.codes.data(), static_cast<int>(c.codes.size()));
    EXPECT_STREQ(out, c.text);
  }
}

TEST(RadioFreqText, FreqStrToLongReadsTheUsersForms) {
  struct Case {
    const char* text;
    long kHz;
  };
  // Without a unit, a whole number up to 9999 is megahertz and 10000 is already kilohertz.
  // Decimals are cut to three, not rounded, so 146.5125 gives 146512. A "K" makes the number
  // kilohertz and its fraction is lost, so "146.5K" gives 146. An odd fraction counts as the plain
  // number it starts with: " 52" adds 52 and "5.2" adds 5.
  const Case cases[] = {
      {"146.52", 146520},
      {"146.5125", 146512},
      {"146520", 146520},
      {"146", 146000},
      {"9999", 9999000},
      {"10000", 10000},
      {"600 kHz", 600},
      {"5 MHz", 5000},
      {"1.6 MHz", 1600},
      {"146.5K", 146},
      {"146. 52", 146052},
      {"146.5.2", 146005},
      {"-5", 0},
      {"", 0},
      {"  146.520  ", 146520},
      {"146.-5", 0},           // a negative fraction zeroes both parts
      {"146.", 146000},
      {"146.520000000000009", 146520},
  };
  for (const Case& c : cases) EXPECT_EQ(FreqStrToLong(c.text), c.kHz) << '"' << c.text << '"';
}

TEST(RadioFreqText, FreqStrToLongReadsOnlyTheFirst17Characters) {
  // "146.520" then spaces up to 17 characters, then a "K" that is never seen.
  EXPECT_EQ(FreqStrToLong("146.520          K"), 146520);
  // With one space fewer the "K" is read, so the same digits mean kilohertz and the result falls
  // from 146520 to 146.
  EXPECT_EQ(FreqStrToLong("146.520         K"), 146);  // the "K" is the 17th character
}

// The remainder below 1000 is padded with zeros to three digits, so 76000 shows as 76.000. The
// value 1666665 is what GetBcd returns for three 0xFF bytes, and it needs four digits before the
// point.
TEST(RadioFreqText, FormatFreqWritesMegahertzWithThreeDecimals) {
  struct Case {
    long kHz;
    const char* text;
  };
  const Case cases[] = {
      {146520, "146.520"}, {76000, "76.000"}, {600, "0.600"}, {999990, "999.990"}, {0, "0.000"},
      {1666665, "1666.665"},
  };
  for (const Case& c : cases) {
    char out[16];
    FormatFreq(c.kHz, out);
    EXPECT_STREQ(out, c.text);
  }
}

// A character that is no hex digit gives 0, the same as '0', so a caller that must tell them apart
// has to check first.
TEST(RadioHex, CharToHexAndHexToChar) {
  struct Case {
    int ch;
    int value;
  };
  const Case cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15}, {'a', 10}, {'f', 15},
                        {'G', 0}, {'*', 0}, {'#', 0}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(CharToHex(c.ch), c.value) << c.ch;
  const char* digits = "0123456789ABCDEF";
  for (int v = 0; v < 16; ++v) {
    EXPECT_EQ(HexToChar(v), digits[v]);
    EXPECT_EQ(HexToChar(v + 16), digits[v]) << "only the low four bits count";
  }
  // The low four bits of -1 are all set, which is 15.
  EXPECT_EQ(HexToChar(-1), 'F');
}

TEST(RadioStrings, SpacesOnlyAndTrailingSpaces) {
  // The empty string counts as all spaces, so callers need no separate test for it.
  EXPECT_EQ(IsStrAllSpaces(""), 1);
  EXPECT_EQ(IsStrAllSpaces("   "), 1);
  EXPECT_EQ(IsStrAllSpaces(" a "), 0);
  EXPECT_EQ(IsStrAllSpaces("\t"), 0);

  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {{"abc   ", "abc"}, {"   ", ""}, {"", ""}, {" a b ", " a b"}, {"tab\t", "tab\t"}};
  for (const Case& c : cases) {
    // StripTrailingSpaces shortens the text in place, so each literal is first copied into a
    // writable buffer.
    char buf[16];
    std::strcpy(buf, c.in);
    StripTrailingSpaces(buf);
    EXPECT_STREQ(buf, c.out);
  }
}

}  // namespace
