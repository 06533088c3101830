/*
 * Converts between text and the CW identifier's code bytes by searching and indexing LegalAlpha.
 * The filter and the encoder share one lookup, so text that passed the filter is encoded without
 * substitutions.
 */
#include "radio/paging.h"

#include "radio/factory.h"
#include "radio/misc.h"
#include "radio/text.h"

namespace {

unsigned char CwIdCode(char ch) {
  ch = UpperAscii(ch);
  for (int code = 0; code < LEGAL_ALPHA_DECODE_LIMIT; ++code) {
    if (LegalAlpha[code] == ch) return static_cast<unsigned char>(code);
  }
  return FT50_SPACE_CODE;
}

}  // namespace

std::string CWIDToAscii(const unsigned char* codes, int count) {
  std::string text;
  for (int k = 0; k < count && codes[k] != CWID_EMPTY; ++k) {
    text.push_back(FT50CharOf(codes[k]));
  }
  return text;
}

std::vector<unsigned char> AsciiToCWID(std::string_view text, int count) {
  // The extra last byte is the closing 0; the loop never reaches it.
  std::vector<unsigned char> codes(static_cast<std::size_t>(count) + 1, 0);
  for (int k = 0; k < count; ++k) {
    codes[static_cast<std::size_t>(k)] =
        static_cast<std::size_t>(k) < text.size() ? CwIdCode(text[static_cast<std::size_t>(k)]) : CWID_EMPTY;
  }
  return codes;
}

// A lower-case letter fails: "a" gets the code of "A", which reads back as "A".
bool IsCwIdChar(char c) {
  // As it stands: its code reads back as the same character.
  return c != '\0' && FT50CharOf(CwIdCode(c)) == c;
}

// Here "a" is kept as "A", because KeepUpperChars upper-cases each character before it asks
// IsCwIdChar.
std::string FilterCwIdText(std::string_view text, int count) {
  return KeepUpperChars(text, IsCwIdChar, static_cast<std::size_t>(count));
}
