// The paging code memories: eight two-byte slots of three DTMF digits and a
// byte of decode flags, one bit per slot.
//
// Callers name a code memory by its number n: 0 to 5 are page codes 1 to 6
// (slots 2 to 7), 9 is slot 0 (no editor shows it) and 10 the personal ID
// "P" (slot 1).  Any other number names no slot: reads give nothing and
// writes change nothing.
#pragma once

#include <string>
#include <string_view>

#include "ft50.h"

constexpr int CODEMEM_PERSONAL_ID = 10;
constexpr int CODEMEM_PAGE_CODES = 6;   // page codes n = 0 to 5

// The slot of code memory n, or -1 when n names none.
int CodeMemSlot(int n);

// The slot's three digits, always three ("000" for an empty slot); a digit
// nibble of 10 to 15 reads as 0.  Empty when n names no slot.
std::string GetCodeMemString(const FT50DATAFILE* doc, int n);
// Clears the three digits (the first byte's high four bits stay as they
// are), then stores the leading decimal digits of text, at most three; an
// empty text stores 000.
void SetCodeMemString(FT50DATAFILE* doc, int n, std::string_view text);

int GetCodeMemDecodeBit(const FT50DATAFILE* doc, int n);
void SetCodeMemDecodeBit(FT50DATAFILE* doc, int n, int on);

// Whether text is something a code memory row accepts: exactly three
// decimal digits, or empty or blanks only (which store 000).
bool IsCodeMemText(std::string_view text);
