/*
 * Formats dial numbers and moves them between text and the digit positions in the image. For
 * storing, text has its separators removed and its star and pound turned into E and F, then passes
 * CheckDialDigits before SetAutoDialDigits writes it.
 */
#include "radio/dial.h"

#include <algorithm>

#include "radio/misc.h"

namespace {

// Each autodial entry starts with these label bytes; the digit positions follow, so reads and
// writes both skip them.
constexpr int kLabelBytes = 4;

bool IsDialDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

void Swap(std::string& text, char from, char to) { std::replace(text.begin(), text.end(), from, to); }

}  // namespace

std::string AddSepsToDialString(std::string_view d) {
  std::string out;
  if (d.size() == 7) {
    out.append(d.substr(0, 3)).append("-").append(d.substr(3));
  } else if (d.size() == 11) {
    out.append(d.substr(0, 1)).append("-").append(d.substr(1, 3)).append("-");
    out.append(d.substr(4, 3)).append("-").append(d.substr(7));
  } else {
    out = d;
  }
  return out;
}

std::string RemoveSepsFromDialString(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '-') out.push_back(c);
  }
  return out;
}

void ConvertStarPoundToEF(std::string& text) {
  Swap(text, '*', 'E');
  Swap(text, '#', 'F');
}

void ConvertEFToStarPound(std::string& text) {
  Swap(text, 'E', '*');
  Swap(text, 'F', '#');
}

std::string GetAutoDialDigits(const FT50DATAFILE* doc, int number) {
  const unsigned char* positions = nullptr;
  int count = 0;
  if (number >= 1 && number <= FT50_AUTODIAL_COUNT) {
    positions = doc->image.autodial[number - 1] + kLabelBytes;
    count = AUTODIAL_DIGITS;
  } else if (number == AUTODIAL_READ_ONLY) {
    positions = doc->image.autodial9 + kLabelBytes;
    count = AUTODIAL9_DIGITS;
  } else {
    return {};
  }
  std::string text;
  // The count is tested before the position, since a full number has no 0xFF to stop at.
  for (int j = 0; j < count && positions[j] != DIAL_NO_DIGIT; ++j) text.push_back(HexToChar(positions[j]));
  return text;
}

DialCheck CheckDialDigits(std::string_view digits) {
  if (digits.size() > AUTODIAL_DIGITS) return DialCheck::TooManyDigits;
  // Lowercase "a" to "f" are refused. Empty text passes and, once stored, erases the number.
  if (!std::all_of(digits.begin(), digits.end(), IsDialDigit)) return DialCheck::InvalidDigit;
  return DialCheck::Ok;
}

void SetAutoDialDigits(FT50DATAFILE* doc, int number, std::string_view digits) {
  if (number < 1 || number > FT50_AUTODIAL_COUNT) return;
  unsigned char* positions = doc->image.autodial[number - 1] + kLabelBytes;
  for (int j = 0; j < AUTODIAL_DIGITS; ++j) {
    // Rewrites all 16 positions, so no digits of a longer old number remain: "911" stores 9, 1, 1
    // and thirteen 0xFF. Digits past the sixteenth would be dropped silently, hence the caller's
    // check.
    positions[j] = static_cast<std::size_t>(j) < digits.size()
                       ? static_cast<unsigned char>(CharToHex(digits[static_cast<std::size_t>(j)]))
                       : DIAL_NO_DIGIT;
  }
}
