/*
 * Checks the conversions between the radio's one-byte Latin-1 text and UTF-8 in both directions,
 * then the splitting of UTF-8 into code points and its inverse. Broken input is expected to give a
 * defined result, not an error.
 */
#include "radio/utf8text.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Utf8TextTest, TheRadiosBytesBecomeUtf8AndBack) {
  std::string all;
  // Zero is left out; the int counter can reach 256 and end the loop, where an unsigned char would
  // wrap.
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  const std::string utf8 = Latin1ToUtf8(all);
  EXPECT_EQ(utf8.substr(0, 127), all.substr(0, 127));  // ASCII stays as it is
  // 0xB1 is 10110001: its top two bits go into C2, the low six into B1.
  EXPECT_NE(utf8.find("\xC2\xB1"), std::string::npos);
  EXPECT_EQ(Utf8ToLatin1(utf8), all);
}

TEST(Utf8TextTest, WhatTheBytesCannotHoldBecomesTheNoByte) {
  struct Case {
    const char* utf8;
    std::string latin1;
  };
  // A well-formed character outside Latin-1 costs one kNoByte whatever its length; malformed input
  // costs one per byte, so the surrogate gives three. The literal is split before "5" because \xAC
  // would take the digit in.
  const Case cases[] = {
      {"Caf\xC3\xA9", "Caf\xE9"},
      {"\xE2\x82\xAC""5", std::string(1, kNoByte) + "5"},          // the euro sign
      {"\xE3\x83\x81", std::string(1, kNoByte)},                   // a Japanese letter
      {"\xF0\x9F\x93\xBB!", std::string(1, kNoByte) + "!"},         // beyond the basic plane
      {"a\xC3", "a" + std::string(1, kNoByte)},                    // cut short
      {"\xC0\xA0", std::string(2, kNoByte)},                       // overlong
      {"\xED\xA0\x80", std::string(3, kNoByte)},                   // a surrogate
      {"\xE9t\xE9", std::string(1, kNoByte) + "t" + std::string(1, kNoByte)},  // Latin-1, no UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToLatin1(c.utf8), c.latin1) << c.utf8;
}

TEST(Utf8TextTest, CharactersOfAText) {
  EXPECT_EQ(Utf8Chars("a\xC3\xA4\xE3\x83\x81\xF0\x9F\x93\xBB"), (std::u32string{U'a', U'\u00E4', U'\u30C1', U'\U0001F4FB'}));
  // Unlike Utf8ToLatin1, which gives kNoByte for this same lone byte.
  EXPECT_EQ(Utf8Chars("\xE9"), std::u32string{U'\u00E9'});  // not UTF-8: taken as Latin-1
  std::string out;
  for (char32_t c : Utf8Chars("a\xC3\xA4\xE3\x83\x81\xF0\x9F\x93\xBB")) AppendUtf8Char(out, c);
  EXPECT_EQ(out, "a\xC3\xA4\xE3\x83\x81\xF0\x9F\x93\xBB");
}

}  // namespace
