// Small text helpers shared by the whole program.  Letter case here is the
// ASCII letters' only, whatever the C library's locale: file names, profile
// keys and the radio's texts are compared the same way on every system.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

char UpperAscii(char c);
std::string ToUpperAscii(std::string s);
// Equal when letters are compared without regard to case.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
bool BeginsWithIgnoringCase(std::string_view text, std::string_view prefix);
// text with a to z upper-cased and every character keep refuses left out,
// at most limit characters: what a box for one of the radio's texts shows.
std::string KeepUpperChars(std::string_view text, bool (*keep)(char), std::size_t limit);
// The text without blanks (spaces and tabs) before and after it.
std::string_view TrimBlanks(std::string_view s);
