// Text between the radio's 8-bit characters and the UTF-8 text every window,
// message and list line is made of.  The radio's files hold their texts (the
// document comment, the channel comments, the alpha texts) one byte a
// character, in the Latin-1 set; the forms convert where they read and write
// those records, and everything else they show is UTF-8 throughout.
#pragma once

#include <string>
#include <string_view>

// A character the 8-bit set has no place for becomes kNoByte, a control byte
// no form takes for a letter, digit or sign, so a form's filter drops it (it
// would otherwise pass for a "?", which the radio can show).
inline constexpr char kNoByte = 0x1A;

std::string Latin1ToUtf8(std::string_view bytes);
// Characters beyond Latin-1, and bytes that are no UTF-8, become kNoByte.
std::string Utf8ToLatin1(std::string_view text);
// The characters of a UTF-8 text; a byte that is no UTF-8 is taken as the
// Latin-1 character of its value.
std::u32string Utf8Chars(std::string_view text);
void AppendUtf8Char(std::string& out, char32_t c);
// The characters of a UTF-8 text, where a byte that is no UTF-8 (and an
// overlong form, a surrogate, a value past U+10FFFF) becomes U+FFFD.
std::u32string Utf8CharsStrict(std::string_view s);
