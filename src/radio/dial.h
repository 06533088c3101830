// The autodial memories and the text forms of their numbers.
//
// Numbers 1 to 8 have 16 digit positions, number 9 has 32 and is never
// written.  A position holds a DTMF symbol 0 to 15 (0-9, A-D, E for *, F for
// #) or 0xFF for no digit; a number is its positions up to the first 0xFF,
// and every position after the last digit is written as 0xFF.
#pragma once

#include <string>
#include <string_view>

#include "ft50.h"

constexpr int AUTODIAL_DIGITS = 16;
constexpr int AUTODIAL9_DIGITS = 32;
constexpr int AUTODIAL_READ_ONLY = 9;  // the number shown but never written
constexpr unsigned char DIAL_NO_DIGIT = 0xFF;

// Seven characters become "123-4567", eleven "1-234-567-8901"; any other
// length is returned as it is.
std::string AddSepsToDialString(std::string_view digits);
// text without its blanks and dashes.
std::string RemoveSepsFromDialString(std::string_view text);
// "*" -> "E" and "#" -> "F", and back.
void ConvertStarPoundToEF(std::string& text);
void ConvertEFToStarPound(std::string& text);

// The digits of number 1 to 9 as hexadecimal text, empty for any other.
std::string GetAutoDialDigits(const FT50DATAFILE* doc, int number);

enum class DialCheck { Ok, TooManyDigits, InvalidDigit };
// Whether digits (separators removed, * and # already E and F) fit a number
// the program writes: at most 16 of "0"-"9" and "A"-"F".
DialCheck CheckDialDigits(std::string_view digits);
// Stores digits into number 1 to 8 (the caller has checked them), with 0xFF
// after the last; the four label bytes are not touched.  Number 9 and any
// other number are left alone.
void SetAutoDialDigits(FT50DATAFILE* doc, int number, std::string_view digits);
