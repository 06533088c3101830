/*
 * Reads and writes the paging code memories in the document image. Each accessor first turns the
 * caller's number into a slot through one table, and that slot picks both the digit bytes and the
 * decode flag's bit. A number without a slot ends the call before the image is touched.
 */
#include "radio/codemem.h"

namespace {

// n -> slot.  Page codes 1 to 6 are numbers 0 to 5; the slot after the last
// one would be the decode flags byte, so numbers past 5 map to nothing.
struct SlotOf {
  int n;
  int slot;
};
constexpr SlotOf kSlots[] = {
    {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {9, 0}, {CODEMEM_PERSONAL_ID, 1},
};

int Digit(int nibble) { return nibble <= 9 ? nibble : 0; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int CodeMemSlot(int n) {
  for (const SlotOf& s : kSlots) {
    if (s.n == n) return s.slot;
  }
  return -1;
}

std::string GetCodeMemString(const FT50DATAFILE* doc, int n) {
  const int s = CodeMemSlot(n);
  if (s < 0) return {};
  const unsigned char* slot = doc->image.codeMem[s];
  // The first digit is the low nibble of byte 0, the other two share byte 1: low nibble 1 and then
  // 0x23 read as "123".
  const int digits[3] = {Digit(slot[0] & 0x0F), Digit(slot[1] >> 4), Digit(slot[1] & 0x0F)};
  std::string text;
  for (int d : digits) text.push_back(static_cast<char>('0' + d));
  return text;
}

void SetCodeMemString(FT50DATAFILE* doc, int n, std::string_view text) {
  const int s = CodeMemSlot(n);
  if (s < 0) return;
  unsigned char* slot = doc->image.codeMem[s];
  slot[0] = static_cast<unsigned char>(slot[0] & 0xF0);
  slot[1] = 0;
  // Storing stops at the first character that is not a digit, and the digits cleared above stay 0:
  // "12" reads back as "120", "1x3" as "100".
  for (std::size_t k = 0; k < 3 && k < text.size() && IsDigit(text[k]); ++k) {
    const auto d = static_cast<unsigned char>(text[k] - '0');
    switch (k) {
      case 0: slot[0] = static_cast<unsigned char>(slot[0] | d); break;
      case 1: slot[1] = static_cast<unsigned char>(slot[1] | (d << 4)); break;
      default: slot[1] = static_cast<unsigned char>(slot[1] | d); break;
    }
  }
}

int GetCodeMemDecodeBit(const FT50DATAFILE* doc, int n) {
  const int s = CodeMemSlot(n);
  if (s < 0) return 0;
  // The bit follows the slot, not n: n = 0 is slot 2, so its mask is 4.
  return (doc->image.codeDecode >> s) & 1;
}

void SetCodeMemDecodeBit(FT50DATAFILE* doc, int n, int on) {
  const int s = CodeMemSlot(n);
  if (s < 0) return;
  const auto bit = static_cast<unsigned char>(1u << s);
  doc->image.codeDecode = static_cast<unsigned char>(on ? (doc->image.codeDecode | bit)
                                                        : (doc->image.codeDecode & ~bit));
}

bool IsCodeMemText(std::string_view text) {
  // An empty text also finds no non-blank character, so it passes here, as do blanks of any
  // length.
  if (text.find_first_not_of(' ') == std::string_view::npos) return true;
  return text.size() == 3 && IsDigit(text[0]) && IsDigit(text[1]) && IsDigit(text[2]);
}
