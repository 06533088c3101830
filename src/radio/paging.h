// The CW identifier's character encoding.
//
// The identifier is 16 bytes of the image, one radio character code each
// (its position in LegalAlpha), with 0xFF in every position after the text.
// Only codes 0 to 47 are characters the identifier can send; anything from
// 48 to 254 reads as "?".
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr unsigned char CWID_EMPTY = 0xFF;  // an unused position

// Decodes count codes.  An empty position decodes as the zero that ends the
// text, so the result is the text up to the first 0xFF.
std::string CWIDToAscii(const unsigned char* codes, int count);

// Encodes text into count codes: each character upper-cased and looked up in
// the identifier's 48 characters of LegalAlpha (one it lacks, "!" to "@"
// among them, becomes the blank, 36: a code from 48 on would read back as
// "?" and the radio cannot send it), then 0xFF for every position after the
// text; characters beyond count are ignored.  The encoder ends its output
// with one 0 byte, so the result holds count + 1 bytes and only the first
// count belong to the field.
std::vector<unsigned char> AsciiToCWID(std::string_view text, int count);

// Whether the identifier holds c as it stands: the digits, the capitals, the
// blank and "()+-=*/^#[:".
bool IsCwIdChar(char c);

// What a callsign box shows of text: a to z upper-cased, every character
// the identifier cannot hold left out, at most count characters.
std::string FilterCwIdText(std::string_view text, int count);
