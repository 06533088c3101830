// Small text helpers shared by the whole program.  Letter case here is the
// ASCII letters' only, whatever the C library's locale: file names, profile
// keys and the radio's texts are compared the same way on every system.
#pragma once

#include <string>
#include <string_view>

char UpperAscii(char c);
std::string ToUpperAscii(std::string s);
// Equal when letters are compared without regard to case.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
bool BeginsWithIgnoringCase(std::string_view text, std::string_view prefix);
// The text without blanks (spaces and tabs) before and after it.
std::string_view TrimBlanks(std::string_view s);
